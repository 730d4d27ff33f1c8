#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/catalogo.h"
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

TEST_F(CalcoloDalDisplay, SensoreSenzaFunzioneNelloStatoDaFuoriCampo) {
    for (int standard : {1}) {
        Seleziona(TcL, standard);
        EXPECT_EQ(Segnale("100"), FuoriCampo);
        EXPECT_EQ(Temperatura("5"), FuoriCampo);
        Seleziona(TcU, 1, true);
        EXPECT_EQ(Segnale("100"), FuoriCampo);
        EXPECT_EQ(Temperatura("5"), FuoriCampo);
    }
    Seleziona(-1);
    EXPECT_EQ(Segnale("100"), FuoriCampo);
    EXPECT_EQ(Temperatura("5"), FuoriCampo);
}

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
