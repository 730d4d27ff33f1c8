#include <gtest/gtest.h>

#include <cmath>

#include "engine/catalogo.h"
#include "engine/its90.h"
#include "engine/ricerca.h"
#include "engine/termoresistenze.h"
#include "finestra_finta.h"

namespace velistra::test {
namespace {

using Ricerca = ConFinestra;

TEST_F(Ricerca, UnObiettivoUgualeAlValoreAZeroGradiDaEsattamenteZero) {
    Seleziona(TcT);
    EXPECT_EQ(Its90_TcInversa(0), 0.0);
    EXPECT_EQ(ValutazioniUltimaRicerca(), 1);
    Seleziona(Pt100);
    EXPECT_EQ(Its90_PtInversa(100, 100), 0.0);
    EXPECT_EQ(Ipts68_PtInversa(100, 100), 0.0);
    EXPECT_EQ(Ipts68_PtInversa(1000, 1000), 0.0);
}

TEST_F(Ricerca, KaZeroMicrovoltCadeAppenaSottoZero) {
    // The ITS-90 function of K is not exactly 0 at 0 °C.
    Seleziona(TcK);
    const double t = Its90_TcInversa(0);
    EXPECT_LT(t, 0.0);
    EXPECT_GT(t, -1e-6);
}

TEST_F(Ricerca, DieciPassiDaDieciRaggiungonoCentoGradiEsatti) {
    Seleziona(TcK);
    EXPECT_EQ(Its90_TcInversa(Its90_TcK(100)), 100.0);
    EXPECT_EQ(ValutazioniUltimaRicerca(), 11);
}

TEST_F(Ricerca, RitrovaLaTemperaturaDiOgniTermocoppiaEntroLaTolleranza) {
    const struct {
        int sensore;
        double (*f)(double);
        double t;
    } casi[] = {
        {TcB, Its90_TcB, 50},     {TcB, Its90_TcB, 1820},    {TcE, Its90_TcE, -270},
        {TcJ, Its90_TcJ, 759.95}, {TcK, Its90_TcK, -25.3},   {TcK, Its90_TcK, 1370},
        {TcN, Its90_TcN, -269.5}, {TcNi, Its90_TcNi, 370.8}, {TcPl2, Its90_TcPl2, 1399.99},
        {TcR, Its90_TcR, 1064.2}, {TcS, Its90_TcS, 1768},    {TcT, Its90_TcT, -200.125},
        {TcW, Its90_TcW, 2315},   {TcW3, Its90_TcW3, -10},   {TcW5, Its90_TcW5, 630.6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(CodiceSensore(c.sensore) + " " + std::to_string(c.t));
        Seleziona(c.sensore);
        const double obiettivo = c.f(c.t);
        const double t = Its90_TcInversa(obiettivo);
        ASSERT_NE(t, FuoriCampo);
        EXPECT_LE(std::fabs(c.f(t) - obiettivo), 1e-7);
        EXPECT_NEAR(t, c.t, 1e-6);
        EXPECT_LE(ValutazioniUltimaRicerca(), 400);
    }
}

TEST_F(Ricerca, UnObiettivoSottoIlValoreAZeroScendeAPassiDiDieci) {
    Seleziona(TcK);
    const double t = Its90_TcInversa(-1000);
    EXPECT_LT(t, -20);
    EXPECT_GT(t, -30);
    EXPECT_LE(std::fabs(Its90_TcK(t) + 1000), 1e-7);
}

TEST_F(Ricerca, SenzaFunzioneNelloStandardDaFuoriCampoSubito) {
    for (int sensore : {TcL, TcU}) {
        Seleziona(sensore);
        EXPECT_EQ(Its90_TcInversa(1000), FuoriCampo);
        EXPECT_EQ(ValutazioniUltimaRicerca(), 1);
        EXPECT_EQ(Cst_TcInversa(1000), FuoriCampo);
    }
    for (int sensore : {int(Pt100), int(Ntc), int(Kty), -1}) {
        Seleziona(sensore);
        EXPECT_EQ(Its90_TcInversa(1000), FuoriCampo);
        EXPECT_EQ(Ipts68_TcInversa(1000), FuoriCampo);
    }
    for (int sensore : {Ntc, Kty}) {
        Seleziona(sensore);
        EXPECT_EQ(Cst_RtdInversa(1000), FuoriCampo);
    }
}

TEST_F(Ricerca, NessunaTemperaturaSottoLoZeroAssoluto) {
    // The N polynomial turns back below -270 °C: its lowest range value has
    // no answer above absolute zero.
    Seleziona(TcN);
    EXPECT_EQ(Its90_TcInversa(-4345.14), FuoriCampo);
    // B below 0 °C rises again: a negative target is never crossed.
    Seleziona(TcB);
    EXPECT_EQ(Its90_TcInversa(-100), FuoriCampo);
    EXPECT_LT(ValutazioniUltimaRicerca(), 40);
}

TEST_F(Ricerca, UnaSondaSottoLoZeroAssolutoCheAttraversaDelimitaSoltanto) {
    // The lower signal limit of K, -6.45774 mV, lies just below K(-270 °C):
    // the walk probes -280 °C, crosses there, and comes back to -270.0028.
    Seleziona(TcK);
    const double t = Its90_TcInversa(-6457.74);
    EXPECT_NEAR(t, -270.0028, 1e-4);
    EXPECT_LE(std::fabs(Its90_TcK(t) + 6457.74), 1e-7);
    // E's lower limit lies below its polynomial's minimum: no temperature.
    Seleziona(TcE);
    EXPECT_EQ(Its90_TcInversa(-9834.96), FuoriCampo);
}

TEST_F(Ricerca, UnaRicercaCheNonAttraversaMaiSiFermaAlLimite) {
    Seleziona(TcK);
    EXPECT_EQ(Its90_TcInversa(1e300), FuoriCampo);
    EXPECT_EQ(ValutazioniUltimaRicerca(), 10000);
}

TEST_F(Ricerca, UnSegnaleNelGradinoFraDuePolinomiDaIlPuntoDiRaccordo) {
    // The two D polynomials do not meet at 783 °C: 13821.6396 to 13821.6895 µV
    // are produced by no temperature. The search ends at the breakpoint.
    Seleziona(TcW3);
    for (double obiettivo : {13821.64, 13821.65, 13821.68}) {
        SCOPED_TRACE(obiettivo);
        const double t = Its90_TcInversa(obiettivo);
        EXPECT_NEAR(t, 783.0, 1e-9);
        EXPECT_LT(ValutazioniUltimaRicerca(), 1000);
    }
}

} // namespace
} // namespace velistra::test
