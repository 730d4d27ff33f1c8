#pragma once
// Resistance thermometers: platinum (Callendar-Van Dusen) and Ni100.
// t in °C, resistance in Ohm.

namespace velistra {

double Ipts68_Pt(double t, double r0);
double Its90_Pt(double t, double r0);
// Custom PT100/PT1000 equation or the Ni100 equation, by the selected
// sensor; FuoriCampo for any other sensor.
double Cst_Rtd(double t);

} // namespace velistra
