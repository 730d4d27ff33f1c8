#pragma once
// The two conversion drivers: the display's signal to a temperature and the
// display's temperature to a signal, for the selected sensor and standard.

namespace velistra {

// Temperature in the display unit, rounded to DecimaliGradi, or FuoriCampo.
double CalcolaTemperatura();
// mV (rounded to DecimaliMv) or Ohm (rounded to DecimaliGradi), or FuoriCampo.
double CalcolaSegnale();

} // namespace velistra
