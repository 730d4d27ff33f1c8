// Placeholder until this area is built.
#include "platform/profilo.h"
