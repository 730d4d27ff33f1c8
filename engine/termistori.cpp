// Placeholder until this area is built.
#include "termistori.h"
#include "catalogo.h"

namespace velistra {

bool LeggiParametriNtc() { return false; }
bool LeggiParametriKty() { return false; }
double Ntc_Resistenza(double /*t*/) { return FuoriCampo; }
double Ntc_Temperatura(double /*r*/) { return FuoriCampo; }
double Kty_Resistenza(double /*t*/) { return FuoriCampo; }
double Kty_Temperatura(double /*r*/) { return FuoriCampo; }


} // namespace velistra
