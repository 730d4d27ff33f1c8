#include "engine/linearizzazioni.h"

#include <array>
#include <cmath>

#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/ipts68.h"
#include "engine/its90.h"
#include "engine/its_custom.h"
#include "engine/numeri.h"
#include "engine/ricerca.h"
#include "engine/stato.h"
#include "engine/termistori.h"
#include "engine/termoresistenze.h"

namespace velistra {

namespace {

enum class StatoConversione { Ipts68, Its90, Custom };

StatoConversione StatoAttuale() {
    if (Calcolatore.Standard == 0) return StatoConversione::Ipts68;
    return Calcolatore.ModoCST ? StatoConversione::Custom : StatoConversione::Its90;
}

using Funzione = double (*)(double);

// Temperature-to-signal functions of the thermocouples by state; nullptr
// where the state has no function (L and U outside IPTS-68).
struct FunzioniTc {
    Funzione ipts68, its90, custom;
};
constexpr std::array<FunzioniTc, TcW5 + 1> SegnaleTc{{
    {Ipts68_TcB, Its90_TcB, Cst_TcB},
    {Ipts68_TcE, Its90_TcE, Cst_TcE},
    {Ipts68_TcJ, Its90_TcJ, Cst_TcJ},
    {Ipts68_TcK, Its90_TcK, Cst_TcK},
    {Ipts68_TcL, nullptr, nullptr},
    {Ipts68_TcN, Its90_TcN, Cst_TcN},
    {Ipts68_TcNi, Its90_TcNi, Cst_TcNi},
    {Ipts68_TcPl2, Its90_TcPl2, Cst_TcPl2},
    {Ipts68_TcR, Its90_TcR, Cst_TcR},
    {Ipts68_TcS, Its90_TcS, Cst_TcS},
    {Ipts68_TcT, Its90_TcT, Cst_TcT},
    {Ipts68_TcU, nullptr, nullptr},
    {Ipts68_TcW, Its90_TcW, Cst_TcW},
    {Ipts68_TcW3, Its90_TcW3, Cst_TcW3},
    {Ipts68_TcW5, Its90_TcW5, Cst_TcW5},
}};

double R0Platino(int indice) { return indice == Pt1000 ? 1000.0 : 100.0; }

// Signal of the selected sensor at t °C: µV for a thermocouple, Ohm otherwise.
double Segnale(double t) {
    const int i = Calcolatore.IndiceSensore;
    const StatoConversione stato = StatoAttuale();
    if (ETermocoppia(i)) {
        const FunzioniTc& f = SegnaleTc[i];
        const Funzione scelta = stato == StatoConversione::Ipts68  ? f.ipts68
                                : stato == StatoConversione::Its90 ? f.its90
                                                                   : f.custom;
        return scelta ? scelta(t) : FuoriCampo;
    }
    switch (i) {
    case Pt100:
    case Pt1000:
        if (stato == StatoConversione::Ipts68) return Ipts68_Pt(t, R0Platino(i));
        if (stato == StatoConversione::Its90) return Its90_Pt(t, R0Platino(i));
        return Cst_Rtd(t);
    case Ni100: return Cst_Rtd(t);
    case Ntc: return Ntc_Resistenza(t);
    case Kty: return Kty_Resistenza(t);
    default: return FuoriCampo;
    }
}

// Temperature in °C of the selected sensor for a signal (µV or Ohm).
double Temperatura(double y) {
    const int i = Calcolatore.IndiceSensore;
    const StatoConversione stato = StatoAttuale();
    if (ETermocoppia(i)) {
        switch (stato) {
        case StatoConversione::Ipts68: return Ipts68_TcInversa(y);
        case StatoConversione::Its90: return Its90_TcInversa(y);
        case StatoConversione::Custom: return Cst_TcInversa(y);
        }
    }
    switch (i) {
    case Pt100:
    case Pt1000:
        if (stato == StatoConversione::Ipts68) return Ipts68_PtInversa(y, R0Platino(i));
        if (stato == StatoConversione::Its90) return Its90_PtInversa(y, R0Platino(i));
        return Cst_RtdInversa(y);
    case Ni100: return Cst_RtdInversa(y);
    case Ntc: return Ntc_Temperatura(y);
    case Kty: return Kty_Temperatura(y);
    default: return FuoriCampo;
    }
}

// A computation that overflowed or went invalid has no result.
double Finito(double valore) { return std::isfinite(valore) ? valore : FuoriCampo; }

} // namespace

double CalcolaTemperatura() {
    const double x = LeggiNumero(TestoDisplay());
    if (!std::isfinite(x)) return FuoriCampo;
    const int i = Calcolatore.IndiceSensore;
    // A thermocouple's target is the voltage of the measuring junction
    // against 0 °C, in µV.
    const double y = ETermocoppia(i) || !SensoreValido(i) ? (x + Calcolatore.GiuntoFreddoMv) * 1000.0 : x;
    double risultato = Finito(Temperatura(y));
    if (risultato == FuoriCampo) return FuoriCampo;
    if (Calcolatore.UnitaGradi == 1) risultato = (9.0 / 5.0) * risultato + 32.0;
    return Finito(Arrotonda(risultato, Calcolatore.DecimaliGradi));
}

double CalcolaSegnale() {
    const double x = LeggiNumero(TestoDisplay());
    const double t = Calcolatore.UnitaGradi == 1 ? (x - 32.0) * (5.0 / 9.0) : x;
    if (!std::isfinite(t)) return FuoriCampo;
    const double v = Finito(Segnale(t));
    if (v == FuoriCampo) return FuoriCampo;
    if (!ETermocoppia(Calcolatore.IndiceSensore))
        return Finito(Arrotonda(v, Calcolatore.DecimaliGradi));
    // The voltage the thermocouple shows with its reference junction at the
    // cold-junction voltage.
    return Finito(Arrotonda(v / 1000.0 - Calcolatore.GiuntoFreddoMv, Calcolatore.DecimaliMv));
}

} // namespace velistra
