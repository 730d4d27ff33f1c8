#pragma once
// Access to the settings file "Velistra_TC_RTD.ini": stored in Windows-1252,
// each text (section, key, value, default) ending at its first NUL, a value
// read back holding at most 254 characters.

#include <string>
#include <string_view>
#include <vector>

#include "platform/profilo.h"

namespace velistra {

// An empty file name means the settings file of the program's folder.
// A value reads back cut to 254 characters.
std::string LeggiIni(const std::string& sezione, const std::string& chiave,
                     const std::string& predefinito, const std::string& file = "");
// The settings file as it stood when it was taken: every read from it sees
// the same file, and whether the file changed is decided once, when it is
// taken. Reads as LeggiIni.
class IniLetto {
  public:
    explicit IniLetto(const std::string& file = "");
    std::string Leggi(const std::string& sezione, const std::string& chiave,
                      const std::string& predefinito) const;

  private:
    ProfiloLetto profilo_;
};

// Nonzero when written, 0 when the write failed.
int ScriviIni(const std::string& sezione, const std::string& chiave, const std::string& valore,
              const std::string& file = "");

struct VoceIni {
    std::string chiave;
    std::string valore;
};
// Writes the keys of the section, in their order, in one replacement of the
// file: afterwards it holds all of them, or (0) it was left as it was.
int ScriviIni(const std::string& sezione, const std::vector<VoceIni>& voci,
              const std::string& file = "");
// A switch of the settings file is on when its text, in capitals and without
// blanks at either end, is "SI".
bool InterruttoreAcceso(std::string_view testo);
// Whether the custom set of the sensor with this code may be used.
bool UsaCST(const std::string& codice);

// Where the settings file lives: "Velistra_TC_RTD.ini" in the folder of the
// program's executable, unless a full path to the file has been set (tests
// point it into a temporary folder; an existing folder given here means the
// file of that name in it). The empty text restores the program's folder.
void ImpostaPercorsoIni(const std::string& percorso);
const std::string& PercorsoIni();

} // namespace velistra
