#pragma once
// The calculator state shared by the engine and the windows.

#include <string>

namespace velistra {

struct StatoCalcolatore {
    int IndiceSensore = 0;     // selected sensor (TipoSensore), -1 none
    int Standard = 0;          // 0 IPTS-68, 1 ITS-90
    bool ModoCST = false;      // custom sets in use (effective with Standard 1)
    int UnitaGradi = 0;        // 0 °C, 1 °F
    double GiuntoFreddoMv = 0; // cold-junction voltage, mV
    double LimiteMin = 0;      // range of the last range check
    double LimiteMax = 0;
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

// Single and increased precision of the number settings.
void ImpostaPrecisione(bool aumentata);

} // namespace velistra
