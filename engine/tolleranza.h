#pragma once
// Tolerance classes of thermocouples (EN 60584-2) and resistance
// thermometers (EN 60751, DIN 43760) for the measured and theoretical
// temperatures of the calculator state.

#include <string>

namespace velistra {

std::string Classe1_TC();
std::string Classe2_TC();
std::string Classe3_TC();
void StoricoClassiTC();
void MostraClassiTC();

std::string ClassiResFilo();
std::string ClassiResFilm();
std::string ClassiTermFilo();
std::string ClassiTermFilm();
std::string ClasseNi100();
void StoricoClassiRTD();
void MostraClassiRTD();

} // namespace velistra
