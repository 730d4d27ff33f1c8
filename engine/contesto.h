#pragma once
// The engine's state as a whole.

namespace velistra {

// Puts every piece of engine state back as it is when the program starts:
// the calculator state zeroed, no range checked yet, the thermistor
// parameters 0, the custom sets empty, "." and "," as decimal and grouping
// signs, the settings file in the program's folder, the search counter 0 and
// no window registered.
void AzzeraMotore();

} // namespace velistra
