#pragma once
// NTC (beta equation) and KTY (quadratic) thermistors; parameters are read
// from the settings file at every conversion.

namespace velistra {

// The parameters as last read from the settings file (0 until then).
extern double NtcR0;   // NTC resistance at 25 °C, Ohm
extern double NtcB;    // NTC beta constant, K
extern double KtyR0;   // KTY resistance at 25 °C, Ohm
extern double KtyAlfa; // KTY linear coefficient, 1/K
extern double KtyBeta; // KTY quadratic coefficient, 1/K²

// Sets every parameter back to 0.
void AzzeraParametriTermistori();
// Read the parameters; true when they are usable (R0 > 0, the other
// parameters not 0).
bool LeggiParametriNtc();
bool LeggiParametriKty();
// Temperatures in °C, resistances in Ohm; FuoriCampo where the parameters
// are unusable or the result has no physical meaning.
double Ntc_Resistenza(double t);
double Ntc_Temperatura(double r);
double Kty_Resistenza(double t);
double Kty_Temperatura(double r);

} // namespace velistra
