// The settings file's readers when the file is odd or changes under them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/impostazioni.h"
#include "engine/termistori.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

namespace fs = std::filesystem;

using ImpostazioniGuasti = test::ConIni;

// The settings path is made into a FIFO and then a link to /dev/zero. Opening the first can block
// and reading the second never reaches an end, so the alarm kills the process instead of letting
// the test hang. In both cases CaricaCST must leave the sets empty and writing must fail with 0.
TEST_F(ImpostazioniGuasti, AvvioConAltroCheUnFileCaricaSetVuoti) {
    struct Caso {
        const char* nome;
        void (*prepara)(const fs::path&);
    };
    const Caso casi[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Whatever the previous case left at the path is removed, otherwise mkfifo or
        // create_symlink would fail on an existing file.
        fs::remove(FileIni());
        caso.prepara(FileIni());
        ::alarm(30); // ends the test process rather than hang it
        CaricaCST();
        EXPECT_FALSE(UsaCST("TC K"));
        EXPECT_EQ(NomiCST(TcK), "");
        EXPECT_EQ(ScriviIni("TC K", "Nome", "Sonda"), 0);
        ::alarm(0);
    }
}

TEST_F(ImpostazioniGuasti, AvvioConUnFileGrandeCaricaISuoiSet) {
    // The [Note] lines grow the text past 1 MiB (1u << 20 = 1048576 bytes). The PT100 section
    // after them must still be found, and "1,5" with a decimal comma reads as 1.5.
    std::string testo = "[TC K]\r\nNome=Sonda grande\r\nA01=1,5\r\nSerie_1=SI\r\n\r\n[Note]\r\n";
    for (int i = 0; testo.size() < (1u << 20); ++i)
        testo += "Nota" + std::to_string(i) + "=misura di confronto\r\n";
    testo += "[PT100]\r\nR0=100\r\n";
    Metti(testo);
    CaricaCST();
    EXPECT_EQ(NomiCST(TcK), "Sonda grande");
    EXPECT_EQ(DatiCST(TcK).serie[0].coefficienti[1], 1.5);
    EXPECT_TRUE(DatiCST(TcK).serie[0].attiva);
    EXPECT_EQ(DatiCST(Pt100).r0, 100.0);
}

TEST_F(ImpostazioniGuasti, ConversioniDeiTermistoriVedonoUnParametroCambiatoAMano) {
    // A resistance equal to the R0 in the file converts to 25 °C, so each result shows which R0
    // the conversion actually read. The repeated call checks that a second read gives the same
    // value.
    Metti("[NTC]\r\nR0=10000\r\nB=3435\r\n");
    EXPECT_NEAR(Ntc_Temperatura(10000), 25.0, 1e-9);
    EXPECT_NEAR(Ntc_Temperatura(10000), 25.0, 1e-9);
    // The same size, at once: only the content tells the change.
    Metti("[NTC]\r\nR0=20000\r\nB=3435\r\n");
    EXPECT_NEAR(Ntc_Temperatura(20000), 25.0, 1e-9);
    // A change made through ScriviIni must be seen as well as one made by hand.
    EXPECT_NE(ScriviIni("NTC", "R0", "47000"), 0);
    EXPECT_NEAR(Ntc_Temperatura(47000), 25.0, 1e-9);
}

} // namespace
} // namespace velistra
