#include "engine/ricerca.h"

#include <array>
#include <cmath>

#include "engine/catalogo.h"
#include "engine/gradi.h"
#include "engine/ipts68.h"
#include "engine/its90.h"
#include "engine/its_custom.h"
#include "engine/stato.h"
#include "engine/termoresistenze.h"

namespace velistra {

namespace {

using FunzioneTc = double (*)(double);

// Per-type thermocouple functions by sensor index; nullptr where the
// standard has none (L and U exist under IPTS-68 only).
constexpr std::array<FunzioneTc, TcW5 + 1> TabellaIpts68{
    Ipts68_TcB, Ipts68_TcE,  Ipts68_TcJ,   Ipts68_TcK,  Ipts68_TcL,
    Ipts68_TcN, Ipts68_TcNi, Ipts68_TcPl2, Ipts68_TcR,  Ipts68_TcS,
    Ipts68_TcT, Ipts68_TcU,  Ipts68_TcW,   Ipts68_TcW3, Ipts68_TcW5};
constexpr std::array<FunzioneTc, TcW5 + 1> TabellaIts90{
    Its90_TcB, Its90_TcE, Its90_TcJ, Its90_TcK, nullptr,   Its90_TcN,  Its90_TcNi, Its90_TcPl2,
    Its90_TcR, Its90_TcS, Its90_TcT, nullptr,   Its90_TcW, Its90_TcW3, Its90_TcW5};
constexpr std::array<FunzioneTc, TcW5 + 1> TabellaCst{
    Cst_TcB, Cst_TcE, Cst_TcJ, Cst_TcK, nullptr, Cst_TcN,  Cst_TcNi, Cst_TcPl2,
    Cst_TcR, Cst_TcS, Cst_TcT, nullptr, Cst_TcW, Cst_TcW3, Cst_TcW5};

double Dispatcher(const std::array<FunzioneTc, TcW5 + 1>& tabella, double t) {
    const int i = Calcolatore.IndiceSensore;
    if (!ETermocoppia(i) || tabella[i] == nullptr) return FuoriCampo;
    return tabella[i](t);
}

// Bounds of the search: a walk that never crosses its target stops here.
constexpr long MassimoValutazioni = 10000;

long valutazioni = 0;

// No conversion answers a temperature below absolute zero.
double Fisica(double t) {
    return t < ZeroAssolutoC ? FuoriCampo : t;
}

// Decimal step search: walk from 0 °C in steps of 10, reverse and divide the
// step by ten at every crossing of the target, until the value matches
// within the tolerance.
template <typename Funzione>
double RicercaDecimale(Funzione f, double obiettivo, double tolleranza) {
    valutazioni = 0;
    auto valuta = [&](double t, double& v) {
        ++valutazioni;
        v = f(t);
        return v != FuoriCampo && std::isfinite(v);
    };

    double t = 0.0, passo = 10.0, v = 0.0;
    if (!valuta(t, v)) return FuoriCampo;
    if (std::fabs(v - obiettivo) <= tolleranza) return t;
    double direzione = obiettivo > v ? 1.0 : -1.0;

    while (valutazioni < MassimoValutazioni) {
        const double prossima = t + direzione * passo;
        // The step no longer moves T: the target lies in a gap between two
        // polynomials that do not meet at a breakpoint, which is T itself.
        if (prossima == t) return Fisica(t);
        t = prossima;
        if (!valuta(t, v)) return FuoriCampo;
        if (std::fabs(v - obiettivo) <= tolleranza) return Fisica(t);
        // Upward the walk crosses when v passes above the target, downward
        // when it passes below; each crossing reverses and refines it.
        const bool attraversato = direzione > 0 ? v > obiettivo : v < obiettivo;
        if (attraversato) {
            direzione = -direzione;
            passo /= 10.0;
        } else if (direzione < 0 && t < ZeroAssolutoC) {
            // Walking down past absolute zero without crossing: whatever
            // answer is left lies below it. A probe below absolute zero that
            // does cross only brackets an answer above it (K at -6.45774 mV).
            return FuoriCampo;
        }
    }
    return FuoriCampo;
}

constexpr double TolleranzaTc = 1e-7;   // µV
constexpr double TolleranzaRtd = 1e-10; // Ohm

} // namespace

double Ipts68_Tc(double t) {
    return Dispatcher(TabellaIpts68, t);
}
double Its90_Tc(double t) {
    return Dispatcher(TabellaIts90, t);
}
double Cst_Tc(double t) {
    return Dispatcher(TabellaCst, t);
}

double Ipts68_TcInversa(double e) {
    return RicercaDecimale(Ipts68_Tc, e, TolleranzaTc);
}
double Its90_TcInversa(double e) {
    return RicercaDecimale(Its90_Tc, e, TolleranzaTc);
}
double Cst_TcInversa(double e) {
    return RicercaDecimale(Cst_Tc, e, TolleranzaTc);
}

double Ipts68_PtInversa(double r, double r0) {
    return RicercaDecimale([r0](double t) { return Ipts68_Pt(t, r0); }, r, TolleranzaRtd);
}
double Its90_PtInversa(double r, double r0) {
    return RicercaDecimale([r0](double t) { return Its90_Pt(t, r0); }, r, TolleranzaRtd);
}
double Cst_RtdInversa(double r) {
    return RicercaDecimale(Cst_Rtd, r, TolleranzaRtd);
}

long ValutazioniUltimaRicerca() {
    return valutazioni;
}

void AzzeraValutazioni() {
    valutazioni = 0;
}

} // namespace velistra
