// Access to the settings file: reads, writes and the custom-set switch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/impostazioni.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

namespace fs = std::filesystem;

using Impostazioni = test::ConIni;

// At the start the path is the settings file name inside the fixture's folder. Giving a folder
// keeps the same file name, and an empty string goes back to the folder of the running program,
// read here through /proc/self/exe.
TEST_F(Impostazioni, IlFileStaAccantoAlProgrammaSalvoAltraScelta) {
    EXPECT_EQ(PercorsoIni(), (cartella / "Velistra_TC_RTD.ini").string());
    ImpostaPercorsoIni(cartella.string());
    EXPECT_EQ(PercorsoIni(), (cartella / "Velistra_TC_RTD.ini").string()) << "a folder";
    ImpostaPercorsoIni("");
    EXPECT_EQ(PercorsoIni(),
              (fs::read_symlink("/proc/self/exe").parent_path() / "Velistra_TC_RTD.ini").string());
}

// With no file present, each read returns exactly the default the caller passes. UsaCST is false
// for every sensor code listed, so no custom set is on.
TEST_F(Impostazioni, SenzaFileOgniLetturaDaIlSuoPredefinito) {
    ASSERT_FALSE(fs::exists(PercorsoIni()));
    EXPECT_EQ(LeggiIni("TC K", "A00", "0"), "0");
    EXPECT_EQ(LeggiIni("TC K", "Serie_1", "NO"), "NO");
    EXPECT_EQ(LeggiIni("PT100", "Nome", ""), "");
    for (const char* codice :
         {"TC B", "TC E", "TC J", "TC K",  "TC L",  "TC N",  "TC Ni",  "TC Pl2", "TC R", "TC S",
          "TC T", "TC U", "TC W", "TC W3", "TC W5", "PT100", "PT1000", "Ni100",  "NTC",  "KTY"}) {
        SCOPED_TRACE(codice);
        EXPECT_FALSE(UsaCST(codice));
    }
}

// The first write creates the file and its section. A key never written still reads as its
// default, and writing to a second section leaves the first one's value intact.
TEST_F(Impostazioni, IlPrimoSalvataggioCreaIlFileConLaSezione) {
    EXPECT_NE(ScriviIni("TC U", "Nome", "Sonda U"), 0);
    EXPECT_EQ(LeggiIni("TC U", "Nome", ""), "Sonda U");
    EXPECT_EQ(LeggiIni("TC U", "CST", "NO"), "NO");
    EXPECT_NE(ScriviIni("TC K", "A00", "-1.5E-3"), 0);
    EXPECT_EQ(LeggiIni("TC K", "A00", "0"), "-1.5E-3");
    EXPECT_EQ(LeggiIni("TC U", "Nome", ""), "Sonda U");
}

TEST_F(Impostazioni, UnaModificaAManoSiVedeAllaLetturaSeguente) {
    EXPECT_NE(ScriviIni("NTC", "R0", "10000"), 0);
    // Metti replaces the file text directly. A lower-case section and key with spaces around '='
    // still match, and the value comes back as raw text, decimal comma included.
    Metti("; a mano\n[ntc]\nr0 = 4,7\n");
    EXPECT_EQ(LeggiIni("NTC", "R0", "0"), "4,7");
}

// A key written with an empty value reads back as "", not as the default. An empty CST value does
// not switch the custom set on.
TEST_F(Impostazioni, ValoreVuotoSiLeggeComeTestoVuotoNonComePredefinito) {
    EXPECT_NE(ScriviIni("TC K", "CST", ""), 0);
    EXPECT_NE(ScriviIni("TC K", "A00", ""), 0);
    EXPECT_EQ(LeggiIni("TC K", "CST", "NO"), "");
    EXPECT_EQ(LeggiIni("TC K", "A00", "0"), "");
    EXPECT_FALSE(UsaCST("TC K"));
}

TEST_F(Impostazioni, ValoreLungoSiRileggeNeiSuoiPrimi254Caratteri) {
    std::string valore;
    // The letters a to z repeat over 300 characters, and only the first 254 come back on reading.
    for (int i = 0; i < 300; ++i)
        valore += static_cast<char>('a' + i % 26);
    EXPECT_NE(ScriviIni("PT100", "Nome", valore), 0);
    EXPECT_EQ(LeggiIni("PT100", "Nome", ""), valore.substr(0, 254));
}

TEST_F(Impostazioni, NomiConSegniDiGradoEMicroTornanoInvariati) {
    // The UTF-8 bytes of the degree sign, the micro sign and the accented letter are stored and
    // read back byte for byte.
    const std::string nome = "Termocoppia 0\xC2\xB0"
                             "C / 40 \xC2\xB5V (s\xC3\xA8rie)";
    EXPECT_NE(ScriviIni("TC K", "Nome", nome), 0);
    EXPECT_EQ(LeggiIni("TC K", "Nome", ""), nome);
}

// When a file path is passed to the call, the program's own file is neither read nor created.
TEST_F(Impostazioni, UnFileIndicatoSiUsaAlPostoDiQuelloDelProgramma) {
    const std::string altro = (cartella / "altro.ini").string();
    EXPECT_NE(ScriviIni("NTC", "B", "3435", altro), 0);
    EXPECT_EQ(LeggiIni("NTC", "B", "0", altro), "3435");
    EXPECT_EQ(LeggiIni("NTC", "B", "0"), "0");
    EXPECT_FALSE(fs::exists(PercorsoIni()));
}

TEST_F(Impostazioni, ScritturaFallitaDaZeroESenzaMessaggio) {
    // The folder "manca" does not exist, so the write returns 0 and the read falls back to the
    // default. The fake window receives no message and no history entry.
    ImpostaPercorsoIni((cartella / "manca" / "Velistra_TC_RTD.ini").string());
    EXPECT_EQ(ScriviIni("NTC", "R0", "10000"), 0);
    EXPECT_EQ(LeggiIni("NTC", "R0", "0"), "0");
    EXPECT_TRUE(finestra.messaggi.empty());
    EXPECT_TRUE(finestra.storico.empty());
}

// Only "SI" turns the custom set on, in any letter case and with spaces or tabs around it trimmed.
// Abbreviations, other words, inner spaces and quotes all leave it off. The CRLF line endings and
// a lower-case section lookup must give the same answer, and a neighbouring sensor's section is
// untouched.
TEST_F(Impostazioni, InterruttoreDelSetPersonale) {
    const std::pair<const char*, bool> casi[] = {
        {"SI", true},     {"si", true},   {"Si", true},      {"   SI   ", true},
        {"\tsi\t", true}, {"S", false},   {"YES", false},    {"1", false},
        {"NO", false},    {"S I", false}, {"\"SI\"", false},
    };
    for (const auto& [valore, atteso] : casi) {
        SCOPED_TRACE(std::string("CST=") + valore);
        Metti(std::string("[PT100]\r\nCST=") + valore + "\r\n");
        EXPECT_EQ(UsaCST("PT100"), atteso);
        EXPECT_EQ(UsaCST("pt100"), atteso) << "section names ignore case";
        EXPECT_FALSE(UsaCST("PT1000"));
    }
}

TEST_F(Impostazioni, InterruttoreDelSetPersonaleDiNessunSensoreNonLeggeNulla) {
    // A section with the empty name would say "SI" if it were read.
    Metti("[]\r\nCST=SI\r\n");
    ASSERT_EQ(LeggiIni("", "CST", "NO"), "SI");
    // The empty sensor code is rejected before any read, even though a section with an empty name
    // exists and holds "SI".
    EXPECT_FALSE(UsaCST(""));
}

} // namespace
} // namespace velistra
