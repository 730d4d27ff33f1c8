#pragma once
// The calculator's artwork as it was painted when the program was built, by
// the code of disegni.h (genera_disegni), kept as PNG files in the program's
// resources under ":/disegni/": start-up loads these pictures instead of
// painting them.

#include <QIcon>
#include <QPixmap>

#include "app/disegni.h"

namespace velistra {

// The face (DisegnaFaccia).
QPixmap FacciaDipinta();
// Indicator picture 1 to 29 (ImmagineIndicatore); a null pixmap for any other.
QPixmap IndicatoreDipinto(Immagine immagine);
// An indicator before anything is lit (ImmagineSpenta).
QPixmap IndicatoreSpento(Indicatore indicatore);
// The program's icon in 16 and 32 pixels (IconaProgramma).
QIcon IconaDipinta();

} // namespace velistra
