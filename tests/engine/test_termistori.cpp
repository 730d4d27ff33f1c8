// NTC and KTY thermistors, with their parameters in a temporary settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/catalogo.h"
#include "engine/impostazioni.h"
#include "engine/termistori.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

namespace fs = std::filesystem;

// Fixture whose helpers write thermistor parameters into the settings file as raw strings, so
// tests can feed the reader commas, spaces, empty values and overflowing numbers exactly as they
// would be saved.
class Termistori : public test::ConIni {
  protected:
    // Writes R0 and B under the NTC section; the beta model takes R0 as the resistance at 25 °C,
    // the 298.15 K reference point.
    static void Ntc(const char* r0, const char* b) {
        ScriviIni("NTC", "R0", r0);
        ScriviIni("NTC", "B", b);
    }
    // Writes R0, a and b under the KTY section; the keys for a and b are lower case.
    static void Kty(const char* r0, const char* a, const char* b) {
        ScriviIni("KTY", "R0", r0);
        ScriviIni("KTY", "a", a);
        ScriviIni("KTY", "b", b);
    }
};

// At 25 °C the beta equation returns R0 exactly. At 0 °C it gives 10000·exp(3435·(1/273.15 −
// 1/298.15)) = 10000·exp(1.0544) ≈ 28704 Ohm.
TEST_F(Termistori, EquazioneBetaNtc) {
    Ntc("10000", "3435");
    EXPECT_EQ(Ntc_Resistenza(25), 10000.0);
    EXPECT_DOUBLE_EQ(Ntc_Temperatura(10000), 25.0);
    // Beta model of a 10 kOhm, B 3435 K thermistor.
    EXPECT_NEAR(Ntc_Resistenza(0), 28704.29, 0.01);
    // 10000·exp(3435·(1/373.15 − 1/298.15)) = 10000·exp(−2.3156) ≈ 987.04 Ohm.
    EXPECT_NEAR(Ntc_Resistenza(100), 987.037, 0.001);
    // The comparison starts from −50 °C, so the first loop step at −40 °C already checks that the
    // resistance falls.
    double precedente = Ntc_Resistenza(-50);
    for (double t = -40; t <= 150; t += 10) {
        SCOPED_TRACE(t);
        const double r = Ntc_Resistenza(t);
        EXPECT_LT(r, precedente) << "higher temperature, lower resistance";
        EXPECT_NEAR(Ntc_Temperatura(r), t, 1e-9);
        precedente = r;
    }
}

// The model is R0·(1 + a·Δt + b·Δt²) with Δt = t − 25, and its inverse must round-trip to 1e-9
// over −50 to 150 °C.
TEST_F(Termistori, KtyQuadratica) {
    Kty("2000", "7.88E-3", "1.937E-5");
    EXPECT_EQ(Kty_Resistenza(25), 2000.0);
    EXPECT_DOUBLE_EQ(Kty_Temperatura(2000), 25.0);
    // Δt = 75: 2000·(1 + 7.88e-3·75 + 1.937e-5·5625) = 2000·(1 + 0.591 + 0.10895625) = 3399.9125
    // Ohm.
    EXPECT_NEAR(Kty_Resistenza(100), 3399.9125, 1e-9);
    for (double t = -50; t <= 150; t += 10) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(Kty_Temperatura(Kty_Resistenza(t)), t, 1e-9);
    }
}

// The inverse takes the + root, so at R = R0 it gives Δt = (−a + |a|)/2b. That is 0 when a is
// positive, but −a/b ≈ 406.8 when a is negative, which puts 2000 Ohm near 431.8 °C rather than 25
// °C.
TEST_F(Termistori, KtyPrendeLaRadiceQuadrataPositivaQualunqueSiaIlSegnoDiA) {
    Kty("2000", "-7.88E-3", "1.937E-5");
    EXPECT_NEAR(Kty_Temperatura(2000), 25 - (-7.88e-3) / 1.937e-5, 1e-9);
}

// Each number is read up to the first character that cannot belong to it. "10,5" and " 4,7 "
// become 10 and 4, "1E-2" becomes 0.01, and "abc" becomes 0. That zero makes the KTY set unusable,
// yet the values already read are still stored.
TEST_F(Termistori, ParametriLettiColPuntoComeUnicoSeparatoreDecimale) {
    Ntc("10,5", "3435.5");
    Kty(" 4,7 ", "1E-2", "abc");
    EXPECT_TRUE(LeggiParametriNtc());
    EXPECT_EQ(ParametriLetti().NtcR0, 10.0);
    EXPECT_EQ(ParametriLetti().NtcB, 3435.5);
    EXPECT_FALSE(LeggiParametriKty());
    EXPECT_EQ(ParametriLetti().KtyR0, 4.0);
    EXPECT_EQ(ParametriLetti().KtyAlfa, 0.01);
    EXPECT_EQ(ParametriLetti().KtyBeta, 0.0);
}

// A failed read makes both directions give FuoriCampo. For NTC this happens when R0 is zero or
// below, or B is zero or empty. For KTY a zero in any of R0, a or b does the same.
TEST_F(Termistori, ParametriInutilizzabiliDannoFuoriCampoOvunque) {
    struct Caso {
        const char* nome;
        const char* r0;
        const char* b;
    };
    const Caso ntc[] = {{"R0 zero", "0", "3435"},
                        {"R0 negative", "-10000", "3435"},
                        {"B zero", "10000", "0"},
                        {"B empty", "10000", ""}};
    for (const Caso& caso : ntc) {
        SCOPED_TRACE(caso.nome);
        Ntc(caso.r0, caso.b);
        EXPECT_FALSE(LeggiParametriNtc());
        EXPECT_EQ(Ntc_Resistenza(25), FuoriCampo);
        EXPECT_EQ(Ntc_Temperatura(10000), FuoriCampo);
    }
    const char* kty[][3] = {
        {"0", "7.88E-3", "1.937E-5"}, {"2000", "0", "1.937E-5"}, {"2000", "7.88E-3", "0"}};
    for (const auto& p : kty) {
        SCOPED_TRACE(std::string(p[0]) + " " + p[1] + " " + p[2]);
        Kty(p[0], p[1], p[2]);
        EXPECT_FALSE(LeggiParametriKty());
        EXPECT_EQ(Kty_Resistenza(25), FuoriCampo);
        EXPECT_EQ(Kty_Temperatura(2000), FuoriCampo);
    }
}

// Without a settings file the parameters read as 0 and the conversions fail. A section that lacks
// one of its keys fails as well.
TEST_F(Termistori, ImpostazioniMancantiDannoFuoriCampo) {
    EXPECT_EQ(Ntc_Resistenza(25), FuoriCampo) << "no file";
    EXPECT_EQ(Kty_Temperatura(2000), FuoriCampo) << "no file";
    EXPECT_EQ(ParametriLetti().NtcR0, 0.0);
    ScriviIni("NTC", "R0", "10000"); // the section without "B"
    EXPECT_EQ(Ntc_Resistenza(25), FuoriCampo);
    EXPECT_EQ(Ntc_Temperatura(10000), FuoriCampo);
}

// Each conversion rereads the settings, so a new R0 saved between calls takes effect at once
// without a call to LeggiParametriNtc.
TEST_F(Termistori, UnParametroSalvatoValeDallaConversioneSeguente) {
    Ntc("10000", "3435");
    EXPECT_EQ(Ntc_Resistenza(25), 10000.0);
    ScriviIni("NTC", "R0", "22000");
    EXPECT_EQ(Ntc_Resistenza(25), 22000.0);
}

// A value beyond the double range is skipped: the earlier 10000 stays and the read still reports
// success.
TEST_F(Termistori, UnNumeroTroppoGrandeLasciaIlParametroComEra) {
    Ntc("10000", "3435");
    EXPECT_TRUE(LeggiParametriNtc());
    ScriviIni("NTC", "R0", "1E999");
    EXPECT_TRUE(LeggiParametriNtc());
    EXPECT_EQ(ParametriLetti().NtcR0, 10000.0);
}

TEST_F(Termistori, ResistenzeNonMaggioriDiZeroDannoFuoriCampo) {
    Ntc("10000", "3435");
    Kty("2000", "7.88E-3", "1.937E-5");
    for (const double r : {0.0, -1.0}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Ntc_Temperatura(r), FuoriCampo);
        EXPECT_EQ(Kty_Temperatura(r), FuoriCampo);
    }
}

// At −273.15 °C the absolute temperature is 0. At −273 °C it is 0.15 K, so B/T ≈ 22900 and exp
// overflows to infinity.
TEST_F(Termistori, ErroriDiCalcoloDannoFuoriCampo) {
    Ntc("10000", "3435");
    Kty("2000", "7.88E-3", "1.937E-5");
    EXPECT_EQ(Ntc_Resistenza(-273.15), FuoriCampo) << "1/T divides by zero";
    EXPECT_EQ(Ntc_Resistenza(-273), FuoriCampo) << "exponential overflows";
    // The quadratic's lowest resistance is R0 (1 - a²/4b), about 397 Ohm.
    EXPECT_EQ(Kty_Temperatura(300), FuoriCampo) << "negative under the square root";
    EXPECT_NE(Kty_Temperatura(400), FuoriCampo);
    // With a tiny R0 and a huge R, the ratio R/R0 is already infinite before the logarithm is
    // taken.
    Ntc("1E-300", "3435");
    EXPECT_EQ(Ntc_Temperatura(1E300), FuoriCampo) << "R / R0 overflows";
}

TEST_F(Termistori, NessunaTemperaturaSottoLoZeroAssoluto) {
    Ntc("10000", "3435");
    Kty("2000", "7.88E-3", "1.937E-5");
    // 1 / (ln(R / R0) / B + 1 / 298.15 K) would be negative: about -35600 °C.
    EXPECT_EQ(Ntc_Temperatura(0.09), FuoriCampo);
    // At 0.1 Ohm, ln(1e-5)/3435 ≈ −0.0033517, which still leaves 1/T ≈ 0.0000024 positive. A
    // temperature of a few hundred thousand kelvin is returned rather than FuoriCampo.
    EXPECT_NE(Ntc_Temperatura(0.1), FuoriCampo);
    // The forward direction also rejects temperatures below absolute zero, for both models.
    EXPECT_EQ(Ntc_Resistenza(-300), FuoriCampo);
    EXPECT_EQ(Kty_Resistenza(-300), FuoriCampo);
    // With a small a and a negative b, the root for 1 Ohm is about -286 °C.
    Kty("2000", "1E-4", "-1E-5");
    EXPECT_EQ(Kty_Temperatura(1), FuoriCampo);
    EXPECT_NE(Kty_Temperatura(1000), FuoriCampo);
}

} // namespace
} // namespace velistra
