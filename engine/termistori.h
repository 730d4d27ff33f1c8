#pragma once
// NTC (beta equation) and KTY (quadratic) thermistors; parameters are read
// from the settings file at every conversion.

namespace velistra {

class IniLetto;

// The parameters as last read from the settings file (0 until then).
struct ParametriTermistori {
    double NtcR0 = 0;   // NTC resistance at 25 °C, Ohm
    double NtcB = 0;    // NTC beta constant, K
    double KtyR0 = 0;   // KTY resistance at 25 °C, Ohm
    double KtyAlfa = 0; // KTY linear coefficient, 1/K
    double KtyBeta = 0; // KTY quadratic coefficient, 1/K²
};
const ParametriTermistori& ParametriLetti();

// Sets every parameter back to 0.
void AzzeraParametriTermistori();
// Read the parameters; true when they are usable (R0 > 0, the other
// parameters not 0).
bool LeggiParametriNtc();
bool LeggiParametriKty();
// The same from a settings file already taken.
bool LeggiParametriNtc(const IniLetto& ini);
bool LeggiParametriKty(const IniLetto& ini);
// Temperatures in °C, resistances in Ohm; FuoriCampo where the parameters
// are unusable or the result has no physical meaning.
double Ntc_Resistenza(double t);
double Ntc_Temperatura(double r);
double Kty_Resistenza(double t);
double Kty_Temperatura(double r);

} // namespace velistra
