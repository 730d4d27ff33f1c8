// Placeholder until this area is built.
#include "tolleranza.h"

namespace velistra {

std::string Classe1_TC() { return {}; }
std::string Classe2_TC() { return {}; }
std::string Classe3_TC() { return {}; }
void StoricoClassiTC() {}
void MostraClassiTC() {}

} // namespace velistra
