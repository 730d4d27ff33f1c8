#pragma once
// The custom coefficient sets, kept in memory as the settings file holds them.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/catalogo.h"

namespace velistra {

// Longest series (type T, series 1) and most series of one type (R and S).
inline constexpr int MassimoCoefficienti = 15;
inline constexpr int MassimoSerie = 3;

// Lengths of the coefficient series of a customisable thermocouple type;
// 0 where the type has no such series. Coefficient i multiplies t^i.
struct FormatoTc {
    TipoSensore sensore;
    std::array<int, MassimoSerie> lunghezze;
};

// The thirteen customisable thermocouple types in the order they are loaded.
// Series 2 of type J holds nine coefficients although the editor shows six:
// "B06" to "B08" are whatever a hand edit of the file put there.
inline constexpr std::array<FormatoTc, 13> FormatiTc{{
    {TcJ, {9, 9, 0}},
    {TcB, {7, 9, 0}},
    {TcE, {14, 11, 0}},
    {TcK, {11, 10, 0}},
    {TcN, {9, 11, 0}},
    {TcNi, {8, 10, 0}},
    {TcPl2, {6, 7, 0}},
    {TcR, {10, 6, 5}},
    {TcS, {9, 5, 5}},
    {TcT, {15, 9, 0}},
    {TcW, {6, 9, 0}},
    {TcW3, {8, 8, 0}},
    {TcW5, {7, 7, 0}},
}};

struct SerieCST {
    std::array<double, MassimoCoefficienti> coefficienti{};
    int lunghezza = 0;   // 0 for a series the type does not have
    bool attiva = false; // "Serie_1", "Serie_2", "Serie_3"
    std::span<const double> Valori() const {
        return {coefficienti.data(), static_cast<std::size_t>(lunghezza)};
    }
};

// The custom set of one sensor; each kind of sensor uses the fields it has.
struct CoefficientiCST {
    std::array<SerieCST, MassimoSerie> serie{}; // thermocouples
    double k00 = 0, k01 = 0;                    // type K exponential term
    double r0 = 0, a = 0, b = 0, c = 0;         // PT100, PT1000 (Callendar-Van Dusen)
    std::string nome;                           // "Nome", trimmed
};

// Reads every custom set and the thermistor parameters from the settings file.
void CaricaCST();
// Custom name of sensor i, or empty.
const std::string& NomiCST(int indice);
// The custom set of sensor i as last loaded (an empty set outside 0..19).
const CoefficientiCST& DatiCST(int indice);
// Empties the store, as at program start.
void AzzeraCST();
// Writable set of sensor i, for tests that need a set without a settings
// file; the program changes the store only through CaricaCST.
CoefficientiCST& ModificaCST(int indice);

// Settings key of coefficient i of a series: its letter and two digits ("A00").
std::string ChiaveCoefficiente(char lettera, int i);

} // namespace velistra
