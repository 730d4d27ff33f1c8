#pragma once
// NTC (beta equation) and KTY (quadratic) thermistors; parameters are read
// from the settings file at every conversion.

namespace velistra {

bool LeggiParametriNtc();
bool LeggiParametriKty();
double Ntc_Resistenza(double t);
double Ntc_Temperatura(double r);
double Kty_Resistenza(double t);
double Kty_Temperatura(double r);

} // namespace velistra
