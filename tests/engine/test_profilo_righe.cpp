// The reader and the writer see the same lines in every file: a key saved
// into an odd file reads back as saved, and every other key reads as before.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cartella_profilo.h"
#include "platform/profilo.h"

namespace velistra {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::string_view_literals;

// The file's bytes of the few letters outside ASCII that the names of these
// tests use, with their UTF-8 form and their small letter.
struct Lettera {
    char byte;
    const char* utf8;
    char minuscola;
};
constexpr Lettera Lettere[] = {
    {'\xE8', "\xC3\xA8", '\xE8'},     // è
    {'\xC8', "\xC3\x88", '\xE8'},     // È
    {'\x9A', "\xC5\xA1", '\x9A'},     // š
    {'\x8A', "\xC5\xA0", '\x9A'},     // Š
    {'\xB0', "\xC2\xB0", '\xB0'},     // °
    {'\x80', "\xE2\x82\xAC", '\x80'}, // €
};

const Lettera* TrovaLettera(char byte) {
    for (const Lettera& l : Lettere)
        if (l.byte == byte) return &l;
    return nullptr;
}

// The name as the program passes it (UTF-8), or nothing for a name with a
// byte these tests do not know (such names are not asked for).
std::optional<std::string> InUtf8(std::string_view nome) {
    std::string s;
    for (char c : nome) {
        if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
            s += c;
        } else if (c == '\t') {
            s += c;
        } else if (const Lettera* l = TrovaLettera(c)) {
            s += l->utf8;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

// The UTF-8 name in the file's bytes, for names of the letters above.
std::string InByte(std::string_view nome) {
    std::string s;
    while (!nome.empty()) {
        const Lettera* trovata = nullptr;
        for (const Lettera& l : Lettere)
            if (nome.starts_with(l.utf8)) trovata = &l;
        s += trovata ? trovata->byte : nome.front();
        nome.remove_prefix(trovata ? std::string_view(trovata->utf8).size() : 1);
    }
    return s;
}

// The name without blanks at either end, letters small: names equal so
// match. For names of the letters above.
std::string Piegato(std::string_view nome) {
    while (!nome.empty() && (nome.front() == ' ' || nome.front() == '\t'))
        nome.remove_prefix(1);
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == '\t'))
        nome.remove_suffix(1);
    std::string s;
    for (char c : nome) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (const Lettera* l = TrovaLettera(c))
            c = l->minuscola;
        s += c;
    }
    return s;
}

// Every name that a line of the file may give a section or a key, found
// without the library: what follows "[" up to "]" or the line's end, what
// precedes "=". Bytes only, in the file's code page.
std::pair<std::set<std::string>, std::set<std::string>> NomiNelFile(std::string_view byte) {
    std::set<std::string> sezioni, chiavi;
    while (!byte.empty()) {
        const std::size_t a = byte.find('\n');
        std::string_view riga = byte.substr(0, a);
        byte.remove_prefix(a == byte.npos ? byte.size() : a + 1);
        while (!riga.empty() && riga.back() == '\r')
            riga.remove_suffix(1);
        if (const std::size_t q = riga.find('['); q != riga.npos) {
            const std::string_view dentro = riga.substr(q + 1);
            sezioni.emplace(dentro.substr(0, dentro.find(']')));
            sezioni.emplace(dentro);
        }
        if (const std::size_t u = riga.find('='); u != riga.npos) chiavi.emplace(riga.substr(0, u));
    }
    return {sezioni, chiavi};
}

// What every section and key of the lists reads, in the order of the lists.
std::vector<std::string> LeggiTutto(const fs::path& file, const std::set<std::string>& sezioni,
                                    const std::set<std::string>& chiavi) {
    std::vector<std::string> letture;
    const ProfiloLetto letto(file);
    for (const std::string& s : sezioni)
        for (const std::string& k : chiavi)
            letture.push_back(letto.Leggi(*InUtf8(s), *InUtf8(k), "<manca>", 255));
    return letture;
}

class ProfiloRighe : public CartellaProfilo {
  protected:
    // The saves replace the file, each written to the disk: in a folder in
    // memory where there is one, so that the many saves take little time.
    void SetUp() override {
        CartellaProfilo::SetUp();
        std::string modello = "/dev/shm/velistra-profilo-XXXXXX";
        if (fs::is_directory("/dev/shm") && ::mkdtemp(modello.data())) {
            fs::remove_all(cartella);
            cartella = modello;
            file = cartella / "prova.ini";
        }
    }

    // Saves the key (names and value in UTF-8, as the program passes them)
    // into the file holding `byte` and checks what reads back. The value is
    // one that reads back unchanged (no blanks at its ends, no line break,
    // no NUL).
    void Prova(const std::string& byte, const std::string& sezione, const std::string& chiave,
               const std::string& valore) {
        SCOPED_TRACE("section \"" + sezione + "\", key \"" + chiave + "\"");
        Metti(byte);
        // The names asked for, in the file's bytes: those of the file that
        // these tests can spell, and those saved.
        std::set<std::string> sezioni{InByte(sezione)}, chiavi{InByte(chiave), "Nuova"};
        auto [nelFileS, nelFileK] = NomiNelFile(byte);
        for (const std::string& s : nelFileS)
            if (InUtf8(s)) sezioni.insert(s);
        for (const std::string& k : nelFileK)
            if (InUtf8(k)) chiavi.insert(k);
        const std::vector<std::string> prima = LeggiTutto(file, sezioni, chiavi);

        if (!ScriviProfilo(sezione, chiave, valore, file)) {
            EXPECT_EQ(Byte(), byte) << "a failed save leaves the file as it was";
            return;
        }
        EXPECT_EQ(Leggi(sezione, chiave, "<manca>"), valore) << "the saved value reads back";
        const std::vector<std::string> dopo = LeggiTutto(file, sezioni, chiavi);
        std::size_t i = 0;
        for (const std::string& s : sezioni)
            for (const std::string& k : chiavi) {
                const bool salvata =
                    Piegato(s) == Piegato(InByte(sezione)) && Piegato(k) == Piegato(InByte(chiave));
                if (!salvata) {
                    EXPECT_EQ(dopo[i], prima[i]) << "another key changed: [" << s << "] " << k;
                }
                ++i;
            }
    }
};

std::string ConFineRiga(std::string testo, std::string_view fine) {
    for (std::size_t a = 0; (a = testo.find('\n', a)) != testo.npos; a += fine.size())
        testo.replace(a, 1, fine);
    return testo;
}

TEST_F(ProfiloRighe, IntestazioneSenzaParentesiChiusaConRigheCrLf) {
    // The header that lost its "]" names the section for the reader; the
    // save must change that section, not add another that is never read.
    Metti("[TC K\r\nA00=1\r\n");
    ASSERT_EQ(Leggi("TC K", "A00"), "1");
    EXPECT_TRUE(Scrivi("TC K", "A00", "2"));
    EXPECT_EQ(Byte(), "[TC K\r\nA00=2\r\n");
    EXPECT_EQ(Leggi("TC K", "A00"), "2");
}

TEST_F(ProfiloRighe, FileStraniConRigheLfECrLf) {
    struct Caso {
        const char* nome;
        std::string byte; // "\n" stands for the line end of the variant
        const char* sezione;
        const char* chiave;
    };
    const Caso casi[] = {
        {"empty file", "", "TC K", "A00"},
        {"header without ]", "[TC K\nA00=1\n[NTC]\nR0=1\n", "TC K", "A00"},
        {"header without ], new key", "[TC K\nA00=1\n[NTC]\nR0=1\n", "tc k", "A01"},
        {"header without ] last, no line end", "[NTC]\nR0=1\n[TC K", "TC K", "A00"},
        {"blanks everywhere", "  [  TC K  ]  \n \t A00 \t = \t 1 \t\n\n  \n", "TC K", "A00"},
        {"cp1252 names", "[S\xC8]\nNOME=\xB0\x80\n[s\xE8]\nnome=2\n", "s\xC3\xA8", "Nome"},
        {"NUL bytes", "[S]\nK=a\0b\n\0\n[T\0]\nK\0=1\n"s, "S", "K"},
        {"a lone [", "[\nK=1\n[S]\nK=2\n", "", "K"},
        {"a lone =", "[S]\n=\nK=1\n", "S", ""},
        {"a lone = before any section", "=\n[S]\nK=1", "S", "J"},
        {"duplicate sections", "[S]\nA=1\n[T]\n[s]\nA=2\nB=3\n", "S", "B"},
        {"duplicate keys", "[S]\nA=1\na=2\n", "S", "A"},
        {"comment lines", "; [S]\n[S]\n;A=1\nA=2\n; fine\n", "S", "A"},
        {"comment lines, new key", "; [S]\n[S]\n;A=1\nA=2\n; fine\n\n[T]\n", "S", "B"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nA=1\n", "S", "A"},
        {"byte-order mark, new section", "\xEF\xBB\xBF[S]\nA=1", "T", "A"},
        {"byte-order mark only", "\xEF\xBB\xBF", "S", "A"},
        {"no final line end", "[S]\nA=1", "S", "B"},
        {"a lone CR inside a line", "[S\r]\nA=1\r2\n[T]\rB=1\n", "S", "A"},
        {"two CRs before the line end", "[S\r\nA=1\r\r\n", "S", "A"},
        {"a CR at the end of the file", "[S]\nA=1\r", "S", "B"},
        {"header with a CR at the end of the file", "[T]\nA=1\n[S\r", "S", "A"},
        {"text lines in the section", "[S]\ntesto libero\nA=1\naltro testo\n\n", "S", "B"},
        {"section name with = and [", "[a=b]\n[[c]\nK=1\n", "[c", "K"},
        {"refused section name", "[S]\nA=1\n", "S]", "A"},
        {"refused key name", "[S]\nA=1\n", "S", "A=B"},
    };
    for (const Caso& caso : casi) {
        for (const std::string_view fine : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(caso.nome) + (fine == "\n" ? ", LF" : ", CR LF"));
            const std::string byte = ConFineRiga(caso.byte, fine);
            Prova(byte, caso.sezione, caso.chiave,
                  "9,5 \xC2\xB0"
                  "C");
            // And every section and key the file names.
            const auto [sezioni, chiavi] = NomiNelFile(byte);
            for (const std::string& s : sezioni)
                if (const auto su = InUtf8(s))
                    for (const std::string& k : chiavi)
                        if (const auto ku = InUtf8(k)) Prova(byte, *su, *ku, "x");
            if (HasFailure()) return;
        }
    }
}

// Files made of random pieces of the lines above, always the same ones.
std::string FileACaso(std::mt19937& caso) {
    const auto scegli = [&](const auto& tra) { return tra[caso() % std::size(tra)]; };
    static const std::string_view nomi[] = {"TC K", "tc k", " TC K ", "NTC", "S\xC8", "s\xE8",
                                            "\x8A", "A00",  "a00",    "B",   "",      "Nome"};
    static const std::string_view valori[] = {"1", "", " 2 ", "a=b", "\xB0\x80", "x\0y"sv, "[S]"};
    static const std::string_view fini[] = {"\n", "\r\n", "\r\n", "\r\r\n", "\r"};
    std::string byte;
    if (caso() % 8 == 0) byte += "\xEF\xBB\xBF";
    const int righe = static_cast<int>(caso() % 10);
    for (int r = 0; r < righe; ++r) {
        switch (caso() % 10) {
        case 0:
        case 1:
            byte.append("[").append(scegli(nomi)).append("]");
            break;
        case 2:
            byte.append(caso() % 2 ? " [" : "[").append(scegli(nomi));
            break;
        case 3:
        case 4:
        case 5:
            byte.append(scegli(nomi)).append(caso() % 2 ? "=" : " = ").append(scegli(valori));
            break;
        case 6:
            byte.append("; ").append(scegli(nomi)).append("=").append(scegli(valori));
            break;
        case 7:
            byte.append(scegli(std::array<std::string_view, 5>{"[", "=", "", " \t", ";"}));
            break;
        case 8:
            for (int i = static_cast<int>(caso() % 6); i > 0; --i)
                byte += static_cast<char>(caso() % 256);
            break;
        default:
            byte.append(scegli(nomi));
        }
        if (r + 1 < righe || caso() % 2) byte.append(scegli(fini));
    }
    return byte;
}

TEST_F(ProfiloRighe, MigliaiaDiFileACasoRiletti) {
    std::mt19937 caso(20261217);
    const std::string_view sezioni[] = {"TC K",     "tc K", "NTC",  "S\xC3\x88",
                                        "\xC5\xA1", "",     "Nuova"};
    const std::string_view chiavi[] = {"A00", "a00", "B", "Nome", "", "Nuova"};
    const std::string_view valori[] = {"1,5", "-1.5E-3", "",
                                       "Sonda \xC2\xB0"
                                       "C",
                                       "a = b"};
    constexpr int Files = 3000;
    for (int n = 0; n < Files; ++n) {
        const std::string byte = FileACaso(caso);
        const std::string sezione(sezioni[caso() % std::size(sezioni)]);
        const std::string chiave(chiavi[caso() % std::size(chiavi)]);
        const std::string valore(valori[caso() % std::size(valori)]);
        SCOPED_TRACE("file " + std::to_string(n));
        Prova(byte, sezione, chiave, valore);
        if (HasFailure()) {
            std::string visibile;
            for (char c : byte)
                visibile += c == '\r'   ? std::string("\\r")
                            : c == '\n' ? std::string("\\n\n")
                            : c == '\0' ? std::string("\\0")
                                        : std::string(1, c);
            ADD_FAILURE() << "file:\n" << visibile;
            return;
        }
    }
}

} // namespace
} // namespace velistra
