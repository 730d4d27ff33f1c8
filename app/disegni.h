#pragma once
// The artwork of the calculator, painted by code at its exact sizes.

#include <QIcon>
#include <QPixmap>

namespace velistra {

// The calculator face: the whole 536 x 384 background of the main window,
// with the frames under every key label, the sunken display strip and the
// indicator windows. The face itself is 535 x 383 from the top-left corner; the
// last column and row keep the window's button-shadow background.
QPixmap DisegnaFaccia();
// The numbered indicator pictures of the main window (1 to 29), each at the size
// of the indicator that shows it; a null pixmap for any other number.
QPixmap ImmagineIndicatore(int numero);
// The program's icon (window, notification area), in 16 and 32 pixels.
QIcon IconaProgramma();

// The four indicators of the main window.
enum class Indicatore { Sensori, Standard, Gradi, Segnale };
// What an indicator shows when the window is created, before anything is lit:
// the sensor plate, IPTS 68 / ITS 90, °C / °F, mV / ohm, every text unlit.
QPixmap ImmagineSpenta(Indicatore indicatore);

} // namespace velistra
