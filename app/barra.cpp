/*
 * Paints a scroll bar whose parts lie where the style puts them but whose look is a few flat fills
 * drawn here. paintEvent records what it showed, the slider rectangle in cursoreDipinto and
 * whether the bar was active in attivaDipinta. sliderChange compares the slider's new rectangle
 * with that record and asks for repaints only over the strips where an end moved, or over a wider
 * area when orientation, activity or the slider's cross-axis band changed. event sets opaque
 * painting again after every polish.
 */
#include "app/barra.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdlib>

namespace velistra {

BarraScorrimento::BarraScorrimento(Qt::Orientation orientamento, QWidget* genitore)
    : QScrollBar(orientamento, genitore) {}

// The bar paints every pixel it covers, so nothing beneath it is painted
// with it; the style clears that mark when it polishes a scroll bar, so it
// is set again after every polish.
bool BarraScorrimento::event(QEvent* evento) {
    const bool gestito = QScrollBar::event(evento);
    if (evento->type() == QEvent::Polish) setAttribute(Qt::WA_OpaquePaintEvent);
    return gestito;
}

namespace {

// A small solid triangle pointing away from the centre of `area`, the way
// its button scrolls.
void Freccia(QPainter& pittore, const QRect& area, Qt::ArrowType verso, const QColor& colore) {
    const QPoint c = area.center();
    // Half-width of the triangle: a quarter of the button's shorter side, at least 2. A 16×16
    // button gives l = 4, so the triangle spans 8 px across and about 5 px along the arrow's
    // direction.
    const int l = std::max(2, std::min(area.width(), area.height()) / 4);
    QPolygon punta;
    switch (verso) {
    case Qt::UpArrow:
        punta << QPoint(c.x() - l, c.y() + l / 2) << QPoint(c.x() + l, c.y() + l / 2)
              << QPoint(c.x(), c.y() - l / 2 - 1);
        break;
    case Qt::DownArrow:
        punta << QPoint(c.x() - l, c.y() - l / 2) << QPoint(c.x() + l, c.y() - l / 2)
              << QPoint(c.x(), c.y() + l / 2 + 1);
        break;
    case Qt::LeftArrow:
        punta << QPoint(c.x() + l / 2, c.y() - l) << QPoint(c.x() + l / 2, c.y() + l)
              << QPoint(c.x() - l / 2 - 1, c.y());
        break;
    default:
        punta << QPoint(c.x() - l / 2, c.y() - l) << QPoint(c.x() - l / 2, c.y() + l)
              << QPoint(c.x() + l / 2 + 1, c.y());
        break;
    }
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(colore);
    pittore.drawPolygon(punta);
}

// A one-pixel frame along the inside of `r`.
void Cornice(QPainter& pittore, const QRect& r, const QColor& colore) {
    // QRect's right() and bottom() are inclusive (left + width - 1), so all four strips stay
    // inside r.
    pittore.fillRect(r.left(), r.top(), r.width(), 1, colore);
    pittore.fillRect(r.left(), r.bottom(), r.width(), 1, colore);
    pittore.fillRect(r.left(), r.top(), 1, r.height(), colore);
    pittore.fillRect(r.right(), r.top(), 1, r.height(), colore);
}

} // namespace

// The same style query paintEvent makes, so the rectangle compared here matches the one that gets
// painted.
QRect BarraScorrimento::Cursore() const {
    QStyleOptionSlider opzioni;
    initStyleOption(&opzioni);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opzioni, QStyle::SC_ScrollBarSlider,
                                   this);
}

void BarraScorrimento::sliderChange(SliderChange cambio) {
    // Turning the orientation, or switching between active and inactive, changes every part's look
    // (the arrow colour, whether a slider exists), so the whole bar is repainted.
    if (cambio == SliderOrientationChange || Attiva() != attivaDipinta) {
        update();
        return;
    }
    // An inactive bar paints no slider, which is why the empty rectangle stands for it.
    const QRect cursore = Attiva() ? Cursore() : QRect();
    // Holds only what the last paint showed; several changes before one paint each compare against
    // that, and their update areas add up.
    const QRect& prima = cursoreDipinto;
    if (cursore == prima) return;
    const bool verticale = orientation() == Qt::Vertical;
    // Same band means the slider keeps its cross-axis position and thickness, so only its two ends
    // along the bar can differ.
    const bool stessaFascia =
        verticale ? prima.left() == cursore.left() && prima.width() == cursore.width()
                  : prima.top() == cursore.top() && prima.height() == cursore.height();
    // With no slider before or after, or a different band, the old and new rectangles are
    // repainted whole.
    if (prima.isEmpty() || cursore.isEmpty() || !stessaFascia) {
        update(prima.united(cursore));
        return;
    }
    // Along the bar the slider only moved or changed length: each of its
    // ends changes from where it was to where it is now, outline included.
    const auto estremo = [&](int da, int a) {
        if (da == a) return;
        const int inizio = std::min(da, a);
        const int lunghezza = std::abs(a - da) + 1;
        update(verticale ? QRect(cursore.left(), inizio, cursore.width(), lunghezza)
                         : QRect(inizio, cursore.top(), lunghezza, cursore.height()));
    };
    // A move shifts both ends; a length change may shift only one, and an unchanged end costs
    // nothing.
    if (verticale) {
        estremo(prima.top(), cursore.top());
        estremo(prima.bottom(), cursore.bottom());
    } else {
        estremo(prima.left(), cursore.left());
        estremo(prima.right(), cursore.right());
    }
}

void BarraScorrimento::paintEvent(QPaintEvent* evento) {
    QStyleOptionSlider opzioni;
    initStyleOption(&opzioni);
    const auto parte = [&](QStyle::SubControl sc) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &opzioni, sc, this);
    };
    const auto premuta = [&](QStyle::SubControl sc) {
        return (opzioni.activeSubControls & sc) && (opzioni.state & QStyle::State_Sunken);
    };
    const QPalette& p = palette();
    const bool attiva = Attiva();
    // Recorded so the next sliderChange sees a switch of activity and repaints everything.
    attivaDipinta = attiva;
    const QColor tasto = p.color(QPalette::Button);
    const QColor bordo = p.color(QPalette::Mid);
    const QColor segno = attiva ? p.color(QPalette::ButtonText) : p.color(QPalette::Mid);
    const QRegion& daDipingere = evento->region();

    QPainter pittore(this);
    // Each rectangle of the dirty region gets the background first, which keeps the opaque-paint
    // promise.
    for (const QRect& r : daDipingere)
        pittore.fillRect(r, tasto.darker(108));

    const bool verticale = orientation() == Qt::Vertical;
    const struct {
        QStyle::SubControl parte;
        Qt::ArrowType verso;
    } bottoni[] = {{QStyle::SC_ScrollBarSubLine, verticale ? Qt::UpArrow : Qt::LeftArrow},
                   {QStyle::SC_ScrollBarAddLine, verticale ? Qt::DownArrow : Qt::RightArrow}};
    for (const auto& b : bottoni) {
        const QRect area = parte(b.parte);
        // Parts outside the dirty region are left untouched.
        if (area.isEmpty() || !daDipingere.intersects(area)) continue;
        pittore.fillRect(area, premuta(b.parte) ? tasto.darker(125) : tasto);
        Cornice(pittore, area, bordo);
        Freccia(pittore, area, b.verso, segno);
    }

    const QRect cursore = attiva ? parte(QStyle::SC_ScrollBarSlider) : QRect();
    // Recorded even when the slider lies outside the dirty region, and empty when inactive: this
    // is the rectangle sliderChange measures against.
    cursoreDipinto = cursore;
    if (cursore.isEmpty() || !daDipingere.intersects(cursore)) return;
    // Darker while being dragged, slightly lighter than the buttons otherwise.
    pittore.fillRect(cursore, isSliderDown() ? tasto.darker(125) : tasto.lighter(104));
    Cornice(pittore, cursore, bordo);
}

} // namespace velistra
