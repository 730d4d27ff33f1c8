#pragma once
// The twenty sensors of the calculator and the texts that describe them.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace velistra {

// Sensor index: also the index of the sensor key in the main window and of
// the sensor in the editor's list. -1 means no sensor.
// clang-format off
enum TipoSensore : int {
    NessunSensore = -1,
    TcB = 0, TcE, TcJ, TcK, TcL, TcN, TcNi, TcPl2, TcR, TcS, TcT, TcU, TcW, TcW3, TcW5,
    Pt100, Pt1000, Ni100, Ntc, Kty
};
// clang-format on

inline constexpr int NumeroSensori = 20;

// Returned by every conversion that cannot compute; callers compare exactly.
inline constexpr double FuoriCampo = 99999.0;

// A value that overflowed or went invalid has no result: C++ raises nothing
// where the computation fails, so every conversion checks its value here.
inline double Finito(double valore) {
    return std::isfinite(valore) ? valore : FuoriCampo;
}

enum class Genere { Termocoppia, Termoresistenza, Termistore };

struct DatiSensore {
    std::string_view didascalia;   // caption of the sensor key
    std::string_view suggerimento; // tooltip of the sensor key
    std::string_view codice;       // section name in the settings file
    std::string_view lega;         // alloy text, empty for non-thermocouples
    Genere genere;
};

inline constexpr std::array<DatiSensore, NumeroSensori> Catalogo{{
    {"B", "Termocoppia tipo B", "TC B", "Pt-30%Rh / Pt-6%Rh", Genere::Termocoppia},
    {"E", "Termocoppia tipo E", "TC E", "Cromel/Costantana", Genere::Termocoppia},
    {"J", "Termocoppia tipo J", "TC J", "Fe/Costantana", Genere::Termocoppia},
    {"K", "Termocoppia tipo K", "TC K", "Ni-Cr/Ni-Al", Genere::Termocoppia},
    {"L", "Termocoppia tipo L", "TC L", "Fe/Cu-Ni", Genere::Termocoppia},
    {"N", "Termocoppia tipo N", "TC N", "Nicrosil/Nisil", Genere::Termocoppia},
    {"M", "Termocoppia tipo M", "TC Ni", "Ni/Ni-18%Mo", Genere::Termocoppia},
    {"P", "Termocoppia tipo P", "TC Pl2", "Platinel II", Genere::Termocoppia},
    {"R", "Termocoppia tipo R", "TC R", "Pt/Pt-13%Rh", Genere::Termocoppia},
    {"S", "Termocoppia tipo S", "TC S", "Pt/Pt-10%Rh", Genere::Termocoppia},
    {"T", "Termocoppia tipo T", "TC T", "Cu/Costantana", Genere::Termocoppia},
    {"U", "Termocoppia tipo U", "TC U", "Cu/Cu-Ni", Genere::Termocoppia},
    {"W", "Termocoppia tipo W (G)", "TC W", "W/W-26%Re", Genere::Termocoppia},
    {"W3", "Termocoppia tipo W3 (D)", "TC W3", "W-3%Re/W-25%Re", Genere::Termocoppia},
    {"W5", "Termocoppia tipo W5 (C)", "TC W5", "W-5%Re/W-26%Re", Genere::Termocoppia},
    {"PT100", "Termoresistenza tipo PT100", "PT100", "", Genere::Termoresistenza},
    {"PT1000", "Termoresistenza tipo PT1000", "PT1000", "", Genere::Termoresistenza},
    {"Ni100", "Termoresistenza tipo Ni100", "Ni100", "", Genere::Termoresistenza},
    {"NTC", "Termistore NTC", "NTC", "", Genere::Termistore},
    {"KTY", "Termistore KTY", "KTY", "", Genere::Termistore},
}};

constexpr bool SensoreValido(int indice) {
    return indice >= 0 && indice < NumeroSensori;
}
// Every test that tells thermocouples from the other sensors splits at 14/15.
constexpr bool ETermocoppia(int indice) {
    return indice >= 0 && indice <= TcW5;
}
// The signal of a thermocouple, and the signal shown while no sensor is
// selected, is a voltage in mV; every other sensor's is a resistance in Ohm.
constexpr bool SegnaleInMillivolt(int indice) {
    return indice <= TcW5;
}

// Code of the sensor (the selected one for -1); empty outside 0..19.
std::string CodiceSensore(int indice);
// "  (alloy)" for the selected thermocouple, empty otherwise.
std::string NomeLega();
// Appends the description line of the selected sensor to the history.
void DescriviSensore();

} // namespace velistra
