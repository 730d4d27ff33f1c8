/*
 * Reads and writes the settings file through the platform profile calls, resolving an empty file
 * name with PercorsoIni at each call. PercorsoIni joins the path set by ImpostaPercorsoIni with
 * the fixed file name, or else uses the executable's folder, which is looked up on first use and
 * then cached. An IniLetto resolves its file once, when it is built, so later path changes do not
 * move it. Writes turn the platform's success flag into 1 or 0.
 */
#include "engine/impostazioni.h"

#include <filesystem>

#include "engine/numeri.h"
#include "platform/profilo.h"

namespace velistra {

namespace {

namespace fs = std::filesystem;

constexpr const char* NomeFileIni = "Velistra_TC_RTD.ini";

// A value reads back cut to its first 254 characters: room for 255, one of
// which holds the terminator.
constexpr std::size_t CapienzaLettura = 255;

std::string percorsoScelto;
// PercorsoIni rewrites this on every call, so a reference it returned earlier shows the newest
// path.
std::string percorsoIni;

fs::path CartellaProgramma() {
    // Computed once. If /proc/self/exe cannot be read, the working directory at that moment is
    // used instead.
    static const fs::path cartella = [] {
        std::error_code e;
        const fs::path eseguibile = fs::read_symlink("/proc/self/exe", e);
        return e ? fs::current_path(e) : eseguibile.parent_path();
    }();
    return cartella;
}

fs::path File(const std::string& file) {
    return file.empty() ? PercorsoIni() : file;
}

} // namespace

IniLetto::IniLetto(const std::string& file) : profilo_(File(file)) {}

std::string IniLetto::Leggi(const std::string& sezione, const std::string& chiave,
                            const std::string& predefinito) const {
    return profilo_.Leggi(sezione, chiave, predefinito, CapienzaLettura);
}

std::string LeggiIni(const std::string& sezione, const std::string& chiave,
                     const std::string& predefinito, const std::string& file) {
    return IniLetto(file).Leggi(sezione, chiave, predefinito);
}

int ScriviIni(const std::string& sezione, const std::string& chiave, const std::string& valore,
              const std::string& file) {
    return ScriviProfilo(sezione, chiave, valore, File(file)) ? 1 : 0;
}

int ScriviIni(const std::string& sezione, const std::vector<VoceIni>& voci,
              const std::string& file) {
    std::vector<VoceProfilo> voce;
    voce.reserve(voci.size());
    for (const VoceIni& v : voci)
        voce.push_back({v.chiave, v.valore});
    return ScriviProfilo(sezione, voce, File(file)) ? 1 : 0;
}

bool InterruttoreAcceso(std::string_view testo) {
    std::string maiuscolo(testo);
    for (char& c : maiuscolo)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Rifila(maiuscolo) == "SI";
}

bool UsaCST(const std::string& codice) {
    // An empty code answers no without reading the file. A missing key reads as the default NO,
    // which is off.
    if (codice.empty()) return false;
    return InterruttoreAcceso(LeggiIni(codice, "CST", "NO", ""));
}

void ImpostaPercorsoIni(const std::string& percorso) {
    std::error_code e;
    // An empty text is not a folder, so it is stored empty, and PercorsoIni then falls back to the
    // program's folder.
    percorsoScelto =
        fs::is_directory(percorso, e) ? (fs::path(percorso) / NomeFileIni).string() : percorso;
}

const std::string& PercorsoIni() {
    percorsoIni =
        percorsoScelto.empty() ? (CartellaProgramma() / NomeFileIni).string() : percorsoScelto;
    return percorsoIni;
}

} // namespace velistra
