#include "app/faccia.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "app/disegni_pronti.h"
#include "app/geometria.h"

namespace velistra {

namespace {
constexpr int RigheStriscia = 32;
} // namespace

Faccia::Faccia(QWidget* parent) : QWidget(parent), immagine(FacciaDipinta()) {
    setObjectName(QStringLiteral("Faccia"));
    setFixedSize(LarghezzaFaccia, AltezzaFaccia);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Faccia::paintEvent(QPaintEvent* evento) {
    QPainter pittore(this);
    // The background is the system's button-shadow colour.
    // Only the parts asked for: a few small ones may lie far apart.
    const QColor sfondo = palette().color(QPalette::Dark);
    for (const QRect& parte : evento->region()) {
        pittore.fillRect(parte, sfondo);
        const QRect dipinta = parte & AreaImmagineFaccia;
        // In strips of a few lines: a larger copy makes the toolkit start
        // helper threads for it, which at start-up cost more than the copy.
        for (int y = dipinta.top(); y <= dipinta.bottom(); y += RigheStriscia) {
            const QRect striscia(dipinta.left(), y, dipinta.width(),
                                 std::min(RigheStriscia, dipinta.bottom() - y + 1));
            pittore.drawPixmap(striscia, immagine, striscia);
        }
    }
    // The etched rule under the sensor plate: a grey line over a white one.
    pittore.setPen(QColor(192, 192, 192));
    pittore.drawLine(Pixel(350), Pixel(990), Pixel(3600), Pixel(990));
    pittore.setPen(Qt::white);
    pittore.drawLine(Pixel(350), Pixel(1005), Pixel(3600), Pixel(1005));
}

} // namespace velistra
