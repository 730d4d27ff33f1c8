#include <gtest/gtest.h>

#include <vector>

#include "engine/catalogo.h"
#include "engine/its90.h"
#include "riferimenti_tc.h"

namespace velistra::test {
namespace {

// Reference values of every function, E rounded to 0.001 µV. For the standard
// types they agree with the IEC 60584-1 tables; the breakpoints of B (630.6)
// and of R and S (1064.2) are visited from both sides.
const std::vector<Riferimento>& Riferimenti() {
    static const std::vector<Riferimento> tabella{
        {"B",
         Its90_TcB,
         TcB,
         {{50, 2.278},
          {100, 33.204},
          {630.6, 1978.280},
          {630.7, 1978.903},
          {1000, 4834.339},
          {1820, 13820.279}}},
        {"E",
         Its90_TcE,
         TcE,
         {{-270, -9834.951},
          {-100, -5237.184},
          {100, 6318.930},
          {500, 37005.354},
          {1000, 76372.826}}},
        {"J",
         Its90_TcJ,
         TcJ,
         {{-210, -8095.380},
          {100, 5268.916},
          {759.9, 42912.250},
          {760, 42918.641},
          {1200, 69553.180}}},
        {"K",
         Its90_TcK,
         TcK,
         {{-270, -6457.738},
          {-100, -3553.631},
          {0, 0.000},
          {100, 4096.230},
          {500, 20644.286},
          {1370, 54818.569}}},
        {"N",
         Its90_TcN,
         TcN,
         {{-270, -4345.135},
          {-100, -2406.811},
          {100, 2774.124},
          {1000, 36255.538},
          {1410, 51304.546}}},
        {"M",
         Its90_TcNi,
         TcNi,
         {{-50, -1731.604},
          {100, 4090.979},
          {370.8, 16918.262},
          {1000, 49679.855},
          {1410, 74103.857}}},
        {"P",
         Its90_TcPl2,
         TcPl2,
         {{-100, -2593.820},
          {100, 3300.293},
          {747, 31143.145},
          {1000, 41528.539},
          {1400, 55408.459}}},
        {"R",
         Its90_TcR,
         TcR,
         {{-50, -226.465},
          {100, 647.396},
          {1000, 10505.958},
          {1064.2, 11364.015},
          {1500, 17450.653},
          {1664.5, 19738.829},
          {1768, 21101.477}}},
        {"S",
         Its90_TcS,
         TcS,
         {{-50, -235.555},
          {100, 645.913},
          {1000, 9587.098},
          {1064.2, 10334.439},
          {1500, 15581.669},
          {1664.5, 17535.957},
          {1768, 18692.510}}},
        {"T",
         Its90_TcT,
         TcT,
         {{-270, -6257.505}, {-100, -3378.582}, {0, 0.000}, {100, 4278.519}, {400, 20871.970}}},
        {"G",
         Its90_TcW,
         TcW,
         {{-5, -5.854}, {0, 0.000}, {630.6, 7075.876}, {1000, 14392.045}, {2315, 38568.108}}},
        {"D",
         Its90_TcW3,
         TcW3,
         {{-10, -93.901},
          {100, 1145.307},
          {783, 13821.640},
          {783.5, 13831.939},
          {2315, 39508.389}}},
        {"C",
         Its90_TcW5,
         TcW5,
         {{-10, -132.860},
          {100, 1451.488},
          {630.6, 11206.236},
          {1000, 18260.189},
          {2315, 37069.844}}},
    };
    return tabella;
}

TEST(Its90, ValoriDiRiferimento) {
    VerificaRiferimenti(Riferimenti());
}

// IEC 60584-1 gives K a constant term and an exponential term that do not
// cancel exactly, so K is 0.00000197 µV at 0 °C; E, N and T are exactly 0.
TEST(Its90, ZeroGradi) {
    EXPECT_NEAR(Its90_TcK(0.0), 0.00000197, 0.000000005);
    EXPECT_GT(Its90_TcK(0.0), 0.0);
    EXPECT_EQ(Its90_TcE(0.0), 0.0);
    EXPECT_EQ(Its90_TcN(0.0), 0.0);
    EXPECT_EQ(Its90_TcT(0.0), 0.0);
    EXPECT_EQ(Its90_TcR(0.0), 0.0);
    EXPECT_EQ(Its90_TcS(0.0), 0.0);
}

// No range is enforced: outside its range the nearest polynomial goes on.
TEST(Its90, OltreIlCampo) {
    EXPECT_NEAR(Its90_TcK(2000), 82232.669, 0.0005);
    EXPECT_NEAR(Its90_TcK(-300), -6454.201, 0.0005);
    EXPECT_NE(Its90_TcB(-100), FuoriCampo);
    EXPECT_NE(Its90_TcR(2000), FuoriCampo);
}

TEST(Its90, SaltiAiPuntiDiRaccordo) {
    const Salto salti[]{
        {"B", Its90_TcB, 630.6, true, -0.0000022, 0.00000005},
        {"J", Its90_TcJ, 760, false, 0.000075, 0.0000005},
        {"K", Its90_TcK, 0, false, 0.0000020, 0.00000005},
        {"R", Its90_TcR, 1064.2, false, 0.00000002, 0.000000005},
        {"R", Its90_TcR, 1664.5, false, -0.0000017, 0.00000005},
        {"S", Its90_TcS, 1064.2, false, -0.00000016, 0.000000005},
        {"S", Its90_TcS, 1664.5, false, -0.00000027, 0.000000005},
        {"M", Its90_TcNi, 370.8, false, -0.000026, 0.0000005},
        {"P", Its90_TcPl2, 747, false, -0.0011, 0.00005},
        {"G", Its90_TcW, 630.6, false, -0.00043, 0.000005},
        {"D", Its90_TcW3, 783, true, 0.0499, 0.00005},
        {"C", Its90_TcW5, 630.6, false, -0.0058, 0.00005},
        {"E", Its90_TcE, 0, false, 0.0, 1e-12},
        {"N", Its90_TcN, 0, false, 0.0, 1e-12},
        {"T", Its90_TcT, 0, true, 0.0, 1e-12},
    };
    VerificaSalti(salti);
}

// Every function rises over its sensor's range. (The downward steps at a few
// breakpoints above are far smaller than the rise over 0.01 °C.)
class Its90Sensori : public SensoriTc {};

TEST_F(Its90Sensori, CresconoNelCampo) {
    for (const Riferimento& r : Riferimenti()) {
        SCOPED_TRACE(r.tipo);
        std::vector<double> discese;
        ASSERT_NO_FATAL_FAILURE(Discese(r, 1, discese));
        EXPECT_TRUE(discese.empty()) << "first at " << discese.front() << " °C";
    }
}

TEST(Its90, ValoriNonFiniti) {
    VerificaNonFiniti(Riferimenti());
}

} // namespace
} // namespace velistra::test
