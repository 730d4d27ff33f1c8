/*
 * Wraps calculator-state routines as value functions. The limit check returns its verdict together
 * with the bounds held in the shared state, and the unit conversions are plain formulas.
 */
#pragma once
// TEMPORARY: value cores until the engine provides them.
#include "engine/limiti.h"
#include "engine/linearizzazioni.h"
#include "engine/stato.h"
namespace velistra {
struct EsitoLimiti {
    bool ammesso;
    double minimo;
    double massimo;
};
inline EsitoLimiti ControllaLimiti(double v, int t) {
    const bool a = VerificaLimiti(v, t);
    // The bounds are read from the shared state after the check has run.
    return {a, Calcolatore.LimiteMin, Calcolatore.LimiteMax};
}
inline double TemperaturaDaSegnale(double) {
    return CalcolaTemperatura();
}
inline double SegnaleDaTemperatura(double) {
    return CalcolaSegnale();
}
// For example, 100 °C gives 212 °F, and FahrenheitInCelsius takes 212 back to 100.
inline double CelsiusInFahrenheit(double c) {
    return (9.0 / 5.0) * c + 32;
}
inline double FahrenheitInCelsius(double f) {
    return (f - 32) * (5.0 / 9.0);
}
inline double CelsiusInKelvin(double c) {
    return c + 273.15;
}
} // namespace velistra
