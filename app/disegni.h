#pragma once
// The artwork of the calculator, painted by code at its exact sizes.

#include <QIcon>
#include <QPixmap>

namespace velistra {

// The calculator face: the whole 536 x 384 background of the main window,
// with the frames under every key label, the sunken display strip and the
// indicator windows.
QPixmap DisegnaFaccia();
// The numbered indicator pictures of the main window (1 to 29).
QPixmap ImmagineIndicatore(int numero);
// The program's icon (window, notification area).
QIcon IconaProgramma();

} // namespace velistra
