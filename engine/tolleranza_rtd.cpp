// Placeholder until this area is built.
#include "tolleranza.h"

namespace velistra {

std::string ClassiResFilo() { return {}; }
std::string ClassiResFilm() { return {}; }
std::string ClassiTermFilo() { return {}; }
std::string ClassiTermFilm() { return {}; }
std::string ClasseNi100() { return {}; }
void StoricoClassiRTD() {}
void MostraClassiRTD() {}

} // namespace velistra
