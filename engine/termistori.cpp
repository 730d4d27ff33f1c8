#include "engine/termistori.h"

#include <cmath>

#include "engine/catalogo.h"
#include "engine/gradi.h"
#include "engine/impostazioni.h"
#include "engine/numeri.h"

namespace velistra {

namespace {

ParametriTermistori parametri;

constexpr double TemperaturaRiferimento = 25.0; // °C at which R0 holds

// "." is the only decimal sign here, so "4,7" reads as 4; a missing key reads
// as 0. A number too large for a double leaves the parameter as it was.
void LeggiParametro(const IniLetto& ini, double& parametro, const char* sezione,
                    const char* chiave) {
    const double valore = LeggiNumero(ini.Leggi(sezione, chiave, "0"));
    if (std::isfinite(valore)) parametro = valore;
}

// A temperature below absolute zero is no answer, whatever the parameters.
double Temperatura(double t) {
    return std::isfinite(t) && t >= ZeroAssolutoC ? t : FuoriCampo;
}

} // namespace

const ParametriTermistori& ParametriLetti() {
    return parametri;
}

void AzzeraParametriTermistori() {
    parametri = {};
}

bool LeggiParametriNtc(const IniLetto& ini) {
    LeggiParametro(ini, parametri.NtcR0, "NTC", "R0");
    LeggiParametro(ini, parametri.NtcB, "NTC", "B");
    return parametri.NtcR0 > 0 && parametri.NtcB != 0;
}

bool LeggiParametriKty(const IniLetto& ini) {
    LeggiParametro(ini, parametri.KtyR0, "KTY", "R0");
    LeggiParametro(ini, parametri.KtyAlfa, "KTY", "a");
    LeggiParametro(ini, parametri.KtyBeta, "KTY", "b");
    return parametri.KtyR0 > 0 && parametri.KtyAlfa != 0 && parametri.KtyBeta != 0;
}

// Each conversion takes the settings file once, as it is then.
bool LeggiParametriNtc() {
    return LeggiParametriNtc(IniLetto());
}

bool LeggiParametriKty() {
    return LeggiParametriKty(IniLetto());
}

// Beta equation: R = R0 · exp(B · (1/T - 1/T0)), T in K, T0 = 298.15 K.
double Ntc_Resistenza(double t) {
    if (!LeggiParametriNtc()) return FuoriCampo;
    // At absolute zero 1/T divides by zero; below it there is no temperature.
    const double kelvin = CelsiusInKelvin(t);
    if (!(kelvin > 0)) return FuoriCampo;
    const double u0 = 1 / CelsiusInKelvin(TemperaturaRiferimento);
    const double esponente = (1 / kelvin - u0) * parametri.NtcB;
    if (!std::isfinite(esponente)) return FuoriCampo;
    return Finito(parametri.NtcR0 * std::exp(esponente));
}

double Ntc_Temperatura(double r) {
    if (!LeggiParametriNtc()) return FuoriCampo;
    if (!(r > 0)) return FuoriCampo;
    const double x = std::log(r / parametri.NtcR0) / parametri.NtcB;
    if (!std::isfinite(x)) return FuoriCampo;
    const double u0 = 1 / CelsiusInKelvin(TemperaturaRiferimento);
    return Temperatura(KelvinInCelsius(1 / (x + u0)));
}

// Quadratic of silicon sensors: R = R0 · (1 + a·d + b·d²), d = t - 25 °C.
double Kty_Resistenza(double t) {
    if (!LeggiParametriKty()) return FuoriCampo;
    if (!(t >= ZeroAssolutoC)) return FuoriCampo;
    const double d = t - TemperaturaRiferimento;
    return Finito((parametri.KtyAlfa * d + 1 + parametri.KtyBeta * d * d) * parametri.KtyR0);
}

// The quadratic solved for d with the root of the positive square root,
// whatever the sign of a.
double Kty_Temperatura(double r) {
    if (!LeggiParametriKty()) return FuoriCampo;
    if (!(r > 0)) return FuoriCampo;
    const double k = 1 - r / parametri.KtyR0;
    const double discriminante = parametri.KtyAlfa * parametri.KtyAlfa - 4 * parametri.KtyBeta * k;
    // Negative: a resistance that the quadratic never reaches.
    if (!std::isfinite(discriminante) || discriminante < 0) return FuoriCampo;
    const double d = (-parametri.KtyAlfa + std::sqrt(discriminante)) / (2 * parametri.KtyBeta);
    return Temperatura(d + TemperaturaRiferimento);
}

} // namespace velistra
