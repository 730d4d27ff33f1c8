#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/catalogo.h"
#include "engine/ipts68.h"
#include "engine/its90.h"
#include "riferimenti_tc.h"

namespace velistra::test {
namespace {

// Reference values of every function, E rounded to 0.001 µV. L and U give the
// DIN 43710 table values (5.37 mV at 100 °C ...); R and S are visited at both
// sides of their breakpoints and at the centres of their reduced variables.
const std::vector<Riferimento>& Riferimenti() {
    static const std::vector<Riferimento> tabella{
        {"B",
         Ipts68_TcB,
         TcB,
         {{50, 2.272}, {100, 33.182}, {500, 1241.462}, {1000, 4832.638}, {1820, 13813.503}}},
        {"E",
         Ipts68_TcE,
         TcE,
         {{-270, -9835.027},
          {-100, -5236.649},
          {100, 6317.058},
          {500, 36998.973},
          {1000, 76357.518}}},
        {"J",
         Ipts68_TcJ,
         TcJ,
         {{-210, -8095.607},
          {100, 5267.692},
          {759.9, 42915.560},
          {760, 42921.900},
          {1200, 69536.006}}},
        {"K",
         Ipts68_TcK,
         TcK,
         {{-270, -6457.816},
          {-100, -3553.235},
          {0, 0.000},
          {0.001, 0.039},
          {100, 4095.271},
          {500, 20640.172},
          {1370, 54806.903}}},
        {"L",
         Ipts68_TcL,
         TcL,
         {{-210, -8446.704},
          {-100, -4750.000},
          {0, 0.000},
          {100, 5370.000},
          {500, 27850.000},
          {900, 53140.000},
          {1200, 72370.000}}},
        {"N",
         Ipts68_TcN,
         TcN,
         {{-270, -8042.292},
          {-100, -2475.831},
          {0, 0.000},
          {100, 2773.567},
          {1000, 36248.135},
          {1410, 51445.717}}},
        {"M",
         Ipts68_TcNi,
         TcNi,
         {{-50, -1731.158},
          {100, 4089.758},
          {370.8, 16916.229},
          {1000, 49668.664},
          {1410, 74080.213}}},
        {"P",
         Ipts68_TcPl2,
         TcPl2,
         {{-100, -2594.428},
          {100, 3299.336},
          {799.9, 33410.233},
          {800, 33408.591},
          {1000, 41521.459},
          {1400, 55397.851}}},
        {"R",
         Ipts68_TcR,
         TcR,
         {{-50, -226.438},
          {100, 647.230},
          {630, 5924.569},
          {1000, 10503.156},
          {1064, 11358.046},
          {1365, 15540.414},
          {1665, 19738.670},
          {1715, 20416.695},
          {1768, 21108.174}}},
        {"S",
         Ipts68_TcS,
         TcS,
         {{-50, -235.688},
          {100, 645.337},
          {630, 5544.469},
          {1000, 9584.699},
          {1064, 10329.252},
          {1365, 13943.439},
          {1665, 17535.829},
          {1715, 18113.083},
          {1768, 18698.156}}},
        {"T",
         Ipts68_TcT,
         TcT,
         {{-270, -6257.583}, {-100, -3378.243}, {0, 0.000}, {100, 4277.343}, {400, 20869.198}}},
        {"U",
         Ipts68_TcU,
         TcU,
         {{-270, -8679.091},
          {-100, -3399.963},
          {0, 0.000},
          {100, 4250.000},
          {300, 14900.000},
          {400, 21000.000}}},
        {"G", Ipts68_TcW, TcW, {{-5, -5.602}, {0, 0.314}, {1000, 14389.031}, {2315, 38557.479}}},
        {"D",
         Ipts68_TcW3,
         TcW3,
         {{-10, -93.607},
          {100, 1145.095},
          {783, 13822.404},
          {783.5, 13832.615},
          {2315, 39500.286}}},
        {"C",
         Ipts68_TcW5,
         TcW5,
         {{-10, -132.641}, {0, 0.000}, {100, 1451.164}, {1000, 18257.375}, {2315, 37061.298}}},
    };
    return tabella;
}

TEST(Ipts68, ValoriDiRiferimento) {
    VerificaRiferimenti(Riferimenti());
}

// The tungsten / tungsten-26% rhenium set was fitted in degrees Fahrenheit, so
// the Celsius temperature is converted before the polynomial is evaluated.
// Evaluated at the Celsius value it put 2315 °C at about 20 mV, the EMF of
// some 1270 °C. Converted, it follows the ITS-90 function of the same wires as
// closely as the IPTS-68 sets of D and C follow theirs.
TEST(Ipts68, TipoGInFahrenheit) {
    EXPECT_NEAR(Ipts68_TcW(-5), -5.602, 0.0005);
    EXPECT_NEAR(Ipts68_TcW(0), 0.314, 0.0005);
    EXPECT_NEAR(Ipts68_TcW(1000), 14389.031, 0.0005);
    EXPECT_NEAR(Ipts68_TcW(2315), 38557.479, 0.0005);

    const struct {
        const char* tipo;
        FunzioneTc ipts68;
        FunzioneTc its90;
    } coppie[]{{"G", Ipts68_TcW, Its90_TcW},
               {"D", Ipts68_TcW3, Its90_TcW3},
               {"C", Ipts68_TcW5, Its90_TcW5}};
    for (const auto& c : coppie) {
        for (double t = -5; t <= 2315; t += 5) {
            SCOPED_TRACE(testing::Message() << c.tipo << " at " << t << " °C");
            EXPECT_NEAR(c.ipts68(t), c.its90(t), 15.0);
        }
    }
}

// K takes its lower polynomial at 0 °C, so it is exactly 0 there, and gains the
// exponential term just above.
TEST(Ipts68, ZeroGradi) {
    EXPECT_EQ(Ipts68_TcK(0.0), 0.0);
    EXPECT_EQ(Ipts68_TcE(0.0), 0.0);
    EXPECT_EQ(Ipts68_TcT(0.0), 0.0);
    EXPECT_EQ(Ipts68_TcN(0.0), 0.0);
    EXPECT_NEAR(Ipts68_TcK(0.001), 0.039, 0.0005);
}

// No range is enforced: N keeps its 0 to 1300 °C polynomial below 0 °C, U and
// L go on beyond the DIN 43710 tables (−200 °C and 900 °C), B below 0 °C.
TEST(Ipts68, OltreIlCampo) {
    EXPECT_NEAR(Ipts68_TcN(-270), -8042.292, 0.0005);
    EXPECT_NEAR(Ipts68_TcU(-270), -8679.091, 0.0005);
    EXPECT_NEAR(Ipts68_TcL(1200), 72370.000, 0.0005);
    EXPECT_NE(Ipts68_TcB(-100), FuoriCampo);
    EXPECT_NE(Ipts68_TcR(2000), FuoriCampo);
}

TEST(Ipts68, SaltiAiPuntiDiRaccordo) {
    const Salto salti[]{
        {"J", Ipts68_TcJ, 760, false, -0.057, 0.0005},
        {"K", Ipts68_TcK, 0, true, -0.0000000005, 0.00000000005},
        {"M", Ipts68_TcNi, 370.8, false, 0.00038, 0.000005},
        {"P", Ipts68_TcPl2, 800, false, -5.877, 0.0005},
        {"R", Ipts68_TcR, 630, false, -0.0141, 0.00005},
        {"R", Ipts68_TcR, 1064, true, 0.00039, 0.000005},
        {"R", Ipts68_TcR, 1665, true, 0.000043, 0.0000005},
        {"S", Ipts68_TcS, 630, false, -0.0125, 0.00005},
        {"S", Ipts68_TcS, 1064, true, 0.000014, 0.0000005},
        {"S", Ipts68_TcS, 1665, true, -0.00052, 0.000005},
        {"D", Ipts68_TcW3, 783, true, -0.042, 0.0005},
        {"E", Ipts68_TcE, 0, false, 0.0, 1e-12},
        {"T", Ipts68_TcT, 0, true, 0.0, 1e-12},
        {"L", Ipts68_TcL, 0, false, 0.0, 0.0000001},
        {"L", Ipts68_TcL, 500, true, 0.0, 0.0000001},
        {"U", Ipts68_TcU, 0, false, 0.0, 0.0000001},
        {"U", Ipts68_TcU, 300, true, 0.0, 0.0000001},
    };
    VerificaSalti(salti);
}

// Every function rises over its sensor's range but P: at 800 °C it drops by
// 5.877 µV, so the EMFs of that drop belong to two temperatures, one each side
// of 800 °C.
class Ipts68Sensori : public SensoriTc {};

TEST_F(Ipts68Sensori, CresconoNelCampo) {
    for (const Riferimento& r : Riferimenti()) {
        SCOPED_TRACE(r.tipo);
        std::vector<double> discese;
        ASSERT_NO_FATAL_FAILURE(Discese(r, 0, discese));
        if (r.sensore == TcPl2) {
            ASSERT_EQ(discese.size(), 1u);
            EXPECT_DOUBLE_EQ(discese[0], 800.0);
        } else {
            EXPECT_TRUE(discese.empty()) << "first at " << discese.front() << " °C";
        }
    }
}

TEST(Ipts68, DiscesaDelTipoPA800Gradi) {
    EXPECT_NEAR(Ipts68_TcPl2(std::nextafter(800.0, 0.0)), 33414.468, 0.0005);
    EXPECT_NEAR(Ipts68_TcPl2(800), 33408.591, 0.0005);
}

TEST(Ipts68, ValoriNonFiniti) {
    VerificaNonFiniti(Riferimenti());
}

} // namespace
} // namespace velistra::test
