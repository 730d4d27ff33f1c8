/*
 * Tests the engine's number helpers: parsing text by a fixed rule or by the user's separators,
 * display and pattern formatting, rounding, and string replacement. The fixture resets engine
 * state before and after each test, so separators set by one test never reach another. The
 * table-driven tests trace each row, so a failure names its input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/contesto.h"
#include "engine/numeri.h"

namespace velistra {
namespace {

class Numeri : public ::testing::Test {
  protected:
    void SetUp() override { AzzeraMotore(); }
    void TearDown() override { AzzeraMotore(); }
};

// LeggiNumero reads a leading number, stops at the first character that cannot continue it, and
// gives 0 when nothing is read. "1,5" gives 1 because the comma ends it, and "3.2.1" stops at the
// second point. Blanks are skipped even between digits, so "1 2" gives 12. An exponent mark with
// no digits is dropped: "2e+" gives 2.
TEST_F(Numeri, LeggiNumeroSegueLaRegolaDelTesto) {
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"12abc", 12}, {"", 0},         {"Errore", 0},      {"1,5", 1},
        {"-.5", -0.5}, {"1.5E3", 1500}, {"1.5e-3", 0.0015}, {"  42", 42},
        {"+7", 7},     {"1 2", 12},     {"3.2.1", 3.2},     {"2e", 2},
        {"2e+", 2},    {"-", 0},        {".", 0},           {"0.1", 0.1},
        {"1e-400", 0}, {"-0", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // The comparison is exact, so parsing must round as the compiler rounds the same literal:
        // "0.1" must equal 0.1.
        EXPECT_EQ(LeggiNumero(c.testo), c.atteso);
    }
}

// Overflow gives an infinity of the text's sign, not a clamp. A value below the smallest double
// becomes 0.
TEST_F(Numeri, LeggiNumeroDiUnTestoTroppoGrandeDaInfinito) {
    const std::string enorme(400, '9');
    EXPECT_TRUE(std::isinf(LeggiNumero(enorme)));
    EXPECT_LT(LeggiNumero("-" + enorme), 0);
    EXPECT_TRUE(std::isinf(LeggiNumero("1e400")));
    EXPECT_EQ(LeggiNumero("0." + std::string(400, '0') + "1"), 0.0);
}

TEST_F(Numeri, UnEsponenteDiTroppeCifreNonSiLeggeComeZero) {
    // The exponent itself is larger than any integer: still an overflow, or
    // a value too small for a double, never a wrapped count.
    const std::string cifre(25, '9');
    EXPECT_EQ(LeggiNumero("1e" + cifre), INFINITY);
    EXPECT_EQ(LeggiNumero("-12.5E+" + cifre), -INFINITY);
    EXPECT_EQ(LeggiNumero("1e-" + cifre), 0.0);
    // A zero mantissa stays 0 even with a huge exponent, never NaN from zero times infinity.
    EXPECT_EQ(LeggiNumero("0e" + cifre), 0.0);
    EXPECT_EQ(LeggiNumero("0.000e" + cifre), 0.0);
}

// The fixed rule ignores user settings, so with ',' as the decimal separator "1,5" still reads 1.
TEST_F(Numeri, LeggiNumeroIgnoraIlSeparatoreDellUtente) {
    ImpostaSeparatori(",", ".");
    EXPECT_EQ(LeggiNumero("1,5"), 1);
    EXPECT_EQ(LeggiNumero("1.5"), 1.5);
}

// A blank stands in for the sign of non-negative values, and a leading 0 is dropped. At most 15
// significant digits are kept, so 1/3 shows 15 threes. Exponent form is used below 1E-04, or when
// the integer part needs 16 digits: 999999999999999 stays plain but 1e15 is " 1E+15".
TEST_F(Numeri, TestoNumero) {
    const struct {
        double valore;
        const char* atteso;
    } casi[] = {
        {-0.5, "-.5"},
        {3, " 3"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.25, " .25"},
        {123.456, " 123.456"},
        {1.0 / 3, " .333333333333333"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1e20, " 1E+20"},
        {-1.5e20, "-1.5E+20"},
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},
        {54.818569, " 54.818569"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(TestoNumero(c.valore), c.atteso);
    }
}

// Unlike TestoNumero there is no sign blank, the leading 0 stays, and no thousands separator is
// added (900000).
TEST_F(Numeri, TestoNumeroLocaleUsaIlSeparatoreDellUtente) {
    EXPECT_EQ(TestoNumeroLocale(0.5), "0.5");
    EXPECT_EQ(TestoNumeroLocale(-13.8135), "-13.8135");
    ImpostaSeparatori(",", ".");
    EXPECT_EQ(TestoNumeroLocale(0.5), "0,5");
    EXPECT_EQ(TestoNumeroLocale(-6.45774), "-6,45774");
    EXPECT_EQ(TestoNumeroLocale(900000), "900000");
    EXPECT_EQ(TestoNumeroLocale(-0.0), "0");
}

// '0' forces a digit and '#' allows one, so "####0.0##" keeps one to three decimals: 12 gives
// "12.0". Integer digits are never cut (123 with "00"), and 1e20 prints all its digits. Halves
// round away from zero here.
TEST_F(Numeri, FormattaNumeroConIModelli) {
    const struct {
        double valore;
        const char* modello;
        const char* atteso;
    } casi[] = {
        {12, "####0.0##", "12.0"},
        {3.14159, "####0.0##", "3.142"},
        {0.0005, "####0.0##", "0.001"},
        {-1.25, "####0.0##", "-1.25"},
        {7, "00", "07"},
        {123, "00", "123"},
        {0.125, "####0.0#", "0.13"}, // halves away from zero
        {-0.125, "####0.0#", "-0.13"},
        {2.675, "####0.0#", "2.68"}, // the typed decimal, not its binary neighbour
        {9.9996, "####0.0##", "10.0"},
        {54.818569, "####0.0#####", "54.818569"},
        {0.1 + 0.2, "####0.0########", "0.3"},
        {123456.7, "####0.0##", "123456.7"},
        {1e20, "####0.0##", "100000000000000000000.0"},
        {0, "####0.0##", "0.0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + " " + c.atteso);
        EXPECT_EQ(FormattaNumero(c.valore, c.modello), c.atteso);
    }
}

TEST_F(Numeri, UnNumeroCheSiArrotondaAZeroNonHaSegnoMeno) {
    // The residue of a search at 0 °C must not read "-0.0".
    EXPECT_EQ(FormattaNumero(-1.04e-17, "####0.0##"), "0.0");
    EXPECT_EQ(FormattaNumero(-0.0004, "####0.0##"), "0.0");
    EXPECT_EQ(FormattaNumero(-0.0, "00"), "00");
    // Arrotonda itself returns +0 for a negative value that rounds to zero; signbit proves it.
    EXPECT_EQ(FormattaNumero(Arrotonda(-1.04e-17, 3), "####0.0##"), "0.0");
    EXPECT_FALSE(std::signbit(Arrotonda(-1.04e-17, 3)));
}

TEST_F(Numeri, FormattaNumeroUsaIlSeparatoreDellUtente) {
    ImpostaSeparatori(",", ".");
    // The pattern's '.' marks the decimal place; the output uses the user's separator.
    EXPECT_EQ(FormattaNumero(1234.5, "####0.0##"), "1234,5");
    EXPECT_EQ(FormattaNumero(-0.001, "####0.0#####"), "-0,001");
}

// Exact halves go to the even digit: 2.5 gives 2 and 3.5 gives 4. So 0.125 gives 0.12 here but
// "0.13" through FormattaNumero. 1e300 comes back unchanged, and infinity stays infinite.
TEST_F(Numeri, ArrotondaAlPariNeiCasiAMeta) {
    const struct {
        double valore;
        int decimali;
        double atteso;
    } casi[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {0.125, 2, 0.12},
        {-2.5, 0, -2},
        {1.23456789, 3, 1.235},
        {100.0000004, 6, 100.0},
        {-6.457738, 3, -6.458},
        {1e300, 9, 1e300},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_DOUBLE_EQ(Arrotonda(c.valore, c.decimali), c.atteso);
    }
    EXPECT_TRUE(std::isinf(Arrotonda(INFINITY, 3)));
}

// The whole trimmed text must be a number, and thousands separators are allowed. Anything left
// over, such as a second decimal separator, an exponent or a unit, gives false and 0. With ',' as
// decimal and '.' as thousands, "1.5" reads as 15.
TEST_F(Numeri, NumeriNelFormatoDellUtente) {
    const struct {
        const char* decimale;
        const char* migliaia;
        const char* testo;
        bool numerico;
        double valore;
    } casi[] = {
        {".", ",", "1.5", true, 1.5},        {".", ",", " -1,234.5 ", true, -1234.5},
        {".", ",", "+3", true, 3},           {".", ",", "1.5.3", false, 0},
        {".", ",", "abc", false, 0},         {".", ",", "", false, 0},
        {".", ",", "1e5", false, 0},         {",", ".", "1,5", true, 1.5},
        {",", ".", "1.234,5", true, 1234.5}, {",", ".", "1.5", true, 15},
        {",", ".", "-0,25", true, -0.25},    {",", ".", "12 mV", false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.decimale) + " " + c.testo);
        ImpostaSeparatori(c.decimale, c.migliaia);
        EXPECT_EQ(ENumericoLocale(c.testo), c.numerico);
        EXPECT_DOUBLE_EQ(LeggiNumeroLocale(c.testo), c.valore);
    }
}

TEST_F(Numeri, SostituisceOgniOccorrenza) {
    EXPECT_EQ(Sostituisci("1,234,5", ",", "."), "1.234.5");
    // An empty search string replaces nothing instead of matching everywhere.
    EXPECT_EQ(Sostituisci("abc", "", "x"), "abc");
}

} // namespace
} // namespace velistra
