// Placeholder until this area is built.
#include "cst.h"
#include "catalogo.h"

namespace velistra {

void CaricaCST() {  }
const std::string& NomiCST(int /*indice*/) { static const std::string vuoto; return vuoto; }


} // namespace velistra
