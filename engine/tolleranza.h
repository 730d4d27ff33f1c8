#pragma once
// Tolerance classes of thermocouples (EN 60584-2) and resistance
// thermometers (EN 60751, DIN 43760) for the measured and theoretical
// temperatures of the calculator state.

#include <string>
#include <string_view>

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

// Pieces shared by the thermocouple and resistance-thermometer classes.

// A tolerance in °C at the theoretical temperature t: costante + coefficiente·|t − origine|.
// Every tolerance of the standards has this form: fixed (coefficiente 0), proportional
// (costante and origine 0), a fixed part plus a proportional one (EN 60751, DIN 43760), or
// the R and S class 1 ramp 1 + 0.003·(t − 1100), which is only used above 1100 °C.
struct Tolleranza {
    double costante = 0;
    double coefficiente = 0;
    double origine = 0;
    constexpr double Valore(double t) const {
        const double x = t - origine;
        return costante + coefficiente * (x < 0 ? -x : x);
    }
};

// One temperature range of a class, its tolerance and the tolerance's text in the tables.
struct FasciaTolleranza {
    bool presente = false; // false: the class has no such range
    double minimo = 0;
    double massimo = 0;
    Tolleranza tolleranza;
    std::string_view testo;
};

// Line break inside the text of a message box: a carriage return alone (character 13),
// which the window shows as a new line.
inline constexpr std::string_view ACapoMessaggio = "\r";

// Verdict words.
inline constexpr std::string_view VerdettoSi = "SI";
inline constexpr std::string_view VerdettoNo = "NO";
inline constexpr std::string_view NonDefinito = "N/D";

// Whether a deviation lies within a tolerance; equality counts as within. Both are
// rounded to 9 decimal places first: the temperatures the user types are decimals that
// binary doubles hold only approximately, so 200.8 − 200 comes out a hair above 0.8 and
// would otherwise fail a tolerance of exactly 0.004 · 200.
bool EntroTolleranza(double scarto, double tolleranza);

// Verdict of a class made of two ranges at the theoretical temperature t: the first
// range includes both bounds and wins at a shared bound; the second excludes its lower
// bound. "SI" or "NO" by the range that holds t, "N/D" when neither does.
std::string VerdettoDueFasce(const FasciaTolleranza& prima, const FasciaTolleranza& seconda,
                             double rilevata, double teorica);

// A range bound in the tables: whole degrees, no leading blank ("-40", "0", "1700").
std::string TestoLimite(double gradi);

} // namespace velistra
