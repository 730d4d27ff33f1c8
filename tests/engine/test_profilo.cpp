// The profile (INI) reader and writer, at the level of the file's bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cartella_profilo.h"
#include "platform/profilo.h"

#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace velistra {
namespace {

namespace fs = std::filesystem;

// Adds nothing to CartellaProfilo; the tests below use its folder, its file path and its helpers.
class Profilo : public CartellaProfilo {};

// A file of the kind a user edits by hand: comments, an unknown section,
// blanks around "=", LF line ends, a last line without line end.
const std::string FileAMano = "; impostazioni di prova\n"
                              "[Altro]\n"
                              "X = 1\n"
                              "\n"
                              "[TC K]\n"
                              "; serie uno\n"
                              "A00 = 0.5\n"
                              "CST=NO\n"
                              "\n"
                              "[NTC]\n"
                              "R0=10000";

TEST_F(Profilo, FileSezioneOChiaveMancanteDaIlPredefinito) {
    // With no third argument a missing entry reads as "PRED" elsewhere; here each default is
    // passed explicitly.
    EXPECT_EQ(Leggi("TC K", "CST", "NO"), "NO") << "no file";
    Metti(FileAMano);
    EXPECT_EQ(Leggi("TC J", "CST", "NO"), "NO") << "no section";
    EXPECT_EQ(Leggi("TC K", "Serie_1", "NO"), "NO") << "no key";
    EXPECT_EQ(Leggi("NTC", "A00", "0"), "0") << "key of another section";
    // A line starting with ';' is a comment, never a key, even when its text matches the key asked
    // for.
    EXPECT_EQ(Leggi("TC K", "serie uno", "0"), "0") << "comment";
    // Keys belong only to the section above them: X is under [Altro], not [TC K].
    EXPECT_EQ(Leggi("TC K", "X", "0"), "0") << "key of an earlier section";
}

// A path that cannot be read as a file is treated like a missing file, not as an error.
TEST_F(Profilo, FileIlleggibileDaIlPredefinito) {
    fs::create_directory(file); // a folder in place of the file
    EXPECT_EQ(Leggi("TC K", "CST", "NO"), "NO");
}

// A key that is present but empty, or holds only blanks, gives "", so callers can tell it from a
// missing key.
TEST_F(Profilo, ValoreVuotoDaTestoVuotoNonIlPredefinito) {
    Metti("[TC K]\r\nCST=\r\nNome=   \r\n");
    EXPECT_EQ(Leggi("TC K", "CST", "NO"), "");
    EXPECT_EQ(Leggi("TC K", "Nome", "x"), "");
}

// Blanks and tabs are trimmed around section names, keys and values, both in the file and in the
// arguments. Inner blanks stay, and quotes are not removed.
TEST_F(Profilo, SpaziAttornoANomiEValoriNonContano) {
    Metti("  [ TC K ]  \r\n\t A00 \t=  -1.5E-3  \t\r\n"
          "Nome = \"Sonda  1\" \r\n");
    EXPECT_EQ(Leggi("TC K", "A00"), "-1.5E-3");
    EXPECT_EQ(Leggi(" TC K ", " A00 "), "-1.5E-3");
    EXPECT_EQ(Leggi("TC K", "Nome"), "\"Sonda  1\"") << "quotes stay part of the value";
}

// Names match regardless of case, including the accented capitals of the file's code page. The
// comparison is made after the file text is turned into UTF-8.
TEST_F(Profilo, NomiUgualiSenzaBadareAMaiuscoleEMinuscole) {
    Metti("[tc k]\r\ncst=SI\r\n[Sonda \xC8\xB5]\r\nNOME=\xE8\r\n");
    EXPECT_EQ(Leggi("TC K", "CST"), "SI");
    EXPECT_EQ(Leggi("Tc K", "Cst"), "SI");
    EXPECT_EQ(Leggi("sonda \xC3\xA8\xC2\xB5", "nome"), "\xC3\xA8") << "accented capitals";
}

// The first section with a given name and the first key in it win. A later section with the same
// name is not merged, so B00 falls back to the default, and a key before any header belongs to no
// section.
TEST_F(Profilo, SiLeggonoLaPrimaSezioneELaPrimaChiaveDiUnNome) {
    Metti("A00=fuori\r\n[TC K]\r\nA00=1\r\nA00=2\r\n[tc k]\r\nA00=3\r\nB00=4\r\n");
    EXPECT_EQ(Leggi("TC K", "A00"), "1");
    EXPECT_EQ(Leggi("TC K", "B00"), "PRED");
    EXPECT_TRUE(Scrivi("TC K", "A00", "9"));
    // A write changes only the line that was read; the duplicate keys and sections stay as they
    // were.
    EXPECT_EQ(Byte(), "A00=fuori\r\n[TC K]\r\nA00=9\r\nA00=2\r\n[tc k]\r\nA00=3\r\nB00=4\r\n");
}

// Values are cut to one less than the capacity: 11 gives 10 characters and 0 gives "". Without a
// capacity the cut is at 254, and defaults are cut the same way.
TEST_F(Profilo, ValoriEPredefinitiTagliatiAllaCapienzaRichiesta) {
    const std::string lungo(300, 'x');
    Metti("[S]\r\nK=" + lungo + "\r\n");
    EXPECT_EQ(Leggi("S", "K"), std::string(254, 'x'));
    EXPECT_EQ(Leggi("S", "K", "", 11), std::string(10, 'x'));
    EXPECT_EQ(Leggi("S", "K", "", 0), "");
    EXPECT_EQ(Leggi("S", "manca", lungo), std::string(254, 'x'));
    // The cut counts characters of the file, not bytes of their UTF-8 form.
    Metti("[S]\r\nK=" + std::string(300, '\xB0') + "\r\n");
    std::string gradi;
    // Each code-page byte of the file becomes two UTF-8 bytes, so 254 characters take 508 bytes.
    for (int i = 0; i < 254; ++i)
        gradi += "\xC2\xB0";
    EXPECT_EQ(Leggi("S", "K"), gradi);
}

TEST_F(Profilo, RigheCheFinisconoInCrLfOLf) {
    for (const std::string fine : {"\r\n", "\n"}) {
        SCOPED_TRACE(fine == "\n" ? "LF" : "CR LF");
        Metti("[TC K]" + fine + "A00=1" + fine + "[NTC]" + fine + "B=3435" + fine);
        EXPECT_EQ(Leggi("TC K", "A00"), "1");
        EXPECT_EQ(Leggi("NTC", "B"), "3435");
    }
}

// A new file is written with CR LF ends, and each appended section is preceded by a blank line.
TEST_F(Profilo, LaScritturaCreaFileSezioneEChiave) {
    EXPECT_TRUE(Scrivi("NTC", "R0", "10000"));
    EXPECT_EQ(Byte(), "[NTC]\r\nR0=10000\r\n");
    EXPECT_TRUE(Scrivi("NTC", "B", "3435"));
    EXPECT_TRUE(Scrivi("KTY", "a", "7.88E-3"));
    EXPECT_EQ(Byte(), "[NTC]\r\nR0=10000\r\nB=3435\r\n\r\n[KTY]\r\na=7.88E-3\r\n");
    EXPECT_EQ(Leggi("NTC", "B"), "3435");
}

TEST_F(Profilo, LaScritturaConservaOgniAltraRigaBytePerByte) {
    // The file after the write is the hand-made one with one piece changed.
    struct Caso {
        const char* nome;
        const char* sezione;
        const char* chiave;
        const char* valore;
        std::string prima;
        std::string dopo;
    };
    const Caso casi[] = {
        {"existing key keeps its spelling and blanks", "tc k", "a00", "2", "A00 = 0.5\n",
         "A00 = 2\n"},
        {"new key follows the last key of its section", "TC K", "A01", "3", "CST=NO\n",
         "CST=NO\nA01=3\r\n"},
        {"new key after a last line without line end", "NTC", "B", "3435", "R0=10000",
         "R0=10000\r\nB=3435\r\n"},
        {"new section at the end", "KTY", "R0", "2000", "R0=10000",
         "R0=10000\r\n\r\n[KTY]\r\nR0=2000\r\n"},
        {"last line without line end replaced", "NTC", "R0", "4,7", "R0=10000", "R0=4,7"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Metti(FileAMano);
        EXPECT_TRUE(Scrivi(caso.sezione, caso.chiave, caso.valore));
        std::string atteso = FileAMano;
        // The expected file is the hand-made one with the first match of `prima` replaced by
        // `dopo`. Untouched LF lines keep LF, while inserted lines end in CR LF; a missing final
        // line end is added before an insertion but not on a replaced last line.
        atteso.replace(atteso.find(caso.prima), caso.prima.size(), caso.dopo);
        EXPECT_EQ(Byte(), atteso);
        EXPECT_EQ(Leggi(caso.sezione, caso.chiave), caso.valore);
    }
}

// A new key goes right after the section's last key, before the blank and comment lines that lead
// into the next header. In an empty section it goes right after the header.
TEST_F(Profilo, NuovaChiavePrimaDelleRigheVuoteEDeiCommentiCheChiudonoLaSezione) {
    Metti("[A]\r\nK=1\r\n\r\n; la sezione B\r\n[B]\r\n");
    EXPECT_TRUE(Scrivi("A", "J", "2"));
    EXPECT_TRUE(Scrivi("B", "K", "3"));
    EXPECT_EQ(Byte(), "[A]\r\nK=1\r\nJ=2\r\n\r\n; la sezione B\r\n[B]\r\nK=3\r\n");
}

// Each CR and each LF inside a value becomes one blank, so "\r\n" gives two blanks. The value can
// never start a new line that would read as a section or key.
TEST_F(Profilo, RitorniACapoInUnValoreNonAggiungonoChiaviNeSezioni) {
    Metti("[TC K]\r\nNome=x\r\n");
    EXPECT_TRUE(Scrivi("TC K", "Nome", "a\r\n[TC J]\nCST=SI\rb"));
    EXPECT_EQ(Byte(), "[TC K]\r\nNome=a  [TC J] CST=SI b\r\n");
    EXPECT_EQ(Leggi("TC J", "CST", "NO"), "NO");
    EXPECT_EQ(Leggi("TC K", "CST", "NO"), "NO");
}

// A write is refused, and the file left byte for byte, when a name could not be read back: a ']'
// or line break in a section, or an '=', leading '[' or ';', or a line break in a key.
TEST_F(Profilo, NomiCheNonSiPotrebberoRileggereNonSiScrivono) {
    Metti(FileAMano);
    const std::pair<const char*, const char*> casi[] = {
        {"TC]K", "CST"},   {"TC\nK", "CST"}, {"TC K", "A=B"},
        {"TC K", "[CST]"}, {"TC K", ";CST"}, {"TC K", "C\r\nST"},
    };
    for (const auto& [sezione, chiave] : casi) {
        SCOPED_TRACE(std::string(sezione) + " / " + chiave);
        EXPECT_FALSE(Scrivi(sezione, chiave, "SI"));
        EXPECT_EQ(Byte(), FileAMano);
    }
}

// The program speaks UTF-8 and the file holds single-byte code-page text. Characters outside the
// code page become '?', and so does each byte of malformed UTF-8: "a\xFF" "b\xC3" gives "a?b?".
// Section names are converted too.
TEST_F(Profilo, TestoInWindows1252NelFileEInUtf8NelProgramma) {
    struct Caso {
        const char* nome;
        std::string programma;
        std::string file;
    };
    const Caso casi[] = {
        {"degree, micro, e grave, euro",
         "\xC2\xB0"
         "C \xC2\xB5V \xC3\xA8 \xE2\x82\xAC",
         "\xB0"
         "C \xB5V \xE8 \x80"},
        {"outside the code page", "\xC4\x81 \xE2\x86\x92 \xF0\x9F\x8C\xA1", "? ? ?"},
        {"malformed UTF-8",
         "a\xFF"
         "b\xC3",
         "a?b?"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fs::remove(file);
        EXPECT_TRUE(Scrivi("S\xC3\xA8", "Nome", caso.programma));
        EXPECT_EQ(Byte(), "[S\xE8]\r\nNome=" + caso.file + "\r\n");
    }
    fs::remove(file);
    EXPECT_TRUE(Scrivi("PT100", "Nome",
                       "Sonda 0\xC2\xB0"
                       "C \xC2\xB5"
                       "A"));
    EXPECT_EQ(Leggi("PT100", "Nome"), "Sonda 0\xC2\xB0"
                                      "C \xC2\xB5"
                                      "A");
}

// Every byte from 0x20 to 0xFF, read and written back, must give the original bytes, including the
// code-page positions listed in the message.
TEST_F(Profilo, OgniCarattereDellaTabellaCodiciResisteALetturaEScrittura) {
    std::string tutti = "<";
    for (int b = 0x20; b <= 0xFF; ++b)
        tutti += static_cast<char>(b);
    tutti += ">";
    const std::string originale = "[S]\r\nK=" + tutti + "\r\n";
    Metti(originale);
    const std::string letto = Leggi("S", "K");
    for (const char* utf8 : {"\xE2\x82\xAC", "\xC2\x81", "\xC5\xB8", "\xC2\xA0", "\xC3\xBF"})
        EXPECT_NE(letto.find(utf8), std::string::npos) << "0x80, 0x81, 0x9F, 0xA0, 0xFF";
    EXPECT_TRUE(Scrivi("S", "K", letto));
    EXPECT_EQ(Byte(), originale);
}

// Several keys saved at once leave the bytes that as many saves of one key
// each, in the same order, would leave.
TEST_F(Profilo, PiuChiaviInUnSalvataggioComeAltrettantiSalvataggiDiUnaChiave) {
    // Each row's `contenuto` is where both files start from; `sezione` is the section to write.
    struct Caso {
        const char* nome;
        const char* contenuto; // nullptr: no file
        const char* sezione;
    };
    const Caso casi[] = {
        {"no file", nullptr, "TC K"},
        {"empty file", "", "TC K"},
        {"section missing, last line without end", "[NTC]\r\nR0=1", "TC K"},
        {"section missing, blank last line", "[NTC]\nR0=1\n\n", "TC K"},
        {"section last, without line end", "[NTC]\r\nR0=1\r\n[TC K]\r\nA00=1", "TC K"},
        {"section in the middle, blank and comment lines", FileAMano.c_str(), "tc k"},
        {"section twice", "[TC K]\r\nA01=1\r\n[Altro]\r\n[TC K]\r\nA02=2\r\n", "TC K"},
        {"byte-order mark, section first", "\xEF\xBB\xBF[TC K]\r\nA00=1\r\n", "TC K"},
        {"byte-order mark only", "\xEF\xBB\xBF", "TC K"},
    };
    // A00 appears twice, so the later value "2" must win; a01 is in lower case, and Nome's CR LF
    // becomes two blanks.
    const std::vector<std::pair<std::string, std::string>> chiavi{
        {"A00", "1,5"}, {"a01", "-2E-3"}, {"CST", "SI"}, {"A00", "2"}, {"Nome", "Sonda\r\nK"}};
    std::vector<VoceProfilo> voci;
    for (const auto& [chiave, valore] : chiavi)
        voci.push_back({chiave, valore});
    // The reference file `uno` gets the same keys one save at a time, in the same order.
    const fs::path uno = cartella / "uno.ini";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fs::remove(file);
        fs::remove(uno);
        if (caso.contenuto) {
            Metti(caso.contenuto);
            Metti(uno, caso.contenuto);
        }
        for (const auto& [chiave, valore] : chiavi)
            ASSERT_TRUE(ScriviProfilo(caso.sezione, chiave, valore, uno));
        ASSERT_TRUE(ScriviProfilo(caso.sezione, voci, file));
        // The block save must produce byte-identical output to the sequence of single saves.
        EXPECT_EQ(Byte(file), Byte(uno));
        EXPECT_EQ(Leggi(caso.sezione, "A00"), "2");
        EXPECT_EQ(Leggi(caso.sezione, "Nome"), "Sonda  K");
    }
}

// One bad key in a block refuses the whole save, even though the first two keys are valid. No key
// is written and no other file is left in the folder.
TEST_F(Profilo, UnaChiaveCheNonSiPotrebbeRileggereFermaTuttoIlSalvataggio) {
    Metti(FileAMano);
    const VoceProfilo voci[] = {{"A00", "1"}, {"CST", "SI"}, {"B=1", "2"}};
    EXPECT_FALSE(ScriviProfilo("TC K", voci, file));
    EXPECT_EQ(Byte(), FileAMano);
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

TEST_F(Profilo, UnaMarcaUtf8InTestaAlFileNonNascondeLaPrimaSezione) {
    const std::string contenuto = "\xEF\xBB\xBF[TC K]\r\nA00=1,5\r\n[NTC]\r\nR0=10000\r\n";
    Metti(contenuto);
    EXPECT_EQ(Leggi("TC K", "A00"), "1,5");
    EXPECT_EQ(Leggi("NTC", "R0"), "10000");
    // Saved back with the mark, the section in its place.
    EXPECT_TRUE(Scrivi("TC K", "A00", "2"));
    EXPECT_EQ(Byte(), "\xEF\xBB\xBF[TC K]\r\nA00=2\r\n[NTC]\r\nR0=10000\r\n");
    // Only a mark at the very start is one.
    Metti("[Altro]\r\n\xEF\xBB\xBF[TC K]\r\nA00=1\r\n");
    // Only at offset 0 are those bytes a mark; elsewhere the line is not read as a header, so [TC
    // K] is not found.
    EXPECT_EQ(Leggi("TC K", "A00"), "PRED");
}

TEST_F(Profilo, FileConMoltiNomiORigheLunghissimeSiLeggonoInteri) {
    // Many sections and keys, some of them given twice: the first counts.
    std::string molti;
    for (int s = 0; s < 20000; ++s)
        molti.append("[S")
            .append(std::to_string(s))
            .append("]\nK=")
            .append(std::to_string(s))
            .append("\nk=doppia\n");
    molti += "[Tante]\r\n";
    for (int k = 0; k < 100000; ++k)
        molti.append("C")
            .append(std::to_string(k))
            .append("=")
            .append(std::to_string(k * 7))
            .append("\r\n");
    // "[s19999]" matches S19999 regardless of case, so the earlier section wins with "19999".
    molti += "[s19999]\r\nK=seconda sezione\r\n";
    Metti(molti);
    EXPECT_EQ(Leggi("S0", "K"), "0");
    EXPECT_EQ(Leggi("s19999", "k"), "19999");
    // 99999 times 7 is 699993, stored under C99999 and found as "c99999".
    EXPECT_EQ(Leggi("Tante", "c99999"), "699993");
    EXPECT_EQ(Leggi("Tante", "C100000"), "PRED");
    // A line longer than what is read at a time, between two short ones.
    std::string lunga = "[A]\r\nX=1\r\nLunga=";
    // 3 << 20 is 3145728 bytes of 'v'. The keys on either side must still be found, and with
    // capacity 300 the value comes back as 299 characters.
    lunga.append(3u << 20, 'v');
    lunga.append("\r\nY=2");
    Metti(lunga);
    EXPECT_EQ(Leggi("A", "Lunga", "", 300), std::string(299, 'v'));
    EXPECT_EQ(Leggi("A", "X"), "1");
    EXPECT_EQ(Leggi("A", "Y"), "2");
}

// The folder holds only the saved file afterwards, and the file keeps its mode bits.
TEST_F(Profilo, LaScritturaNonLasciaAltriFileEConservaIPermessi) {
    Metti(FileAMano);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(Scrivi("NTC", "B", "3435"));
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The link stays a link, and the file it points to gets the new content.
TEST_F(Profilo, LaScritturaAttraversoUnCollegamentoCambiaIlFileACuiPunta) {
    Metti("[NTC]\r\nR0=1\r\n");
    const fs::path link = cartella / "link.ini";
    fs::create_symlink(file, link);
    EXPECT_TRUE(ScriviProfilo("NTC", "R0", "2", link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Byte(), "[NTC]\r\nR0=2\r\n");
}

// A save fails and returns false when the folder is missing, and when a folder with content stands
// at the path, which is left in place.
TEST_F(Profilo, ScritturaFallitaDaFalsoELasciaIntattoIlVecchioFile) {
    EXPECT_FALSE(ScriviProfilo("NTC", "R0", "1", cartella / "manca" / "prova.ini"))
        << "missing folder";
    fs::create_directories(file / "sotto");
    EXPECT_FALSE(Scrivi("NTC", "R0", "1")) << "a folder in place of the file";
    EXPECT_TRUE(fs::is_directory(file / "sotto"));
}

TEST_F(Profilo, FileOCartellaInSolaLetturaNonSiScrive) {
    // A read-only mode would not stop the administrator, so the test would prove nothing.
    if (Amministratore()) GTEST_SKIP() << "permissions do not bind the administrator";
    Metti(FileAMano);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(Scrivi("NTC", "R0", "1")) << "read-only file";
    EXPECT_EQ(Byte(), FileAMano);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Read and search but no write on the folder, so no file can be created or renamed in it.
    fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Scrivi("NTC", "R0", "1")) << "read-only folder";
    EXPECT_EQ(Byte(), FileAMano);
    // Write access is given back so later steps can work in the folder.
    fs::permissions(cartella, fs::perms::owner_all);
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}

#ifdef __unix__
// A disk that fills up while the new file is written: the size limit of the
// process makes every write beyond it fail, for the administrator too.
TEST_F(Profilo, DiscoPienoLasciaIntattoIlVecchioFile) {
    Metti(FileAMano);
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process; the old handler is kept to put back.
    const auto gestore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit stretto = prima;
    // The limit is 8 bytes above the current size, too little for a 100-character value.
    stretto.rlim_cur = FileAMano.size() + 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
    const bool scritto = Scrivi("NTC", "Nome", std::string(100, 'n'));
    // The limit and the handler are restored before the checks, so reading the file back is not
    // bound by them.
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, gestore);
    EXPECT_FALSE(scritto);
    EXPECT_EQ(Byte(), FileAMano);
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"prova.ini"});
}
#endif

} // namespace
} // namespace velistra
