#include "engine/linearizzazioni.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/gradi.h"
#include "engine/limiti.h"
#include "engine/numeri.h"
#include "engine/ricerca.h"
#include "engine/stato.h"
#include "engine/termistori.h"
#include "engine/termoresistenze.h"

namespace velistra {

namespace {

double R0Platino(int indice) {
    return indice == Pt1000 ? 1000.0 : 100.0;
}

using Funzione = double (*)(double);
using FunzionePlatino = double (*)(double, double);

// The conversions of one way, temperature to signal or back: thermocouples
// and platinum by state, Ni100 and the thermistors in every state.
struct Conversioni {
    Funzione tcIpts68, tcIts90, tcCustom;
    FunzionePlatino ptIpts68, ptIts90;
    Funzione rtdCustom, ntc, kty;
};
constexpr Conversioni VersoSegnale{Ipts68_Tc, Its90_Tc, Cst_Tc,         Ipts68_Pt,
                                   Its90_Pt,  Cst_Rtd,  Ntc_Resistenza, Kty_Resistenza};
constexpr Conversioni VersoTemperatura{Ipts68_TcInversa, Its90_TcInversa, Cst_TcInversa,
                                       Ipts68_PtInversa, Its90_PtInversa, Cst_RtdInversa,
                                       Ntc_Temperatura,  Kty_Temperatura};

// x converted by the selected sensor in the state in force.
double Converti(const Conversioni& c, double x) {
    const int i = Calcolatore.IndiceSensore;
    const StatoConversione stato = StatoInVigore();
    if (ETermocoppia(i)) {
        switch (stato) {
        case StatoConversione::Ipts68:
            return c.tcIpts68(x);
        case StatoConversione::Its90:
            return c.tcIts90(x);
        case StatoConversione::Custom:
            return c.tcCustom(x);
        }
    }
    switch (i) {
    case Pt100:
    case Pt1000:
        if (stato == StatoConversione::Ipts68) return c.ptIpts68(x, R0Platino(i));
        if (stato == StatoConversione::Its90) return c.ptIts90(x, R0Platino(i));
        return c.rtdCustom(x);
    case Ni100:
        return c.rtdCustom(x);
    case Ntc:
        return c.ntc(x);
    case Kty:
        return c.kty(x);
    default:
        return FuoriCampo;
    }
}

// Signal of the selected sensor at t °C: µV for a thermocouple, Ohm otherwise.
double Segnale(double t) {
    return Converti(VersoSegnale, t);
}

// A signal in mV or Ohm in the unit of the functions: µV for a thermocouple.
double InUnitaFunzione(double segnale) {
    return SegnaleInMillivolt(Calcolatore.IndiceSensore) ? segnale * 1000.0 : segnale;
}

// The stated signal limits of thermocouples and resistance thermometers are
// the signals at the ends of the temperature range written to a few digits,
// and a limit written outward can lie a hair beyond what the function gives
// at that end: E, N and T stop at -270 °C with a polynomial that reaches
// nothing lower, so their stated lower limit finds no temperature. A target
// that the search could not answer, lying beyond the signal at an end of the
// temperature range by no more than one unit of the last digit of that end's
// stated limit, and not beyond the limit itself, is that end. (A thermistor's
// signal range, 0 to 900000 Ohm, is not the image of its temperatures.)
double EstremoRaggiunto(double y) {
    const int i = Calcolatore.IndiceSensore;
    if (!SensoreValido(i) || Catalogo[i].genere == Genere::Termistore) return FuoriCampo;
    const std::optional<Intervallo> segnale = CampoSegnale();
    const std::optional<Intervallo> gradi = CampoGradiC();
    if (!segnale || !gradi) return FuoriCampo;
    const double alMinimo = Segnale(gradi->min);
    const double alMassimo = Segnale(gradi->max);
    if (alMinimo == FuoriCampo || alMassimo == FuoriCampo || alMinimo == alMassimo)
        return FuoriCampo;
    // The end whose signal lies on the target's side, and the stated limit
    // of that side.
    const bool crescente = alMassimo > alMinimo;
    const bool versoIlBasso = y < std::min(alMinimo, alMassimo);
    const bool versoLAlto = y > std::max(alMinimo, alMassimo);
    if (!versoIlBasso && !versoLAlto) return FuoriCampo;
    const double estremo = versoIlBasso == crescente ? gradi->min : gradi->max;
    const double valoreEstremo = versoIlBasso == crescente ? alMinimo : alMassimo;
    const double limite = versoIlBasso ? segnale->min : segnale->max;
    const bool entroIlLimite =
        versoIlBasso ? y >= InUnitaFunzione(limite) : y <= InUnitaFunzione(limite);
    // The unit gets a margin for the rounding of doubles in the difference.
    const double unita = InUnitaFunzione(UnitaUltimaCifra(limite)) * (1 + 1e-9);
    if (entroIlLimite && std::fabs(y - valoreEstremo) <= unita) return estremo;
    return FuoriCampo;
}

// Temperature in °C of the selected sensor for a signal (µV or Ohm).
double Temperatura(double y) {
    const double t = Converti(VersoTemperatura, y);
    return t == FuoriCampo ? EstremoRaggiunto(y) : t;
}

} // namespace

double TemperaturaDaSegnale(double segnale) {
    if (!std::isfinite(segnale)) return FuoriCampo;
    // A thermocouple's target is the voltage of the measuring junction
    // against 0 °C, in µV.
    const double y = SegnaleInMillivolt(Calcolatore.IndiceSensore)
                         ? (segnale + Calcolatore.GiuntoFreddoMv) * 1000.0
                         : segnale;
    double risultato = Finito(Temperatura(y));
    if (risultato == FuoriCampo) return FuoriCampo;
    if (Calcolatore.UnitaGradi == UnitaFahrenheit) risultato = CelsiusInFahrenheit(risultato);
    return Finito(Arrotonda(risultato, Calcolatore.DecimaliGradi));
}

double SegnaleDaTemperatura(double temperatura) {
    const double t =
        Calcolatore.UnitaGradi == UnitaFahrenheit ? FahrenheitInCelsius(temperatura) : temperatura;
    if (!std::isfinite(t)) return FuoriCampo;
    const double v = Finito(Segnale(t));
    if (v == FuoriCampo) return FuoriCampo;
    if (!SegnaleInMillivolt(Calcolatore.IndiceSensore))
        return Finito(Arrotonda(v, Calcolatore.DecimaliGradi));
    // The voltage the thermocouple shows with its reference junction at the
    // cold-junction voltage.
    return Finito(Arrotonda(v / 1000.0 - Calcolatore.GiuntoFreddoMv, Calcolatore.DecimaliMv));
}

double CalcolaTemperatura() {
    return TemperaturaDaSegnale(LeggiNumero(TestoDisplay()));
}

double CalcolaSegnale() {
    return SegnaleDaTemperatura(LeggiNumero(TestoDisplay()));
}

} // namespace velistra
