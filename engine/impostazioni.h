#pragma once
// Access to the settings file "Velistra_TC_RTD.ini".

#include <string>

namespace velistra {

// An empty file name means the settings file of the program's folder.
std::string LeggiIni(const std::string& sezione, const std::string& chiave,
                     const std::string& predefinito, const std::string& file = "");
// Nonzero when written, 0 when the write failed.
int ScriviIni(const std::string& sezione, const std::string& chiave,
              const std::string& valore, const std::string& file = "");
// Whether the custom set of the sensor with this code may be used.
bool UsaCST(const std::string& codice);

// Where the settings file lives (the program's folder; tests point it
// elsewhere).
void ImpostaPercorsoIni(const std::string& percorso);
const std::string& PercorsoIni();

} // namespace velistra
