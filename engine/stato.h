#pragma once
// The calculator state shared by the engine and the windows.

#include <string>

namespace velistra {

// Values of StatoCalcolatore::Standard.
inline constexpr int StandardIpts68 = 0;
inline constexpr int StandardIts90 = 1;
// Values of StatoCalcolatore::UnitaGradi.
inline constexpr int UnitaCelsius = 0;
inline constexpr int UnitaFahrenheit = 1;

struct StatoCalcolatore {
    int IndiceSensore = 0;     // selected sensor (TipoSensore), -1 none
    int Standard = 0;          // StandardIpts68 or StandardIts90
    bool ModoCST = false;      // custom sets in use (effective under ITS-90)
    int UnitaGradi = 0;        // UnitaCelsius or UnitaFahrenheit
    double GiuntoFreddoMv = 0; // cold-junction voltage, mV
    double LimiteMin = 0;      // range of the last range check
    double LimiteMax = 0;
    // Single or increased precision, which the four number settings follow.
    bool PrecisioneAumentata = false;
    std::string FormatoGradi; // display pattern of temperatures
    int DecimaliGradi = 0;    // rounding of temperatures and resistances
    std::string FormatoMv;    // display pattern of signals
    int DecimaliMv = 0;       // rounding of thermocouple voltages
    bool ModoTolleranza = false;
    double TemperaturaRilevata = 0; // measured temperature, °C
    double TemperaturaTeorica = 0;  // theoretical temperature, °C
};

// The one calculator of the program.
extern StatoCalcolatore Calcolatore;

// Zeroes the state, as at program start (numbers 0, flags off, texts empty).
void AzzeraStato();
// The values the state has once start-up has finished: thermocouple K,
// ITS-90, °C, single precision, everything else off.
void StatoIniziale();

// The conversions in force: IPTS-68, ITS-90, or the custom sets, which take
// effect only under ITS-90.
enum class StatoConversione { Ipts68, Its90, Custom };
StatoConversione StatoInVigore();

// Single and increased precision of the number settings.
void ImpostaPrecisione(bool aumentata);

} // namespace velistra
