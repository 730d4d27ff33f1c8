#pragma once
// The artwork of the calculator, painted by code at its exact sizes.

#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "engine/catalogo.h"

namespace velistra {

// The one font family of the face: key captions, display and indicators.
QFont CarattereFaccia(double punti);

// The calculator face: the whole 536 x 384 background of the main window,
// with the frames under every key label, the sunken display strip and the
// indicator windows. The face itself is 535 x 383 from the top-left corner; the
// last column and row keep the window's button-shadow background.
QPixmap DisegnaFaccia();
// The numbered indicator pictures of the main window, each at the size of the
// indicator that shows it.
enum class Immagine : int {
    Nessuna = 0,
    // 1 to 17: the sensor plate with sensor n - 1 lit (see PiastraSensore).
    Ipts68 = 18,         // standard: IPTS 68 lit
    Its90 = 19,          // standard: ITS 90 lit
    Celsius = 20,        // unit: °C lit
    Fahrenheit = 21,     // unit: °F lit
    Millivolt = 22,      // signal: mV lit
    Ohm = 23,            // signal: the ohm sign lit
    StandardCst = 24,    // standard: CST lit
    PiastraNi100 = 25,   // plate with Ni100 in the place of PT100, lit
    StandardDin = 26,    // standard: DIN lit
    StandardSpento = 27, // standard: nothing lit
    PiastraNtc = 28,     // plate with NTC and KTY in the places of PT100 and PT1000, NTC lit
    PiastraKty = 29,     // the same with KTY lit
};
// The plate picture of a sensor: its own place lit.
constexpr Immagine PiastraSensore(int sensore) {
    switch (sensore) {
    case Ni100:
        return Immagine::PiastraNi100;
    case Ntc:
        return Immagine::PiastraNtc;
    case Kty:
        return Immagine::PiastraKty;
    default:
        return static_cast<Immagine>(sensore + 1);
    }
}
// Picture number 1 to 29; a null pixmap for any other number.
QPixmap ImmagineIndicatore(int numero);
inline QPixmap ImmagineIndicatore(Immagine immagine) {
    return ImmagineIndicatore(static_cast<int>(immagine));
}
// The program's icon (window, notification area), in 16 and 32 pixels.
QIcon IconaProgramma();
// The program's icon at lato x lato pixels: the small drawing at 16, the large
// drawing, scaled, at any other size.
QPixmap IconaProgramma(int lato);

// The four indicators of the main window.
enum class Indicatore { Sensori, Standard, Gradi, Segnale };
// What an indicator shows when the window is created, before anything is lit:
// the sensor plate, IPTS 68 / ITS 90, °C / °F, mV / ohm, every text unlit.
QPixmap ImmagineSpenta(Indicatore indicatore);

} // namespace velistra
