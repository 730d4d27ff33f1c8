#include "app/etichetta.h"

#include <QMouseEvent>
#include <QPainter>

namespace velistra {

// No background of its own: the key frame of the face shows through.
Etichetta::Etichetta(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
}

void Etichetta::ImpostaColoreTesto(const QColor& colore) {
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Active, QPalette::WindowText, colore);
    tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, colore);
    setPalette(tavolozza);
}

void Etichetta::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) premuta_ = true;
    QLabel::mousePressEvent(evento);
}

void Etichetta::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic = premuta_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton) premuta_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (clic) emit cliccata();
}

// A disabled key shows its caption etched into the face, grey with a white
// highlight below and to the right, as the engraved keys of an instrument do.
void Etichetta::paintEvent(QPaintEvent* evento) {
    if (isEnabled()) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter pittore(this);
    pittore.setFont(font());
    const QRect area = contentsRect();
    pittore.setPen(Qt::white);
    pittore.drawText(area.translated(1, 1), static_cast<int>(alignment()), text());
    pittore.setPen(QColor(128, 128, 128));
    pittore.drawText(area, static_cast<int>(alignment()), text());
}

} // namespace velistra
