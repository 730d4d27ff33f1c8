#pragma once
// Where everything lies on the calculator face. Positions are in twips, 15 to
// the pixel, from the top-left corner of the face; the face and its artwork
// both read them from here.

#include <QRect>

#include <array>

#include "engine/catalogo.h"

namespace velistra {

inline constexpr int TwipPerPixel = 15;

// A position in twips to the nearest pixel.
constexpr int Pixel(int twip) {
    return (2 * twip + TwipPerPixel) / (2 * TwipPerPixel);
}

struct RettangoloTwip {
    int sinistra, alto, larghezza, altezza;
    constexpr QRect InPixel() const {
        return QRect(Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza));
    }
};

inline constexpr int LarghezzaFaccia = 536;
inline constexpr int AltezzaFaccia = 384;
// The face picture leaves the last column and row to the window's background.
inline constexpr QRect AreaImmagineFaccia{0, 0, LarghezzaFaccia - 1, AltezzaFaccia - 1};

// The sensor keys. Ni100, NTC and KTY are created beside the face; start-up
// lays them on the PT100 and PT1000 cells.
inline constexpr std::array<RettangoloTwip, NumeroSensori> PosizioniSensori{{
    {215, 2220, 510, 255},  {830, 2220, 510, 255},  {1440, 2220, 510, 255}, {2050, 2220, 510, 255},
    {2670, 2220, 510, 255}, {3290, 2220, 510, 255}, {215, 2610, 510, 255},  {830, 2610, 510, 255},
    {1440, 2610, 510, 255}, {2055, 2610, 510, 255}, {2670, 2610, 510, 255}, {3290, 2610, 510, 255},
    {215, 3000, 510, 255},  {830, 3000, 510, 255},  {1440, 3000, 510, 255}, {2050, 3000, 810, 255},
    {2970, 3000, 810, 255}, {3600, 2760, 810, 255}, {3600, 3120, 810, 255}, {3600, 3400, 810, 255},
}};

// The other controls of the face.
inline constexpr RettangoloTwip PosizioneStorico{4200, 240, 3615, 5310};
inline constexpr RettangoloTwip PosizioneCampoFuoco{4320, 840, 735, 285};
inline constexpr RettangoloTwip PosizioneDisplay{240, 1660, 3495, 300};
inline constexpr RettangoloTwip PosizionePiastra{360, 330, 3060, 630};
inline constexpr RettangoloTwip PosizioneStandard{360, 1065, 1650, 315};
inline constexpr RettangoloTwip PosizioneGradi{2050, 1080, 720, 315};
inline constexpr RettangoloTwip PosizioneSegnale{2880, 1080, 705, 315};
// Invisible areas beneath the sensor keys and the keypad.
inline constexpr RettangoloTwip AreaSensori{0, 2040, 3975, 1335};
inline constexpr RettangoloTwip AreaTastierino{0, 3360, 3975, 2295};

} // namespace velistra
