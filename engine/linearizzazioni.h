#pragma once
// The two conversion drivers, for the selected sensor and the conversions in
// force: a signal to a temperature and a temperature to a signal. The cores
// take the number and give the result; CalcolaTemperatura and CalcolaSegnale
// read the number from the display.

namespace velistra {

// Temperature in the unit in force for a signal as the display shows it (mV
// for a thermocouple or no sensor, Ohm otherwise; a thermocouple's voltage is
// measured against the cold-junction voltage), rounded to DecimaliGradi, or
// FuoriCampo. A signal that the function never reaches, lying between a
// stated signal limit and the function's signal at that end of the
// temperature range, gives that end.
double TemperaturaDaSegnale(double segnale);
// Signal for a temperature in the unit in force: mV against the cold-junction
// voltage (rounded to DecimaliMv) for a thermocouple, Ohm (rounded to
// DecimaliGradi) otherwise, or FuoriCampo.
double SegnaleDaTemperatura(double temperatura);

// The same for the number in the display.
double CalcolaTemperatura();
double CalcolaSegnale();

} // namespace velistra
