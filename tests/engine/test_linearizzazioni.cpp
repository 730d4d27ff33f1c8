#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/limiti.h"
#include "engine/linearizzazioni.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

class CalcoloDalDisplay : public ConFinestra {
  protected:
    double Temperatura(const std::string& display) {
        finestra.display = display;
        return CalcolaTemperatura();
    }
    double Segnale(const std::string& display) {
        finestra.display = display;
        return CalcolaSegnale();
    }
};

TEST_F(CalcoloDalDisplay, TipoTaZeroGradi) {
    Seleziona(TcT);
    EXPECT_EQ(Temperatura("0"), 0.0);
    EXPECT_EQ(Segnale("0"), 0.0);
}

TEST_F(CalcoloDalDisplay, InFahrenheit) {
    Seleziona(TcT);
    Calcolatore.UnitaGradi = velistra::UnitaFahrenheit;
    EXPECT_EQ(Segnale("32"), 0.0);
    EXPECT_EQ(Temperatura("0"), 32.0);
    Seleziona(TcK);
    EXPECT_DOUBLE_EQ(Segnale("212"), 4.09623);
    EXPECT_DOUBLE_EQ(Temperatura("4.09623"), 212.0);
}

TEST_F(CalcoloDalDisplay, GiuntoFreddo) {
    Seleziona(TcT);
    Calcolatore.GiuntoFreddoMv = 1.5;
    EXPECT_EQ(Segnale("0"), -1.5);
    EXPECT_EQ(Temperatura("-1.5"), 0.0);
}

TEST_F(CalcoloDalDisplay, ArrotondaAllaPrecisione) {
    Seleziona(TcK);
    EXPECT_DOUBLE_EQ(Segnale("100"), 4.09623); // 4096.230 µV to 6 places of mV
    EXPECT_DOUBLE_EQ(Temperatura("20.644"), 499.993);
    ImpostaPrecisione(true);
    EXPECT_DOUBLE_EQ(Segnale("100"), 4.096230219); // 9 places
    EXPECT_DOUBLE_EQ(Temperatura("20.644"), 499.993282);
}

TEST_F(CalcoloDalDisplay, KaZeroMillivoltSiLeggeZeroSenzaSegno) {
    Seleziona(TcK);
    const double t = Temperatura("0");
    EXPECT_EQ(FormattaNumero(t, Calcolatore.FormatoGradi), "0.0");
}

// L and U have no ITS-90 function and no custom set; with no sensor there is
// nothing to convert.
struct CasoSenzaFunzione {
    const char* nome;
    int sensore;
    int standard;
    bool cst;
};

void PrintTo(const CasoSenzaFunzione& c, std::ostream* os) {
    *os << c.nome;
}

class SenzaFunzione : public CalcoloDalDisplay,
                      public ::testing::WithParamInterface<CasoSenzaFunzione> {};

TEST_P(SenzaFunzione, DaFuoriCampo) {
    const CasoSenzaFunzione& c = GetParam();
    Seleziona(c.sensore, c.standard, c.cst);
    EXPECT_EQ(Segnale("100"), FuoriCampo);
    EXPECT_EQ(Temperatura("5"), FuoriCampo);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SenzaFunzione,
                         ::testing::Values(CasoSenzaFunzione{"L_its90", TcL, 1, false},
                                           CasoSenzaFunzione{"U_its90", TcU, 1, false},
                                           CasoSenzaFunzione{"L_cst", TcL, 1, true},
                                           CasoSenzaFunzione{"U_cst", TcU, 1, true},
                                           CasoSenzaFunzione{"nessun_sensore", -1, 1, false}),
                         NomeRiga);

TEST_F(CalcoloDalDisplay, FuoriCampoNonVieneConvertitoNeArrotondato) {
    Seleziona(TcL, 1);
    Calcolatore.UnitaGradi = velistra::UnitaFahrenheit;
    Calcolatore.GiuntoFreddoMv = 2;
    EXPECT_EQ(Segnale("100"), FuoriCampo);
    EXPECT_EQ(Temperatura("5"), FuoriCampo);
}

TEST_F(CalcoloDalDisplay, UnTestoCheNessunDoublePuoContenereDaFuoriCampo) {
    Seleziona(TcK);
    const std::string enorme(400, '9');
    EXPECT_EQ(Segnale(enorme), FuoriCampo);
    EXPECT_EQ(Temperatura(enorme), FuoriCampo);
    EXPECT_EQ(Temperatura("-" + enorme), FuoriCampo);
}

TEST_F(CalcoloDalDisplay, UnEsponenteDiTroppeCifreDaFuoriCampo) {
    // Read as an overflow, not as 0 °C or 0 mV.
    Seleziona(TcT);
    const std::string enorme = "1e" + std::string(25, '9');
    EXPECT_EQ(Segnale(enorme), FuoriCampo);
    EXPECT_EQ(Temperatura(enorme), FuoriCampo);
}

TEST_F(CalcoloDalDisplay, UnTestoNonNumericoSiConverteComeZero) {
    Seleziona(TcT);
    EXPECT_EQ(Segnale("Errore"), 0.0);
    EXPECT_EQ(Temperatura("Errore"), 0.0);
}

// The cores take the number itself: no display text, so also the values no
// text reads as (NaN), and a resistance thermometer ignores the cold junction.
struct CasoNucleo {
    const char* nome;
    int sensore;
    int standard;
    int unita;
    double giunto; // cold-junction voltage, mV
    double (*nucleo)(double);
    double ingresso;
    double atteso;
};

void PrintTo(const CasoNucleo& c, std::ostream* os) {
    *os << c.nome;
}

class Nucleo : public ConFinestra, public ::testing::WithParamInterface<CasoNucleo> {};

TEST_P(Nucleo, ValoreDentroValoreFuori) {
    const CasoNucleo& c = GetParam();
    Seleziona(c.sensore, c.standard);
    Calcolatore.UnitaGradi = c.unita;
    Calcolatore.GiuntoFreddoMv = c.giunto;
    finestra.display = "123"; // never read
    EXPECT_DOUBLE_EQ(c.nucleo(c.ingresso), c.atteso);
}

// T: signal to temperature, S: temperature to signal; C: °C, F: °F.
constexpr auto T = TemperaturaDaSegnale;
constexpr auto S = SegnaleDaTemperatura;
constexpr int C = UnitaCelsius;
constexpr int F = UnitaFahrenheit;

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Nucleo,
    ::testing::Values(
        CasoNucleo{"K_100C_in_mV", TcK, 1, C, 0, S, 100, 4.09623},
        CasoNucleo{"K_212F_in_mV", TcK, 1, F, 0, S, 212, 4.09623},
        CasoNucleo{"K_mV_in_C", TcK, 1, C, 0, T, 4.09623, 100},
        CasoNucleo{"K_mV_in_F", TcK, 1, F, 0, T, 4.09623, 212},
        CasoNucleo{"T_0C_con_giunto", TcT, 1, C, 1.5, S, 0, -1.5},
        CasoNucleo{"T_mV_con_giunto", TcT, 1, C, 1.5, T, -1.5, 0},
        CasoNucleo{"Pt100_ohm_ignora_il_giunto", Pt100, 1, C, 1.5, T, 100, 0},
        CasoNucleo{"Pt100_0C_ignora_il_giunto", Pt100, 1, C, 1.5, S, 0, 100},
        CasoNucleo{"nessun_sensore_segnale", NessunSensore, 1, C, 0, S, 0, FuoriCampo},
        CasoNucleo{"nessun_sensore_temperatura", NessunSensore, 1, C, 0, T, 0, FuoriCampo},
        CasoNucleo{"L_its90_fuori_campo", TcL, 1, C, 0, S, 100, FuoriCampo},
        CasoNucleo{"nan_segnale", TcK, 1, C, 0, S, NAN, FuoriCampo},
        CasoNucleo{"nan_temperatura", TcK, 1, C, 0, T, NAN, FuoriCampo},
        CasoNucleo{"infinito_segnale", TcK, 1, F, 0, S, INFINITY, FuoriCampo},
        CasoNucleo{"infinito_temperatura", Pt100, 1, C, 0, T, -INFINITY, FuoriCampo}),
    NomeRiga);

// The stated lower signal limits of E, N and T lie a hair below the signal
// their polynomials give at -270 °C, the lowest they reach (E: -9.83496 mV
// against E(-270 °C) = -9.834951 mV). A user who types the limit that the
// range message states gets the end of the range, at both precisions and in
// both units; one digit further out the range check refuses the value and
// the driver has no temperature for it.
struct CasoLimiteDichiarato {
    const char* nome;
    int sensore;
    int standard;
    double limite; // mV, as stated
    double oltre;  // one unit of the last digit beyond it
};

void PrintTo(const CasoLimiteDichiarato& c, std::ostream* os) {
    *os << c.nome;
}

constexpr CasoLimiteDichiarato LimitiOltreLaFunzione[] = {
    {"E_its90", TcE, StandardIts90, -9.83496, -9.83497},
    {"N_its90", TcN, StandardIts90, -4.34514, -4.34515},
    {"T_its90", TcT, StandardIts90, -6.25751, -6.25752},
    {"E_ipts68", TcE, StandardIpts68, -9.83503, -9.83504},
    {"T_ipts68", TcT, StandardIpts68, -6.25759, -6.25760},
};

struct Resa {
    const char* nome;
    bool aumentata; // precision: temperatures to 6 places, else 3
    int unita;
    double atteso; // -270 °C in the unit
};

void PrintTo(const Resa& r, std::ostream* os) {
    *os << r.nome;
}

constexpr Resa Rese[] = {
    {"C_3_cifre", false, UnitaCelsius, -270},
    {"C_6_cifre", true, UnitaCelsius, -270},
    {"F_3_cifre", false, UnitaFahrenheit, -454},
    {"F_6_cifre", true, UnitaFahrenheit, -454},
};

class LimiteDichiarato
    : public ConFinestra,
      public ::testing::WithParamInterface<std::tuple<CasoLimiteDichiarato, Resa>> {};

TEST_P(LimiteDichiarato, DaLEstremoDelCampo) {
    const auto& [c, resa] = GetParam();
    Seleziona(c.sensore, c.standard);
    ImpostaPrecisione(resa.aumentata);
    Calcolatore.UnitaGradi = resa.unita;
    const EsitoLimiti campo = ControllaLimiti(c.limite, LimiteSegnale);
    ASSERT_TRUE(campo.ammesso);
    EXPECT_EQ(campo.minimo, c.limite);
    EXPECT_EQ(TemperaturaDaSegnale(c.limite), resa.atteso);
}

TEST_P(LimiteDichiarato, UnaCifraOltreResta_FuoriCampo) {
    const auto& [c, resa] = GetParam();
    Seleziona(c.sensore, c.standard);
    ImpostaPrecisione(resa.aumentata);
    Calcolatore.UnitaGradi = resa.unita;
    const EsitoLimiti campo = ControllaLimiti(c.oltre, LimiteSegnale);
    EXPECT_FALSE(campo.ammesso);
    EXPECT_EQ(campo.minimo, c.limite);
    EXPECT_EQ(TemperaturaDaSegnale(c.oltre), FuoriCampo);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, LimiteDichiarato,
                         ::testing::Combine(::testing::ValuesIn(LimitiOltreLaFunzione),
                                            ::testing::ValuesIn(Rese)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) + "_" +
                                    std::get<1>(info.param).nome;
                         });

// The same limit with a cold-junction voltage: the range check applies to
// the number as typed, the end of the range to the measuring junction.
TEST_F(CalcoloDalDisplay, IlGiuntoFreddoSpostaLEstremo) {
    Seleziona(TcE);
    Calcolatore.GiuntoFreddoMv = 0.00001;
    EXPECT_EQ(Temperatura("-9.83497"), -270.0); // the measuring junction at -9.83496 mV
    EXPECT_EQ(Temperatura("-9.83496"), -269.999);
    Calcolatore.GiuntoFreddoMv = -0.00001;
    EXPECT_EQ(Temperatura("-9.83496"), FuoriCampo); // the junction at -9.83497 mV
}

// The rule follows the function in force, not the standard: a custom E set
// holding the ITS-90 reference function (IEC 60584-1, µV) gives -270 °C for
// the ITS-90 limit, which the custom sets use.
TEST_F(CalcoloDalDisplay, ConUnInsiemePersonaleIlLimiteDaLEstremo) {
    constexpr std::array<double, 14> sotto{0.0,
                                           58.665508708,
                                           0.045410977124,
                                           -0.00077998048686,
                                           -2.5800160843e-5,
                                           -5.9452583057e-7,
                                           -9.3214058667e-9,
                                           -1.0287605534e-10,
                                           -8.0370123621e-13,
                                           -4.3979497391e-15,
                                           -1.6414776355e-17,
                                           -3.9673619516e-20,
                                           -5.5827328721e-23,
                                           -3.4657842013e-26};
    constexpr std::array<double, 11> sopra{0.0,
                                           58.66550871,
                                           0.045032275582,
                                           2.8908407212e-5,
                                           -3.3056896652e-7,
                                           6.502440327e-10,
                                           -1.9197495504e-13,
                                           -1.2536600497e-15,
                                           2.1489217569e-18,
                                           -1.4388041782e-21,
                                           3.5960899481e-25};
    CoefficientiCST& e = ModificaCST(TcE);
    std::copy(sotto.begin(), sotto.end(), e.serie[0].coefficienti.begin());
    std::copy(sopra.begin(), sopra.end(), e.serie[1].coefficienti.begin());
    e.serie[0].attiva = e.serie[1].attiva = true;
    Seleziona(TcE, StandardIts90, true);
    EXPECT_EQ(Temperatura("-9.83496"), -270.0);
    EXPECT_EQ(Temperatura("-9.83497"), FuoriCampo);
    // With the series below 0 °C switched off nothing answers.
    e.serie[0].attiva = false;
    EXPECT_EQ(Temperatura("-9.83496"), FuoriCampo);
}

// Every stated signal limit of a thermocouple or resistance thermometer, in
// °C to three places. Where the limit is the signal at the end of the
// temperature range written to its digits, it gives that end within the
// display's rounding (K's polynomial reaches its limit at -270.0028 °C).
// Limits written to two or one decimals (M, P, L, U and the tungsten types,
// the PT100 upper limit, Ni100 under IPTS-68 at -60 and 180 °C) give the
// temperature that the function has for them.
struct CasoOgniLimite {
    const char* nome;
    int sensore;
    int standard;
    bool massimo; // the upper limit, else the lower
    double atteso;
};

void PrintTo(const CasoOgniLimite& c, std::ostream* os) {
    *os << c.nome;
}

class OgniLimiteDiSegnale : public ConFinestra,
                            public ::testing::WithParamInterface<CasoOgniLimite> {};

TEST_P(OgniLimiteDiSegnale, SiConverte) {
    const CasoOgniLimite& c = GetParam();
    Seleziona(c.sensore, c.standard);
    const EsitoLimiti campo = ControllaLimiti(0, LimiteSegnale);
    const double limite = c.massimo ? campo.massimo : campo.minimo;
    ASSERT_TRUE(VerificaLimiti(limite, LimiteSegnale));
    EXPECT_DOUBLE_EQ(TemperaturaDaSegnale(limite), c.atteso) << "limit " << limite;
}

constexpr int I68 = StandardIpts68;
constexpr int I90 = StandardIts90;
constexpr bool Min = false;
constexpr bool Max = true;

INSTANTIATE_TEST_SUITE_P(Tabelle, OgniLimiteDiSegnale,
                         ::testing::Values(
                             // IPTS-68
                             CasoOgniLimite{"B_ipts68_min", TcB, I68, Min, 49.994},
                             CasoOgniLimite{"B_ipts68_max", TcB, I68, Max, 1820},
                             CasoOgniLimite{"E_ipts68_min", TcE, I68, Min, -270},
                             CasoOgniLimite{"E_ipts68_max", TcE, I68, Max, 1000},
                             CasoOgniLimite{"J_ipts68_min", TcJ, I68, Min, -210},
                             CasoOgniLimite{"J_ipts68_max", TcJ, I68, Max, 1200},
                             CasoOgniLimite{"K_ipts68_min", TcK, I68, Min, -270.005},
                             CasoOgniLimite{"K_ipts68_max", TcK, I68, Max, 1370},
                             CasoOgniLimite{"L_ipts68_min", TcL, I68, Min, -210.111},
                             CasoOgniLimite{"L_ipts68_max", TcL, I68, Max, 1199.782},
                             CasoOgniLimite{"N_ipts68_min", TcN, I68, Min, -270},
                             CasoOgniLimite{"N_ipts68_max", TcN, I68, Max, 1410},
                             CasoOgniLimite{"M_ipts68_min", TcNi, I68, Min, -50.274},
                             CasoOgniLimite{"M_ipts68_max", TcNi, I68, Max, 1409.996},
                             CasoOgniLimite{"P_ipts68_min", TcPl2, I68, Min, -100.257},
                             CasoOgniLimite{"P_ipts68_max", TcPl2, I68, Max, 1399.741},
                             CasoOgniLimite{"R_ipts68_min", TcR, I68, Min, -50.001},
                             CasoOgniLimite{"R_ipts68_max", TcR, I68, Max, 1768},
                             CasoOgniLimite{"S_ipts68_min", TcS, I68, Min, -50},
                             CasoOgniLimite{"S_ipts68_max", TcS, I68, Max, 1767.999},
                             CasoOgniLimite{"T_ipts68_min", TcT, I68, Min, -270},
                             CasoOgniLimite{"T_ipts68_max", TcT, I68, Max, 400},
                             CasoOgniLimite{"U_ipts68_min", TcU, I68, Min, -270.01},
                             CasoOgniLimite{"U_ipts68_max", TcU, I68, Max, 399.839},
                             CasoOgniLimite{"G_ipts68_min", TcW, I68, Min, -9.495},
                             CasoOgniLimite{"G_ipts68_max", TcW, I68, Max, 2315.202},
                             CasoOgniLimite{"D_ipts68_min", TcW3, I68, Min, -10.7},
                             CasoOgniLimite{"D_ipts68_max", TcW3, I68, Max, 2314.97},
                             CasoOgniLimite{"C_ipts68_min", TcW5, I68, Min, -10.56},
                             CasoOgniLimite{"C_ipts68_max", TcW5, I68, Max, 2314.858},
                             CasoOgniLimite{"Pt100_ipts68_min", Pt100, I68, Min, -199.938},
                             CasoOgniLimite{"Pt100_ipts68_max", Pt100, I68, Max, 852.525},
                             CasoOgniLimite{"Pt1000_ipts68_min", Pt1000, I68, Min, -200},
                             CasoOgniLimite{"Pt1000_ipts68_max", Pt1000, I68, Max, 849.998},
                             CasoOgniLimite{"Ni100_ipts68_min", Ni100, I68, Min, -60.001},
                             CasoOgniLimite{"Ni100_ipts68_max", Ni100, I68, Max, 180.001},
                             // ITS-90
                             CasoOgniLimite{"B_its90_min", TcB, I90, Min, 49.975},
                             CasoOgniLimite{"B_its90_max", TcB, I90, Max, 1819.999},
                             CasoOgniLimite{"E_its90_min", TcE, I90, Min, -270},
                             CasoOgniLimite{"E_its90_max", TcE, I90, Max, 1000},
                             CasoOgniLimite{"J_its90_min", TcJ, I90, Min, -210},
                             CasoOgniLimite{"J_its90_max", TcJ, I90, Max, 1200},
                             CasoOgniLimite{"K_its90_min", TcK, I90, Min, -270.003},
                             CasoOgniLimite{"K_its90_max", TcK, I90, Max, 1370},
                             CasoOgniLimite{"N_its90_min", TcN, I90, Min, -270},
                             CasoOgniLimite{"N_its90_max", TcN, I90, Max, 1410},
                             CasoOgniLimite{"M_its90_min", TcNi, I90, Min, -50.26},
                             CasoOgniLimite{"M_its90_max", TcNi, I90, Max, 1409.936},
                             CasoOgniLimite{"P_its90_min", TcPl2, I90, Min, -100.285},
                             CasoOgniLimite{"P_its90_max", TcPl2, I90, Max, 1399.721},
                             CasoOgniLimite{"R_its90_min", TcR, I90, Min, -50.001},
                             CasoOgniLimite{"R_its90_max", TcR, I90, Max, 1767.999},
                             CasoOgniLimite{"S_its90_min", TcS, I90, Min, -50.001},
                             CasoOgniLimite{"S_its90_max", TcS, I90, Max, 1768},
                             CasoOgniLimite{"T_its90_min", TcT, I90, Min, -270},
                             CasoOgniLimite{"T_its90_max", TcT, I90, Max, 400},
                             CasoOgniLimite{"G_its90_min", TcW, I90, Min, -9.281},
                             CasoOgniLimite{"G_its90_max", TcW, I90, Max, 2314.348},
                             CasoOgniLimite{"D_its90_min", TcW3, I90, Min, -10.665},
                             CasoOgniLimite{"D_its90_max", TcW3, I90, Max, 2314.109},
                             CasoOgniLimite{"C_its90_min", TcW5, I90, Min, -10.543},
                             CasoOgniLimite{"C_its90_max", TcW5, I90, Max, 2313.926},
                             CasoOgniLimite{"Pt100_its90_min", Pt100, I90, Min, -200},
                             CasoOgniLimite{"Pt100_its90_max", Pt100, I90, Max, 851.774},
                             CasoOgniLimite{"Pt1000_its90_min", Pt1000, I90, Min, -200},
                             CasoOgniLimite{"Pt1000_its90_max", Pt1000, I90, Max, 850},
                             CasoOgniLimite{"Ni100_its90_min", Ni100, I90, Min, -100.001},
                             CasoOgniLimite{"Ni100_its90_max", Ni100, I90, Max, 200}),
                         NomeRiga);

// A thermistor's signal range, 0 to 900000 Ohm, is not the image of its
// temperatures: 900000 Ohm converts, 0 Ohm has no temperature (both
// thermistor equations answer only a resistance above 0).
class LimitiDeiTermistori : public ConIni {};

TEST_F(LimitiDeiTermistori, NovecentomilaOhmSiConvertonoZeroNo) {
    Metti("[NTC]\r\nR0=10000\r\nB=3435\r\n[KTY]\r\nR0=2000\r\na=7.88E-3\r\nb=1.937E-5\r\n");
    for (int standard : {I68, I90}) {
        SCOPED_TRACE(standard);
        Seleziona(Ntc, standard);
        EXPECT_TRUE(VerificaLimiti(900000, LimiteSegnale));
        EXPECT_DOUBLE_EQ(TemperaturaDaSegnale(900000), -58.742);
        EXPECT_TRUE(VerificaLimiti(0, LimiteSegnale));
        EXPECT_EQ(TemperaturaDaSegnale(0), FuoriCampo);
        Seleziona(Kty, standard);
        EXPECT_DOUBLE_EQ(TemperaturaDaSegnale(900000), 4640.467);
        EXPECT_EQ(TemperaturaDaSegnale(0), FuoriCampo);
    }
}

// Every stated temperature limit, in °C and in °F, converts to a signal:
// every sensor under both standards, the thermistors with typical
// parameters (10 kOhm NTC with B 3435 K, 2 kOhm KTY).
TEST_F(LimitiDeiTermistori, OgniLimiteDiTemperaturaDaUnSegnale) {
    Metti("[NTC]\r\nR0=10000\r\nB=3435\r\n[KTY]\r\nR0=2000\r\na=7.88E-3\r\nb=1.937E-5\r\n");
    for (int standard : {I68, I90})
        for (int sensore = 0; sensore < NumeroSensori; ++sensore) {
            // L and U have no ITS-90 function at all.
            if (standard == I90 && (sensore == TcL || sensore == TcU)) continue;
            for (int unita : {UnitaCelsius, UnitaFahrenheit}) {
                Seleziona(sensore, standard);
                Calcolatore.UnitaGradi = unita;
                const EsitoLimiti campo =
                    ControllaLimiti(0, unita == UnitaCelsius ? LimiteGradiC : LimiteGradiF);
                for (double limite : {campo.minimo, campo.massimo}) {
                    SCOPED_TRACE(std::string(Catalogo[sensore].codice) + " standard " +
                                 std::to_string(standard) + " unit " + std::to_string(unita) +
                                 " at " + std::to_string(limite));
                    EXPECT_TRUE(VerificaLimiti(limite, unita == UnitaCelsius ? LimiteGradiC
                                                                             : LimiteGradiF));
                    EXPECT_NE(SegnaleDaTemperatura(limite), FuoriCampo);
                }
            }
        }
}

// A few of them written out (IEC 60584-1 for E and R; the beta equation).
struct CasoLimiteDiTemperatura {
    const char* nome;
    int sensore;
    int standard;
    int unita;
    double temperatura;
    double atteso; // mV or Ohm
};

void PrintTo(const CasoLimiteDiTemperatura& c, std::ostream* os) {
    *os << c.nome;
}

class LimiteDiTemperatura : public ConIni,
                            public ::testing::WithParamInterface<CasoLimiteDiTemperatura> {};

TEST_P(LimiteDiTemperatura, DaIlSegnale) {
    const CasoLimiteDiTemperatura& c = GetParam();
    Metti("[NTC]\r\nR0=10000\r\nB=3435\r\n");
    Seleziona(c.sensore, c.standard);
    Calcolatore.UnitaGradi = c.unita;
    ASSERT_TRUE(VerificaLimiti(c.temperatura, c.unita == C ? LimiteGradiC : LimiteGradiF));
    EXPECT_DOUBLE_EQ(SegnaleDaTemperatura(c.temperatura), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, LimiteDiTemperatura,
    ::testing::Values(CasoLimiteDiTemperatura{"E_its90_meno270C", TcE, I90, C, -270, -9.834951},
                      CasoLimiteDiTemperatura{"E_its90_meno454F", TcE, I90, F, -454, -9.834951},
                      CasoLimiteDiTemperatura{"T_its90_400C", TcT, I90, C, 400, 20.87197},
                      CasoLimiteDiTemperatura{"R_its90_3214F", TcR, I90, F, 3214, 21.098752},
                      CasoLimiteDiTemperatura{"Pt100_its90_850C", Pt100, I90, C, 850, 390.481},
                      CasoLimiteDiTemperatura{"Ntc_meno100C", Ntc, I90, C, -100, 40938619.535},
                      CasoLimiteDiTemperatura{"Ntc_932F", Ntc, I68, F, 932, 8.433}),
    NomeRiga);

// NTC without parameters in the settings file.
class CalcoloDalDisplaySenzaParametri : public ConIni {};

TEST_F(CalcoloDalDisplaySenzaParametri, NtcSenzaParametriDaFuoriCampo) {
    Seleziona(Ntc);
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        Calcolatore.UnitaGradi = unita;
        finestra.display = "25";
        EXPECT_EQ(CalcolaSegnale(), FuoriCampo);
        finestra.display = "10000";
        EXPECT_EQ(CalcolaTemperatura(), FuoriCampo);
    }
}

} // namespace
} // namespace velistra::test
