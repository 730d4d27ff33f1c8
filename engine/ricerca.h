#pragma once
// Signal to temperature: a decimal step search over the temperature-to-signal
// functions, and the per-standard dispatch of the thermocouple functions.

namespace velistra {

// EMF in µV of the selected thermocouple, or FuoriCampo.
double Ipts68_Tc(double t);
double Its90_Tc(double t);
double Cst_Tc(double t);

// Temperature in °C whose EMF (µV) matches, or FuoriCampo.
double Ipts68_TcInversa(double e);
double Its90_TcInversa(double e);
double Cst_TcInversa(double e);
// Temperature in °C whose resistance (Ohm) matches, or FuoriCampo.
double Ipts68_PtInversa(double r, double r0);
double Its90_PtInversa(double r, double r0);
double Cst_RtdInversa(double r);

// Evaluations made by the last search (for the benchmark).
long ValutazioniUltimaRicerca();
// Sets the count back to 0, as before any search.
void AzzeraValutazioni();

} // namespace velistra
