// Placeholder until the artwork is painted.
#include "app/disegni.h"

namespace velistra {

QPixmap DisegnaFaccia() {
    QPixmap faccia(536, 384);
    faccia.fill(Qt::lightGray);
    return faccia;
}

QPixmap ImmagineIndicatore(int /*numero*/) {
    QPixmap immagine(32, 32);
    immagine.fill(Qt::gray);
    return immagine;
}

QIcon IconaProgramma() { return QIcon(ImmagineIndicatore(0)); }

} // namespace velistra
