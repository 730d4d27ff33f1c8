#pragma once
// The custom coefficient sets, kept in memory as the settings file holds them.

#include <string>

namespace velistra {

// Reads every custom set and the thermistor parameters from the settings file.
void CaricaCST();
// Custom name of sensor i, or empty.
const std::string& NomiCST(int indice);

} // namespace velistra
