#include <gtest/gtest.h>

#include "engine/catalogo.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

using Catalogo_ = ConFinestra;

TEST_F(Catalogo_, CodiceSensore) {
    EXPECT_EQ(CodiceSensore(6), "TC Ni");
    EXPECT_EQ(CodiceSensore(7), "TC Pl2");
    EXPECT_EQ(CodiceSensore(19), "KTY");
    EXPECT_EQ(CodiceSensore(20), "");
    EXPECT_EQ(CodiceSensore(-2), "");
    Calcolatore.IndiceSensore = TcW5;
    EXPECT_EQ(CodiceSensore(-1), "TC W5");
    Calcolatore.IndiceSensore = -1;
    EXPECT_EQ(CodiceSensore(-1), "");
}

TEST_F(Catalogo_, NomeLega) {
    Calcolatore.IndiceSensore = TcK;
    EXPECT_EQ(NomeLega(), "  (Ni-Cr/Ni-Al)");
    Calcolatore.IndiceSensore = Pt100;
    EXPECT_EQ(NomeLega(), "");
}

TEST_F(Catalogo_, DescriviSensoreFuoriDaiSetPersonalizzati) {
    const struct {
        int sensore;
        const char* riga;
    } casi[] = {
        {TcK, "Termocoppia: K  (Ni-Cr/Ni-Al)"},
        {TcB, "Termocoppia: B  (Pt-30%Rh / Pt-6%Rh)"},
        {TcW3, "Termocoppia: W3  (W-3%Re/W-25%Re)"},
        {Pt1000, "Termoresistenza: PT1000"},
        {Ni100, "Termoresistenza: Ni100"},
        {Kty, "Termistore: KTY"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        finestra.storico.clear();
        Calcolatore.IndiceSensore = c.sensore;
        DescriviSensore();
        ASSERT_EQ(finestra.storico.size(), 1u);
        EXPECT_EQ(finestra.storico[0], c.riga);
    }
}

TEST_F(Catalogo_, DescriviSensoreInModoCstSenzaNomeUsaLaDidascalia) {
    Calcolatore.IndiceSensore = TcJ;
    Calcolatore.ModoCST = true;
    DescriviSensore();
    EXPECT_EQ(finestra.storico.back(), "Termocoppia: J");
}

TEST_F(Catalogo_, DescriviSensoreSenzaSensoreNonScrive) {
    Calcolatore.IndiceSensore = -1;
    DescriviSensore();
    EXPECT_TRUE(finestra.storico.empty());
}

} // namespace
} // namespace velistra::test
