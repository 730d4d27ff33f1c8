// Placeholder until this area is built.
#include "impostazioni.h"

namespace velistra {

namespace {
std::string percorso;
}

std::string LeggiIni(const std::string&, const std::string&, const std::string& predefinito,
                     const std::string&) {
    return predefinito;
}
int ScriviIni(const std::string&, const std::string&, const std::string&, const std::string&) {
    return 0;
}
bool UsaCST(const std::string&) { return false; }
void ImpostaPercorsoIni(const std::string& p) { percorso = p; }
const std::string& PercorsoIni() { return percorso; }

} // namespace velistra
