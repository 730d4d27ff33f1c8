#include "platform/profilo.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include <unistd.h>

namespace velistra {

namespace {

namespace fs = std::filesystem;

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control characters of the same number, as Windows
// converts them, so that they survive a read and a write.
constexpr std::array<char32_t, 32> Cp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DaCp1252(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? Cp1252Alto[b - 0x80] : char32_t{b};
}

char ACp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Cp1252Alto.size(); ++i)
        if (Cp1252Alto[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

void AggiungiUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252AUtf8(std::string_view testo) {
    std::string s;
    for (char b : testo)
        AggiungiUtf8(s, DaCp1252(static_cast<unsigned char>(b)));
    return s;
}

// The next code point of UTF-8 text, or nothing for a malformed sequence
// (then one byte is consumed). Overlong forms and surrogates are malformed.
std::optional<char32_t> ProssimoUtf8(std::string_view t, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(t[i++]);
    if (b0 < 0x80) return b0;
    int seguito;
    char32_t c, minimo;
    if ((b0 & 0xE0) == 0xC0) {
        seguito = 1, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        seguito = 2, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        seguito = 3, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + seguito > t.size()) return std::nullopt;
    for (int k = 0; k < seguito; ++k) {
        const auto b = static_cast<unsigned char>(t[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += seguito;
    return c;
}

// The text as the ANSI profile calls receive it: up to its first NUL (they
// take C strings), in Windows-1252.
std::string Utf8ACp1252(std::string_view testo) {
    testo = testo.substr(0, testo.find('\0'));
    std::string s;
    for (std::size_t i = 0; i < testo.size();) {
        const auto c = ProssimoUtf8(testo, i);
        s += c ? ACp1252(*c) : '?';
    }
    return s;
}

bool Vuoto(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Pulisci(std::string_view s) {
    while (!s.empty() && Vuoto(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Vuoto(s.back()))
        s.remove_suffix(1);
    return s;
}

// Windows-1252 letters folded to small letters: ASCII, the accented
// letters of 0xC0 to 0xDE (not the sign of multiplication) and the four
// capitals among 0x80 to 0x9F.
unsigned char Minuscola(unsigned char b) {
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return b + 0x20;
    if (b == 0x8A || b == 0x8C || b == 0x8E) return b + 0x10;
    if (b == 0x9F) return 0xFF;
    return b;
}

bool StessoNome(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscola(static_cast<unsigned char>(a[i])) !=
            Minuscola(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Riga {
    std::string testo; // without its line end
    std::string fine;  // "\r\n", "\n", or empty for a last line without one
};

// A line as the profile format reads it.
struct Voce {
    enum Genere { Vuota, Commento, Sezione, Chiave, Altro } genere = Vuota;
    std::string_view nome;
    std::size_t inizioValore = 0; // first character of the value, blanks skipped
};

Voce Esamina(std::string_view riga) {
    Voce v;
    const std::string_view t = Pulisci(riga);
    if (t.empty()) return v;
    if (t.front() == ';') {
        v.genere = Voce::Commento;
    } else if (t.front() == '[') {
        const std::string_view dentro = t.substr(1);
        v.genere = Voce::Sezione;
        v.nome = Pulisci(dentro.substr(0, dentro.find(']')));
    } else if (const std::size_t uguale = riga.find('='); uguale != std::string_view::npos) {
        v.genere = Voce::Chiave;
        v.nome = Pulisci(riga.substr(0, uguale));
        v.inizioValore = uguale + 1;
        while (v.inizioValore < riga.size() && Vuoto(riga[v.inizioValore]))
            ++v.inizioValore;
    } else {
        v.genere = Voce::Altro;
    }
    return v;
}

std::vector<Riga> Righe(std::string_view contenuto) {
    std::vector<Riga> righe;
    while (!contenuto.empty()) {
        const std::size_t a = contenuto.find('\n');
        std::string_view testo = contenuto.substr(0, a);
        std::string_view fine;
        if (a != std::string_view::npos) {
            const bool cr = !testo.empty() && testo.back() == '\r';
            if (cr) testo.remove_suffix(1);
            fine = cr ? "\r\n" : "\n";
            contenuto.remove_prefix(a + 1);
        } else {
            contenuto = {};
        }
        righe.push_back({std::string(testo), std::string(fine)});
    }
    return righe;
}

// Where a section and a key stand among the lines.
struct Posizione {
    std::optional<std::size_t> sezione;
    std::optional<std::size_t> chiave;
    std::size_t ultima = 0; // last line of the section that is neither blank nor comment
};

Posizione Trova(const std::vector<Riga>& righe, std::string_view sezione, std::string_view chiave) {
    Posizione p;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Voce v = Esamina(righe[i].testo);
        if (!p.sezione) {
            if (v.genere == Voce::Sezione && StessoNome(v.nome, sezione)) p.sezione = p.ultima = i;
        } else if (v.genere == Voce::Sezione) {
            break;
        } else if (v.genere == Voce::Chiave || v.genere == Voce::Altro) {
            if (v.genere == Voce::Chiave && !p.chiave && StessoNome(v.nome, chiave)) p.chiave = i;
            p.ultima = i;
        }
    }
    return p;
}

std::optional<std::string> LeggiFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // A read error (a folder in place of the file, a failing disk) throws
        // out of the stream buffer's iterator.
        std::string contenuto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return contenuto;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A name for the new file beside the old one that no other file has.
fs::path NomeProvvisorio(const fs::path& file) {
    static unsigned contatore = 0;
    static std::mt19937_64 caso{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::string nome = ".";
    nome += file.filename().string();
    nome += '.';
    nome += std::to_string(caso());
    nome += '.';
    nome += std::to_string(contatore++);
    nome += ".tmp";
    return file.parent_path() / nome;
}

// Writes the content to a new file beside `file` and renames it over `file`:
// a crash, a power cut or a full disk leaves either the old file or the new one, whole.
bool SostituisciFile(const fs::path& file, const std::string& contenuto) {
    std::error_code e;
    const auto stato = fs::status(file, e);
    const fs::path provvisorio = NomeProvvisorio(file);
    // "x": fails rather than reuse a file that already has the name.
    std::FILE* f = std::fopen(provvisorio.string().c_str(), "wbx");
    if (!f) return false;
    bool riuscito = std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
    riuscito = std::fflush(f) == 0 && riuscito;
    // On disk before the rename, so that a power cut cannot leave the new
    // name on an empty file.
    riuscito = ::fsync(::fileno(f)) == 0 && riuscito;
    riuscito = std::fclose(f) == 0 && riuscito;
    if (riuscito && fs::exists(stato)) fs::permissions(provvisorio, stato.permissions(), e);
    if (riuscito) {
        fs::rename(provvisorio, file, e);
        riuscito = !e;
    }
    if (!riuscito) fs::remove(provvisorio, e);
    return riuscito;
}

} // namespace

std::string LeggiProfilo(std::string_view sezione, std::string_view chiave,
                         std::string_view predefinito, const fs::path& file, std::size_t capienza) {
    std::string risultato = Utf8ACp1252(predefinito);
    if (const auto contenuto = LeggiFile(file)) {
        const std::vector<Riga> righe = Righe(*contenuto);
        const Posizione p =
            Trova(righe, Pulisci(Utf8ACp1252(sezione)), Pulisci(Utf8ACp1252(chiave)));
        if (p.chiave) {
            const std::string& riga = righe[*p.chiave].testo;
            risultato = Pulisci(std::string_view(riga).substr(Esamina(riga).inizioValore));
        }
    }
    risultato.resize(std::min(risultato.size(), capienza > 0 ? capienza - 1 : 0));
    return Cp1252AUtf8(risultato);
}

bool ScriviProfilo(std::string_view sezione, std::string_view chiave, std::string_view valore,
                   const fs::path& file) {
    const std::string nomeSezione{Pulisci(Utf8ACp1252(sezione))};
    const std::string nomeChiave{Pulisci(Utf8ACp1252(chiave))};
    const auto aCapo = [](std::string_view s) { return s.find_first_of("\r\n") != s.npos; };
    if (aCapo(nomeSezione) || nomeSezione.find(']') != std::string::npos || aCapo(nomeChiave) ||
        nomeChiave.find('=') != std::string::npos ||
        (!nomeChiave.empty() && (nomeChiave.front() == '[' || nomeChiave.front() == ';')))
        return false;
    std::string testoValore = Utf8ACp1252(valore);
    for (char& c : testoValore)
        if (c == '\r' || c == '\n') c = ' ';

    // A link is followed: the file it names is the one replaced.
    std::error_code e;
    fs::path destinazione = file;
    if (fs::is_symlink(fs::symlink_status(file, e))) {
        destinazione = fs::weakly_canonical(file, e);
        if (e) return false;
    }
    std::vector<Riga> righe;
    if (fs::exists(destinazione, e)) {
        // A file that cannot be read is not replaced, nor one that may not be
        // written (the new file would otherwise take the place of a read-only one).
        const auto contenuto = LeggiFile(destinazione);
        if (!contenuto ||
            !std::fstream(destinazione, std::ios::in | std::ios::out | std::ios::binary))
            return false;
        righe = Righe(*contenuto);
    } else if (e) {
        return false;
    }

    const std::string rigaChiave = nomeChiave + "=" + testoValore;
    const Posizione p = Trova(righe, nomeSezione, nomeChiave);
    const auto chiudi = [&righe](std::size_t i) {
        if (righe[i].fine.empty()) righe[i].fine = "\r\n";
    };
    if (p.chiave) {
        std::string& testo = righe[*p.chiave].testo;
        testo = testo.substr(0, Esamina(testo).inizioValore) + testoValore;
    } else if (p.sezione) {
        chiudi(p.ultima);
        righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(p.ultima) + 1,
                     {rigaChiave, "\r\n"});
    } else {
        if (!righe.empty()) {
            chiudi(righe.size() - 1);
            if (!Pulisci(righe.back().testo).empty()) righe.push_back({"", "\r\n"});
        }
        righe.push_back({"[" + nomeSezione + "]", "\r\n"});
        righe.push_back({rigaChiave, "\r\n"});
    }

    std::string contenuto;
    for (const Riga& r : righe)
        contenuto += r.testo + r.fine;
    return SostituisciFile(destinazione, contenuto);
}

} // namespace velistra
