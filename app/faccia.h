#pragma once
// The calculator face: where every control lies and how it looks. Positions
// are in twips, 15 to the pixel, from the top-left corner of the face.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <string_view>

#include "app/velistra.h"

namespace velistra {

constexpr int Pixel(int twip) {
    return (2 * twip + 15) / 30;
}

struct RettangoloTwip {
    int sinistra, alto, larghezza, altezza;
    QRect InPixel() const {
        return QRect(Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza));
    }
};

inline constexpr int LarghezzaFaccia = 536;
inline constexpr int AltezzaFaccia = 384;
// The face picture leaves the last column and row to the window's background.
inline constexpr QRect AreaImmagineFaccia{0, 0, LarghezzaFaccia - 1, AltezzaFaccia - 1};

// Colour groups of the key captions.
enum class GruppoTasti { Sensori, Numeri, Funzioni };
QColor ColoreNormale(GruppoTasti gruppo);

// The sensor keys; captions and tooltips come from the sensor catalogue.
// Ni100, NTC and KTY are created beside the face; start-up lays them on the
// PT100 and PT1000 cells.
inline constexpr std::array<RettangoloTwip, NumeroSensori> PosizioniSensori{{
    {215, 2220, 510, 255},  {830, 2220, 510, 255},  {1440, 2220, 510, 255}, {2050, 2220, 510, 255},
    {2670, 2220, 510, 255}, {3290, 2220, 510, 255}, {215, 2610, 510, 255},  {830, 2610, 510, 255},
    {1440, 2610, 510, 255}, {2055, 2610, 510, 255}, {2670, 2610, 510, 255}, {3290, 2610, 510, 255},
    {215, 3000, 510, 255},  {830, 3000, 510, 255},  {1440, 3000, 510, 255}, {2050, 3000, 810, 255},
    {2970, 3000, 810, 255}, {3600, 2760, 810, 255}, {3600, 3120, 810, 255}, {3600, 3400, 810, 255},
}};

struct DescrizioneTasto {
    std::string_view didascalia;
    std::string_view suggerimento;
    RettangoloTwip posizione;
    GruppoTasti gruppo;
};

// The keypad as designed; the conversion keys are relabelled at run time.
inline constexpr std::array<DescrizioneTasto, NumeroTastiTastierino> Tastierino{{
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

// The other controls of the face.
inline constexpr RettangoloTwip PosizioneStorico{4200, 240, 3615, 5310};
inline constexpr RettangoloTwip PosizioneCampoFuoco{4320, 840, 735, 285};
inline constexpr RettangoloTwip PosizioneDisplay{240, 1660, 3495, 300};
inline constexpr RettangoloTwip PosizionePiastra{360, 330, 3060, 630};
inline constexpr RettangoloTwip PosizioneStandard{360, 1065, 1650, 315};
inline constexpr RettangoloTwip PosizioneGradi{2050, 1080, 720, 315};
inline constexpr RettangoloTwip PosizioneSegnale{2880, 1080, 705, 315};
inline constexpr RettangoloTwip AreaSensori{0, 2040, 3975, 1335};
inline constexpr RettangoloTwip AreaTastierino{0, 3360, 3975, 2295};

// The face picture under the controls, with the etched rule under the
// sensor plate.
class Faccia : public QWidget {
    Q_OBJECT
  public:
    explicit Faccia(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QPixmap immagine;
};

QString Testo(std::string_view testo);

} // namespace velistra
