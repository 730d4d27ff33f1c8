#pragma once
// The keys of the keypad by name, and the keypad as designed.

#include <QColor>

#include <array>
#include <string_view>

#include "app/geometria.h"

namespace velistra {

// The 21 keypad keys; the value is the key's index on the face.
enum class TastoNum : int {
    Zero,
    Uno,
    Due,
    Tre,
    Quattro,
    Cinque,
    Sei,
    Sette,
    Otto,
    Nove,
    Punto,
    Segno,
    Indietro,
    C,
    Clear,
    Unita,        // "°C/°F"
    VersoGradi,   // signal to temperature
    Std,          // IPTS-68 / ITS-90
    VersoSegnale, // temperature to signal
    Cst,          // custom set
    GradiKelvin,  // temperature to the other unit and kelvin
};

inline constexpr int NumeroTastiTastierino = 21;

constexpr int Indice(TastoNum tasto) {
    return static_cast<int>(tasto);
}
constexpr TastoNum TastoDi(int indice) {
    return static_cast<TastoNum>(indice);
}
constexpr bool ECifra(TastoNum tasto) {
    return tasto <= TastoNum::Nove;
}

// Colour groups of the key captions.
enum class GruppoTasti { Sensori, Numeri, Funzioni };

struct DescrizioneTasto {
    std::string_view didascalia;
    std::string_view suggerimento;
    RettangoloTwip posizione;
    GruppoTasti gruppo;
};

// The keypad as designed; the conversion keys are relabelled at run time.
inline constexpr std::array<DescrizioneTasto, NumeroTastiTastierino> DisegnoTastierino{{
    {"0", "0", {215, 5150, 510, 300}, GruppoTasti::Numeri},
    {"1", "1", {215, 4630, 510, 300}, GruppoTasti::Numeri},
    {"2", "2", {830, 4630, 510, 300}, GruppoTasti::Numeri},
    {"3", "3", {1440, 4630, 510, 300}, GruppoTasti::Numeri},
    {"4", "4", {215, 4100, 510, 300}, GruppoTasti::Numeri},
    {"5", "5", {830, 4100, 510, 300}, GruppoTasti::Numeri},
    {"6", "6", {1440, 4100, 510, 300}, GruppoTasti::Numeri},
    {"7", "7", {215, 3560, 510, 300}, GruppoTasti::Numeri},
    {"8", "8", {830, 3560, 510, 300}, GruppoTasti::Numeri},
    {"9", "9", {1440, 3560, 510, 300}, GruppoTasti::Numeri},
    {".", "Decimali", {830, 5150, 510, 300}, GruppoTasti::Numeri},
    {"+/-", "Cambio segno", {1440, 5150, 510, 300}, GruppoTasti::Numeri},
    {"Back", "Cancella ultima cifra inserita", {2050, 3570, 510, 255}, GruppoTasti::Funzioni},
    {"C", "Cancella", {2670, 3570, 510, 255}, GruppoTasti::Funzioni},
    {"Clear", "Cancella lista", {3290, 3570, 510, 255}, GruppoTasti::Funzioni},
    {"°C/°F", "Impostazione °C o °F", {2040, 4120, 530, 255}, GruppoTasti::Funzioni},
    {"mV > °C", "Converti unità", {2670, 4120, 1100, 255}, GruppoTasti::Funzioni},
    {"STD",
     "Impostazione standard (IPTS68 / ITS90)",
     {2040, 4640, 530, 255},
     GruppoTasti::Funzioni},
    {"°C > mV", "Converti unità", {2670, 4640, 1095, 255}, GruppoTasti::Funzioni},
    {"CST", "Elemento personalizzato", {2040, 5160, 530, 300}, GruppoTasti::Funzioni},
    {"°C > °F / K", "Converti unità", {2670, 5160, 1095, 255}, GruppoTasti::Funzioni},
}};

constexpr const DescrizioneTasto& Descrizione(TastoNum tasto) {
    return DisegnoTastierino[static_cast<std::size_t>(Indice(tasto))];
}

// The caption colour of a key group at rest, and under the pointer.
QColor ColoreNormale(GruppoTasti gruppo);
QColor ColoreEvidenziato(GruppoTasti gruppo);

} // namespace velistra
