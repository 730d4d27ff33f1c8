// Custom thermocouple functions: range choice, switched-off series, scaling
// of the mV types, the type K exponential term, and the drivers in custom mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/its_custom.h"
#include "engine/linearizzazioni.h"
#include "engine/ricerca.h"
#include "finestra_finta.h"

namespace velistra {
namespace {

using Funzione = double (*)(double);

// Tipo pairs a custom conversion with its sensor and the factor its series are multiplied by. For
// example, W with a coefficient of 0.01 at t = 1 gives 10.
struct Tipo {
    const char* nome;
    Funzione f;
    TipoSensore sensore;
    double scala; // µV per unit of the series
};

constexpr Tipo J{"J", Cst_TcJ, TcJ, 1};
constexpr Tipo B{"B", Cst_TcB, TcB, 1};
constexpr Tipo E{"E", Cst_TcE, TcE, 1};
constexpr Tipo K{"K", Cst_TcK, TcK, 1};
constexpr Tipo N{"N", Cst_TcN, TcN, 1};
// M and the three W types take their series in mV, so their results are multiplied by 1000.
constexpr Tipo M{"M", Cst_TcNi, TcNi, 1000};
constexpr Tipo P{"P", Cst_TcPl2, TcPl2, 1};
constexpr Tipo R{"R", Cst_TcR, TcR, 1};
constexpr Tipo S{"S", Cst_TcS, TcS, 1};
constexpr Tipo T{"T", Cst_TcT, TcT, 1};
constexpr Tipo W{"W", Cst_TcW, TcW, 1000};
constexpr Tipo W3{"W3", Cst_TcW3, TcW3, 1000};
constexpr Tipo W5{"W5", Cst_TcW5, TcW5, 1000};
// L and U are absent because they have no custom function, a fact checked by the last test.
constexpr std::array<Tipo, 13> Tipi{J, B, E, K, N, M, P, R, S, T, W, W3, W5};

// Temperature and the series (1, 2, 3) that covers it.
struct Punto {
    Tipo tipo;
    double t;
    int serie;
};
// Breakpoints go to the series the ITS-90 functions give them.
const std::vector<Punto> Punti{
    {J, -100, 1},   {J, 759.9, 1},  {J, 760, 2},    {J, 1000, 2},   {B, 100, 1},    {B, 630.6, 1},
    {B, 630.7, 2},  {E, -0.001, 1}, {E, 0, 2},      {E, 500, 2},    {K, -1, 1},     {K, 0, 2},
    {K, 1000, 2},   {N, -100, 1},   {N, 0, 2},      {N, 100, 2},    {M, 370.79, 1}, {M, 370.8, 2},
    {P, 746.9, 1},  {P, 747, 2},    {R, 1064.1, 1}, {R, 1064.2, 2}, {R, 1664.4, 2}, {R, 1664.5, 3},
    {R, 1700, 3},   {S, 0, 1},      {S, 1064.2, 2}, {S, 1664.5, 3}, {T, 0, 1},      {T, -100, 1},
    {T, 0.001, 2},  {W, 630.5, 1},  {W, 630.6, 2},  {W3, 783, 1},   {W3, 783.1, 2}, {W5, 630.5, 1},
    {W5, 630.6, 2},
};

class Custom : public test::ConFinestra {
  protected:
    // Every series a constant: series s gives s (in its unit) and is on.
    static void SerieCostanti() {
        // Coefficient 0 of series s becomes s + 1, so each result names the series that produced
        // it.
        for (const Tipo& tipo : Tipi) {
            CoefficientiCST& set = ModificaCST(tipo.sensore);
            for (int s = 0; s < MassimoSerie; ++s) {
                set.serie[s].coefficienti[0] = s + 1;
                // Only series with a nonzero length are switched on, so series a sensor does not
                // have stay off.
                set.serie[s].attiva = set.serie[s].lunghezza > 0;
            }
        }
    }
};

TEST_F(Custom, OgniTemperaturaNellaSuaSerie) {
    SerieCostanti();
    for (const Punto& p : Punti) {
        SCOPED_TRACE(::testing::Message() << p.tipo.nome << " at " << p.t);
        // For example, M at 370.8 °C is in series 2 and gives 2 × 1000 = 2000.
        EXPECT_EQ(p.tipo.f(p.t), p.serie * p.tipo.scala);
    }
}

// Series are switched off one at a time, with SerieCostanti restoring the earlier ones on each
// pass. Only the points of the switched-off series turn FuoriCampo, and none falls through to a
// neighbouring series.
TEST_F(Custom, SerieSpentaDaFuoriCampoSoloNelSuoIntervallo) {
    for (int spenta = 1; spenta <= MassimoSerie; ++spenta) {
        SerieCostanti();
        for (const Tipo& tipo : Tipi)
            ModificaCST(tipo.sensore).serie[spenta - 1].attiva = false;
        for (const Punto& p : Punti) {
            SCOPED_TRACE(::testing::Message()
                         << p.tipo.nome << " at " << p.t << ", series " << spenta << " off");
            EXPECT_EQ(p.tipo.f(p.t), p.serie == spenta ? FuoriCampo : p.serie * p.tipo.scala);
        }
    }
}

// Nothing is switched on here, so every point is FuoriCampo.
TEST_F(Custom, SenzaSetTuttoFuoriCampo) {
    for (const Punto& p : Punti) {
        SCOPED_TRACE(::testing::Message() << p.tipo.nome << " at " << p.t);
        EXPECT_EQ(p.tipo.f(p.t), FuoriCampo);
    }
}

// Series that are on but hold only zeros give 0, not FuoriCampo, so the switch alone decides
// coverage.
TEST_F(Custom, SerieDiZeriAccesaDaZero) {
    for (const Tipo& tipo : Tipi)
        for (SerieCST& serie : ModificaCST(tipo.sensore).serie)
            serie.attiva = true;
    for (const Punto& p : Punti) {
        SCOPED_TRACE(::testing::Message() << p.tipo.nome << " at " << p.t);
        EXPECT_EQ(p.tipo.f(p.t), 0.0);
    }
}

// Each case sets a single coefficient, whose index is the power of t. For example, (−2)^14 = 16384
// for T and 2·(−1)^13 = −2 for E, while M's 1.5 mV becomes 1500.
TEST_F(Custom, PolinomioInPotenzeCrescenti) {
    struct Caso {
        Tipo tipo;
        int serie, indice;
        double coefficiente, t, atteso;
    };
    for (const Caso& c :
         std::initializer_list<Caso>{{J, 1, 1, 0.01, 1, 0.01},  // µV series
                                     {W, 1, 1, 0.01, 1, 10},    // mV series, times 1000
                                     {P, 1, 1, 0.01, 1, 0.01},  // type P series taken in µV
                                     {M, 2, 0, 1.5, 400, 1500}, // mV series, times 1000
                                     {T, 1, 14, 1, -2, 16384},  // the last of fifteen takes part
                                     {E, 1, 13, 2, -1, -2},     // the last of fourteen
                                     {R, 3, 4, 1e-12, 1700, 1e-12 * 1700.0 * 1700 * 1700 * 1700},
                                     {S, 2, 0, 3, 1064.2, 3},  // t^0 is 1
                                     {K, 1, 0, -5, -1e-9, -5}, // just below 0 °C
                                     {T, 2, 0, 4, 400, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.tipo.nome << " series " << c.serie << " index "
                                          << c.indice << " at " << c.t);
        // The sets are cleared before each case so that an earlier case's coefficient does not add
        // to the sum.
        AzzeraCST();
        SerieCST& serie = ModificaCST(c.tipo.sensore).serie[c.serie - 1];
        serie.coefficienti[c.indice] = c.coefficiente;
        serie.attiva = true;
        EXPECT_DOUBLE_EQ(c.tipo.f(c.t), c.atteso);
    }
}

// A sum equal to FuoriCampo in a mV series comes back as FuoriCampo itself, without the 1000
// factor.
TEST_F(Custom, SommaUgualeAFuoriCampoNonScalata) {
    CoefficientiCST& set = ModificaCST(TcW);
    set.serie[0].coefficienti[0] = FuoriCampo;
    set.serie[0].attiva = true;
    EXPECT_EQ(Cst_TcW(0), FuoriCampo);
}

// 1e300·(−1e30)^14 overflows for T. For K, with K01 at 1, the exponential at 1000 °C, far from the
// centre, overflows. Both non-finite results must become FuoriCampo.
TEST_F(Custom, RisultatoNonFinitoFuoriCampo) {
    CoefficientiCST& t = ModificaCST(TcT);
    t.serie[0].coefficienti[14] = 1e300;
    t.serie[0].attiva = true;
    EXPECT_EQ(Cst_TcT(-1e30), FuoriCampo);
    CoefficientiCST& k = ModificaCST(TcK);
    k.serie[1].attiva = true;
    k.k00 = 1;
    k.k01 = 1;
    EXPECT_EQ(Cst_TcK(1000), FuoriCampo);
}

// IEC 60584-1 type K, entered as a custom set.
void SetKIec60584() {
    // Series 1 holds the eleven coefficients below 0 °C and series 2 the ten above. K00 and K01
    // are the amplitude and exponent of the exponential term.
    CoefficientiCST& k = ModificaCST(TcK);
    constexpr std::array<double, 11> sotto{0.0,
                                           3.9450128025e1,
                                           2.3622373598e-2,
                                           -3.2858906784e-4,
                                           -4.9904828777e-6,
                                           -6.7509059173e-8,
                                           -5.7410327428e-10,
                                           -3.1088872894e-12,
                                           -1.0451609365e-14,
                                           -1.9889266878e-17,
                                           -1.6322697486e-20};
    constexpr std::array<double, 10> sopra{-1.7600413686e1,  3.8921204975e1,    1.8558770032e-2,
                                           -9.9457592874e-5, 3.1840945719e-7,   -5.6072844889e-10,
                                           5.6075059059e-13, -3.2020720003e-16, 9.7151147152e-20,
                                           -1.2104721275e-23};
    std::copy(sotto.begin(), sotto.end(), k.serie[0].coefficienti.begin());
    std::copy(sopra.begin(), sopra.end(), k.serie[1].coefficienti.begin());
    k.k00 = 1.185976e2;
    k.k01 = -1.183432e-4;
    k.serie[0].attiva = k.serie[1].attiva = true;
}

TEST_F(Custom, TipoKConTermineEsponenzialeRiproduceLaTabella) {
    SetKIec60584();
    // Table values of IEC 60584-1 in µV, to the table's 1 µV.
    for (auto [t, e] : std::initializer_list<std::pair<double, double>>{{-270, -6458},
                                                                        {-200, -5891},
                                                                        {-100, -3554},
                                                                        {100, 4096},
                                                                        {500, 20644},
                                                                        {1000, 41276},
                                                                        {1372, 54886}}) {
        SCOPED_TRACE(t);
        // The tolerance is half the table's 1 µV step.
        EXPECT_NEAR(Cst_TcK(t), e, 0.5);
    }
}

// The exponential term applies only from 0 °C up: at −1 °C the result is 0 although K00 is 125.
// With K01 negative the term still equals K00 exactly at the centre.
TEST_F(Custom, TipoKTermineEsponenzialeSoloSopraZero) {
    CoefficientiCST& k = ModificaCST(TcK);
    k.serie[0].attiva = k.serie[1].attiva = true;
    k.k00 = 125;
    k.k01 = 0; // exp(0): the term is the amplitude itself
    EXPECT_EQ(Cst_TcK(-1), 0.0);
    EXPECT_EQ(Cst_TcK(0), 125.0);
    EXPECT_EQ(Cst_TcK(500), 125.0);
    k.k01 = -1e-4;
    EXPECT_EQ(Cst_TcK(126.9686), 125.0); // the centre of the Gaussian
    k.k00 = 0;
    EXPECT_EQ(Cst_TcK(300), 0.0);
}

// For example, at 1000 °C the result is exactly 7 + 40·1000 = 40007, although exp(1·(1000 −
// 126.9686)²) is infinite.
TEST_F(Custom, TipoKSenzaAmpiezzaEUnaSerieSemplice) {
    // With "K00" at 0 the factor plays no part, even one whose exponential
    // overflows far from the centre.
    CoefficientiCST& k = ModificaCST(TcK);
    k.serie[1].attiva = true;
    k.serie[1].coefficienti[0] = 7;
    k.serie[1].coefficienti[1] = 40;
    k.k00 = 0;
    k.k01 = 1;
    for (double t : {0.0, 126.9686, 1000.0, 1370.0}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Cst_TcK(t), 7 + 40 * t);
    }
}

// The drivers with the custom sets in force.

TEST_F(Custom, CalcoloDalDisplayTipoK) {
    // Entering 100 °C on the display gives 4.096 mV, and the reverse search must land within 0.01
    // °C of 100.
    SetKIec60584();
    Seleziona(TcK, 1, true);
    finestra.display = "100";
    EXPECT_NEAR(CalcolaSegnale(), 4.096, 0.0005);
    finestra.display = "4.096";
    EXPECT_NEAR(CalcolaTemperatura(), 100, 0.01);
}

// The same temperature is entered as 100 with unit 0 and as 212 with unit 1. Both fall in series
// 2, which is switched off.
TEST_F(Custom, CalcoloDalDisplayTipoKSerieDueSpenta) {
    SetKIec60584();
    ModificaCST(TcK).serie[1].attiva = false;
    Seleziona(TcK, 1, true);
    struct Caso {
        int unita;
        const char* gradi;
    };
    for (const Caso& c : {Caso{0, "100"}, Caso{1, "212"}}) {
        SCOPED_TRACE(c.gradi);
        Calcolatore.UnitaGradi = c.unita;
        finestra.display = c.gradi;
        EXPECT_EQ(CalcolaSegnale(), FuoriCampo);
        // The search starts at 0 °C, which series 2 covers: no temperature
        // for any voltage, below 0 °C too.
        for (const char* mv : {"4.096", "0", "-3.554"}) {
            SCOPED_TRACE(mv);
            finestra.display = mv;
            EXPECT_EQ(CalcolaTemperatura(), FuoriCampo);
        }
    }
    // Series 1 alone still gives its voltages.
    Calcolatore.UnitaGradi = velistra::UnitaCelsius;
    finestra.display = "-100";
    EXPECT_NEAR(CalcolaSegnale(), -3.554, 0.0005);
}

// Cst_Tc takes no sensor, so its result follows the selection just made. For L and U it stays
// FuoriCampo even with every other set filled with constants.
TEST_F(Custom, TipiSenzaFunzioneCustom) {
    SerieCostanti();
    for (int sensore : {TcL, TcU}) {
        SCOPED_TRACE(Catalogo[sensore].codice);
        Seleziona(sensore, 1, true);
        EXPECT_EQ(Cst_Tc(100), FuoriCampo);
        finestra.display = "100";
        EXPECT_EQ(CalcolaSegnale(), FuoriCampo);
    }
}

} // namespace
} // namespace velistra
