// Resistance thermometers: Callendar-Van Dusen under both scales, the custom
// platinum sets, Ni100 (DIN 43760), and the drivers for them.

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/linearizzazioni.h"
#include "engine/ricerca.h"
#include "engine/termoresistenze.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

// Fixture that adds a helper loading the custom coefficient set that Cst_Rtd evaluates for a
// platinum sensor.
class Rtd : public test::ConFinestra {
  protected:
    static void SetPlatino(int sensore, double r0, double a, double b, double c) {
        // ModificaCST returns a reference into the stored sets, so these writes change what later
        // conversions read.
        CoefficientiCST& set = ModificaCST(sensore);
        set.r0 = r0;
        set.a = a;
        set.b = b;
        set.c = c;
    }
};

// Worked example for ITS-90 at 100 °C: 100·(1 + 0.39083 − 0.005775) = 138.5055. At −100 °C the C
// term adds 100·(−4.183e-12·(−200)·(−1e6)) ≈ −0.08366, which gives 60.25584.
TEST(CallendarVanDusen, ValoriDiControllo) {
    struct Caso {
        const char* nome;
        double (*f)(double, double);
        double t, r0, atteso, tolleranza;
    };
    // Closed-form values are checked to 1e-11. With R0 1000 every term is ten times larger, so
    // that row gets ten times the tolerance.
    constexpr double Esatto = 1e-11;
    constexpr double Tabella = 5e-3; // EN 60751 table, to its 0.01 Ohm
    for (const Caso& c : std::initializer_list<Caso>{
             {"ITS-90", Its90_Pt, 0, 100, 100, 0},
             {"IPTS-68", Ipts68_Pt, 0, 100, 100, 0},
             {"ITS-90", Its90_Pt, 0, 1000, 1000, 0},
             {"ITS-90", Its90_Pt, 100, 100, 138.5055, Esatto},
             {"IPTS-68", Ipts68_Pt, 100, 100, 138.500005, Esatto},
             {"ITS-90", Its90_Pt, -100, 100, 60.25584, Esatto}, // the C term below 0 °C
             {"ITS-90", Its90_Pt, 100, 1000, 1385.055, 10 * Esatto},
             {"ITS-90", Its90_Pt, 200, 100, 175.856, Esatto},
             {"ITS-90", Its90_Pt, -200, 100, 18.52, Tabella},
             {"ITS-90", Its90_Pt, 850, 100, 390.48, Tabella}}) {
        SCOPED_TRACE(::testing::Message() << c.nome << " " << c.t << " °C, R0 " << c.r0);
        EXPECT_NEAR(c.f(c.t, c.r0), c.atteso, c.tolleranza);
    }
}

// Temperatures whose powers exceed the double range give a non-finite resistance, which is
// reported as FuoriCampo instead of an infinity.
TEST(CallendarVanDusen, RisultatoNonFinitoFuoriCampo) {
    EXPECT_EQ(Its90_Pt(1e200, 100), FuoriCampo);
    EXPECT_EQ(Ipts68_Pt(-1e100, 100), FuoriCampo);
}

// Ni100 goes through Cst_Rtd like the custom sets. The −60 °C value is known to four decimals
// only, hence its wider tolerance.
TEST_F(Rtd, Ni100DIN43760) {
    Seleziona(Ni100);
    struct Caso {
        double t, r, tolleranza;
    };
    for (const Caso& c : std::initializer_list<Caso>{{0, 100, 0},
                                                     {100, 161.7785, 1e-11},
                                                     {-100, 52.0785, 1e-11},
                                                     {200, 240.66, 1e-11},
                                                     {-60, 69.5203, 1e-4}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Cst_Rtd(c.t), c.r, c.tolleranza);
    }
    // The value at 0 °C is compared for exact equality, not nearness.
    EXPECT_EQ(Cst_Rtd(0), 100.0);
    EXPECT_EQ(Cst_Rtd(1e100), FuoriCampo);
}

// The same equation serves Ni100 under every standard and in custom mode,
// whatever the custom platinum sets hold.
TEST_F(Rtd, Ni100IndipendenteDaStandardESet) {
    // A meaningless Pt100 set: if the Ni100 equation read it, the 100 °C value would move.
    SetPlatino(Pt100, 1, 2, 3, 4);
    for (int standard : {0, 1})
        for (bool cst : {false, true}) {
            // Runs all four combinations of standard 0 or 1 with custom mode off or on.
            Seleziona(Ni100, standard, cst);
            EXPECT_NEAR(Cst_Rtd(100), 161.7785, 1e-10);
        }
}

TEST_F(Rtd, SetPersonaleDelPlatino) {
    // The first set holds the ITS-90 coefficients and must match Its90_Pt bit for bit, and the
    // second must match Ipts68_Pt. Custom mode therefore evaluates the same equation, including
    // the C term below 0 °C and the points at ±0.5 °C on either side of it.
    SetPlatino(Pt100, 100, 3.9083e-3, -5.775e-7, -4.183e-12);
    SetPlatino(Pt1000, 1000, 3.90802e-3, -5.80195e-7, -4.2735e-12);
    for (double t : {-200.0, -100.0, -0.5, 0.0, 0.5, 100.0, 850.0}) {
        SCOPED_TRACE(t);
        Seleziona(Pt100);
        EXPECT_EQ(Cst_Rtd(t), Its90_Pt(t, 100));
        Seleziona(Pt1000);
        EXPECT_EQ(Cst_Rtd(t), Ipts68_Pt(t, 1000));
    }
}

// With no set loaded, the custom coefficients give 0 Ohm at every temperature, a finite value
// rather than FuoriCampo.
TEST_F(Rtd, SetPersonaleAssenteDaZero) {
    for (int sensore : {Pt100, Pt1000}) {
        Seleziona(sensore);
        for (double t : {-200.0, 0.0, 100.0, 850.0}) {
            SCOPED_TRACE(::testing::Message() << Catalogo[sensore].codice << " " << t);
            EXPECT_EQ(Cst_Rtd(t), 0.0);
        }
    }
}

TEST_F(Rtd, SetPersonaleNonFinitoFuoriCampo) {
    // a·t at 850 °C overflows to infinity, and the result must come back as FuoriCampo.
    SetPlatino(Pt100, 100, 1e308, 0, 0);
    Seleziona(Pt100);
    EXPECT_EQ(Cst_Rtd(850), FuoriCampo);
}

TEST_F(Rtd, AltriSensoriFuoriCampo) {
    SetPlatino(Pt100, 100, 3.9083e-3, -5.775e-7, -4.183e-12);
    // Only Pt100, Pt1000 and Ni100 have a custom equation. Even with a valid Pt100 set loaded,
    // every other sensor, NessunSensore included, gets FuoriCampo.
    for (int sensore : {NessunSensore, TcB, TcK, TcW5, Ntc, Kty}) {
        SCOPED_TRACE(sensore);
        Seleziona(sensore);
        EXPECT_EQ(Cst_Rtd(0), FuoriCampo);
        EXPECT_EQ(Cst_Rtd(100), FuoriCampo);
    }
}

TEST_F(Rtd, RicercaInversa) {
    Seleziona(Ni100);
    // A target equal to the 0 °C resistance comes back as exactly 0, not merely near it.
    EXPECT_EQ(Cst_RtdInversa(100), 0.0);
    EXPECT_NEAR(Cst_RtdInversa(161.7785), 100, 1e-6);
    EXPECT_NEAR(Cst_RtdInversa(52.0785), -100, 1e-6);

    SetPlatino(Pt100, 100, 3.9083e-3, -5.775e-7, -4.183e-12);
    Seleziona(Pt100);
    EXPECT_NEAR(Cst_RtdInversa(138.5055), 100, 1e-6);
    EXPECT_NEAR(Cst_RtdInversa(60.25584), -100, 1e-6);

    // A set with R0 0 gives 0 Ohm everywhere: the walk never crosses the
    // target and stops at its bound.
    SetPlatino(Pt100, 0, 3.9083e-3, -5.775e-7, -4.183e-12);
    EXPECT_EQ(Cst_RtdInversa(100), FuoriCampo);
    EXPECT_EQ(Cst_RtdInversa(-5), FuoriCampo);
}

// Each row selects a sensor, a standard (1 for ITS-90, 0 for IPTS-68, as the row names show) and
// the custom flag, then writes the display text and runs a driver. CalcolaSegnale reads the text
// as °C and returns Ohm, and CalcolaTemperatura reads Ohm and returns °C.
TEST_F(Rtd, CalcoloDalDisplay) {
    struct Caso {
        const char* nome;
        int sensore, standard;
        bool cst;
        const char* display;
        double (*driver)();
        double atteso;
    };
    SetPlatino(Pt100, 100, 3.9083e-3, -5.775e-7, -4.183e-12);
    // The cold-junction voltage has no effect on resistance sensors.
    Calcolatore.GiuntoFreddoMv = 1.5;
    // PT1000 in custom mode without a set gives 0 Ohm at 0 °C, so 1000 Ohm is never reached and
    // its temperature is FuoriCampo.
    for (const Caso& c : std::initializer_list<Caso>{
             {"PT100 ITS-90 0 °C", Pt100, 1, false, "0", CalcolaSegnale, 100},
             {"PT100 ITS-90 100 Ohm", Pt100, 1, false, "100", CalcolaTemperatura, 0},
             {"PT100 ITS-90 200 °C", Pt100, 1, false, "200", CalcolaSegnale, 175.856},
             {"PT100 ITS-90 138.5055 Ohm", Pt100, 1, false, "138.5055", CalcolaTemperatura, 100},
             {"PT1000 IPTS-68 0 °C", Pt1000, 0, false, "0", CalcolaSegnale, 1000},
             {"PT1000 IPTS-68 1000 Ohm", Pt1000, 0, false, "1000", CalcolaTemperatura, 0},
             {"PT100 IPTS-68 100 °C", Pt100, 0, false, "100", CalcolaSegnale, 138.5},
             {"PT100 custom 0 °C", Pt100, 1, true, "0", CalcolaSegnale, 100},
             {"PT100 custom 100 Ohm", Pt100, 1, true, "100", CalcolaTemperatura, 0},
             {"PT1000 custom, no set", Pt1000, 1, true, "0", CalcolaSegnale, 0},
             {"PT1000 custom, no set, 1000 Ohm", Pt1000, 1, true, "1000", CalcolaTemperatura,
              FuoriCampo},
             {"Ni100 0 °C", Ni100, 0, false, "0", CalcolaSegnale, 100},
             {"Ni100 200 °C", Ni100, 1, true, "200", CalcolaSegnale, 240.66},
             {"Ni100 100 Ohm", Ni100, 1, false, "100", CalcolaTemperatura, 0}}) {
        SCOPED_TRACE(c.nome);
        // With three arguments, Seleziona sets the standard and the custom mode along with the
        // sensor.
        Seleziona(c.sensore, c.standard, c.cst);
        // The drivers parse the display as text, which is why every row holds its input as a
        // string.
        finestra.display = c.display;
        EXPECT_DOUBLE_EQ(c.driver(), c.atteso);
    }
}

} // namespace
} // namespace velistra
