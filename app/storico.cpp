#include "app/storico.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QtMath>

#include <algorithm>

#include "app/barra.h"
#include "app/disegni.h"
#include "app/geometria.h"
#include "app/storico_accessibile.h"

namespace velistra {

CampoFuoco::CampoFuoco(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("txt_Focus"));
    setGeometry(PosizioneCampoFuoco.InPixel());
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(tavolozza);
}

void CampoFuoco::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}

namespace {

// Blank space on either side of a line's text.
constexpr int MargineTesto = 4;

} // namespace

ListaStorico::ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco)
    : QAbstractScrollArea(faccia), campoFuoco(campoFuoco) {
    setObjectName(QStringLiteral("Lst_Storico"));
    // Screen readers see the lines through an interface of our own,
    // installed with the first history.
    static const bool accessibile = (QAccessible::installFactory(StoricoAccessibile), true);
    (void)accessibile;
    setVerticalScrollBar(new BarraScorrimento(Qt::Vertical, this));
    setHorizontalScrollBar(new BarraScorrimento(Qt::Horizontal, this));
    // The list shows its scroll bars itself (see AggiornaBarre): the scroll
    // area's own check would run as a queued call after every change of
    // range, one more trip through the event loop for every new line.
    for (QScrollBar* barra : {verticalScrollBar(), horizontalScrollBar()})
        disconnect(barra, QMetaMethod::fromSignal(&QAbstractSlider::rangeChanged), this,
                   QMetaMethod());
    TogliBarre();
    setGeometry(PosizioneStorico.InPixel());
    setFont(CarattereFaccia(8.25));
    setFocusPolicy(Qt::StrongFocus);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Text, QColor(0, 0, 64));
    setPalette(tavolozza);
    // Every pixel of the viewport is painted here, so that what it shows
    // can be moved instead of painted again when the list scrolls.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    altezzaRiga = fontMetrics().height() + 2;
    setTabOrder(this, campoFuoco);
    AggiornaBarre();
}

int ListaStorico::PrimaVisibile() const {
    return verticalScrollBar()->value();
}

int ListaStorico::RigheIntere() const {
    return std::max(1, viewport()->height() / altezzaRiga);
}

int ListaStorico::RigaAllAltezza(int y) const {
    const int passi = y >= 0 ? y / altezzaRiga : -((-y + altezzaRiga - 1) / altezzaRiga);
    return PrimaVisibile() + passi;
}

QRect ListaStorico::RettangoloRiga(int riga) const {
    return {0, (riga - PrimaVisibile()) * altezzaRiga, viewport()->width(), altezzaRiga};
}

// The vertical bar counts lines, the last one whole at the bottom; the
// sideways bar counts pixels of the widest line. While the list is shown, a
// bar shows from the first time it is needed until the history is cleared
// (the history only grows in between); showing one narrows the view, so the
// other is checked again after it. The list decides afresh each time it is
// shown, when its size is final.
void ListaStorico::AggiornaBarre() {
    QScrollBar* verticale = verticalScrollBar();
    const int intere = RigheIntere();
    verticale->setPageStep(intere);
    verticale->setSingleStep(1);
    verticale->setRange(0, std::max(0, Righe() - intere));
    QScrollBar* orizzontale = horizontalScrollBar();
    const int larghezza = viewport()->width();
    orizzontale->setPageStep(larghezza);
    orizzontale->setSingleStep(altezzaRiga);
    orizzontale->setRange(0, std::max(0, larghezzaRighe - larghezza));

    // Each change of policy lays the list out again at once, and the new
    // size of the view comes back here through resizeEvent.
    if (!isVisible()) return;
    if (verticale->maximum() > 0 && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (orizzontale->maximum() > 0 && horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

const QStaticText& ListaStorico::TestoPronto(int riga) const {
    auto trovato = testiPronti.find(riga);
    if (trovato != testiPronti.end()) return *trovato;
    // A line is shown on one line: control characters show as blanks.
    QString testo = Riga(riga);
    for (QChar& c : testo)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    QStaticText pronto(testo);
    pronto.setTextFormat(Qt::PlainText);
    pronto.prepare(QTransform(), font());
    return *testiPronti.insert(riga, pronto);
}

// Keeps the laid-out lines of about three views around the one shown.
void ListaStorico::PotaTestiPronti() const {
    const int intere = RigheIntere();
    if (testiPronti.size() <= 6 * intere + 16) return;
    const int da = PrimaVisibile() - intere;
    const int a = PrimaVisibile() + 2 * intere;
    testiPronti.removeIf([da, a](const auto& voce) { return voce.key() < da || voce.key() > a; });
}

void ListaStorico::TogliBarre() {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListaStorico::showEvent(QShowEvent* evento) {
    QAbstractScrollArea::showEvent(evento);
    TogliBarre();
    AggiornaBarre();
    if (Righe() > 0 && corrente == Righe() - 1) MostraRiga(corrente);
}

void ListaStorico::MostraRiga(int riga) {
    const int prima = PrimaVisibile();
    if (riga < prima)
        verticalScrollBar()->setValue(riga);
    else if (riga >= prima + RigheIntere())
        verticalScrollBar()->setValue(riga - RigheIntere() + 1);
}

void ListaStorico::RidisegnaRighe(int da, int a) {
    const int prima = PrimaVisibile();
    // One partly shown line may follow the whole ones.
    da = std::max(da, prima);
    a = std::min(a, prima + RigheIntere());
    if (da > a) return;
    viewport()->update(RettangoloRiga(da).united(RettangoloRiga(a)));
}

void ListaStorico::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy * altezzaRiga);
}

bool ListaStorico::Selezionata(int riga) const {
    return riga >= primaScelta && riga <= ultimaScelta && scelte[static_cast<std::size_t>(riga)];
}

void ListaStorico::Scegli(int riga, bool scelta) {
    if (Selezionata(riga) == scelta) return;
    scelte[static_cast<std::size_t>(riga)] = scelta;
    if (scelta) {
        if (primaScelta > ultimaScelta) {
            primaScelta = ultimaScelta = riga;
        } else {
            primaScelta = std::min(primaScelta, riga);
            ultimaScelta = std::max(ultimaScelta, riga);
        }
    }
    RidisegnaRighe(riga, riga);
}

void ListaStorico::SvuotaScelta() {
    for (int riga = primaScelta; riga <= ultimaScelta; ++riga)
        Scegli(riga, false);
    primaScelta = 0;
    ultimaScelta = -1;
}

void ListaStorico::SceglieSolo(int riga) {
    SvuotaScelta();
    Scegli(riga, true);
}

void ListaStorico::SceglieIntervallo(int da, int a, bool aggiungendo) {
    if (da > a) std::swap(da, a);
    if (!aggiungendo) {
        // Lines that stay chosen are not painted again.
        for (int riga = primaScelta; riga <= ultimaScelta; ++riga)
            if (riga < da || riga > a) Scegli(riga, false);
        primaScelta = da;
        ultimaScelta = a;
    }
    for (int riga = da; riga <= a; ++riga)
        Scegli(riga, true);
}

void ListaStorico::CambiaCorrente(int riga) {
    if (riga == corrente) return;
    const int prima = corrente;
    corrente = riga;
    if (hasFocus()) {
        RidisegnaRighe(prima, prima);
        RidisegnaRighe(riga, riga);
        if (riga >= 0) AnnunciaRigaCorrente(*this, riga);
    }
}

void ListaStorico::Aggiungi(const QString& riga) {
    righe.push_back(riga);
    scelte.push_back(false);
    const int nuova = Righe() - 1;
    const int larghezza = qCeil(TestoPronto(nuova).size().width());
    larghezzaRighe = std::max(larghezzaRighe, larghezza + 2 * MargineTesto);
    PotaTestiPronti();
    AggiornaBarre();
    MostraRiga(nuova);
    SceglieSolo(nuova);
    CambiaCorrente(nuova);
    ancora = nuova;
    AnnunciaRigaAggiunta(*this, nuova);
    campoFuoco->setFocus();
}

void ListaStorico::AggiungiConPunti(QString riga) {
    Aggiungi(riga.replace(QLatin1Char(','), QLatin1Char('.')));
}

void ListaStorico::Cancella() {
    righe.clear();
    scelte.clear();
    primaScelta = 0;
    ultimaScelta = -1;
    corrente = ancora = -1;
    larghezzaRighe = 0;
    testiPronti.clear();
    TogliBarre();
    AggiornaBarre();
    viewport()->update();
    campoFuoco->setFocus();
}

void ListaStorico::Deseleziona() {
    SvuotaScelta();
    CambiaCorrente(-1);
    ancora = -1;
    campoFuoco->setFocus();
}

QStringList ListaStorico::RigheSelezionate() const {
    QStringList scelteInOrdine;
    for (int riga = primaScelta; riga <= ultimaScelta; ++riga)
        if (Selezionata(riga)) scelteInOrdine << Riga(riga);
    return scelteInOrdine;
}

void ListaStorico::paintEvent(QPaintEvent* evento) {
    QPainter pittore(viewport());
    const QRect area = evento->rect();
    const QPalette& p = palette();
    const QPalette::ColorGroup gruppo = !isEnabled()       ? QPalette::Disabled
                                        : isActiveWindow() ? QPalette::Active
                                                           : QPalette::Inactive;
    pittore.fillRect(area, p.brush(gruppo, QPalette::Base));
    const int da = std::max(RigaAllAltezza(area.top()), 0);
    const int a = std::min(RigaAllAltezza(area.bottom()), Righe() - 1);
    const int x = MargineTesto - horizontalScrollBar()->value();
    const int alto = (altezzaRiga - pittore.fontMetrics().height()) / 2;
    for (int riga = da; riga <= a; ++riga) {
        const QRect rettangolo = RettangoloRiga(riga);
        const bool scelta = Selezionata(riga);
        if (scelta) pittore.fillRect(rettangolo, p.brush(gruppo, QPalette::Highlight));
        pittore.setPen(p.color(gruppo, scelta ? QPalette::HighlightedText : QPalette::Text));
        pittore.drawStaticText(QPoint(x, rettangolo.top() + alto), TestoPronto(riga));
        if (riga == corrente && hasFocus()) {
            QStyleOptionFocusRect cornice;
            cornice.initFrom(this);
            cornice.rect = rettangolo;
            cornice.backgroundColor =
                p.color(gruppo, scelta ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cornice, &pittore, this);
        }
    }
    PotaTestiPronti();
}

void ListaStorico::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        if (menuContestuale) menuContestuale->popup(evento->globalPosition().toPoint());
        return;
    }
    if (evento->button() != Qt::LeftButton) return;
    const int riga = RigaAllAltezza(evento->position().toPoint().y());
    const Qt::KeyboardModifiers tasti = evento->modifiers();
    if (riga < 0 || riga >= Righe()) {
        // A click below the last line chooses nothing.
        if (!(tasti & (Qt::ControlModifier | Qt::ShiftModifier))) SvuotaScelta();
        return;
    }
    if ((tasti & Qt::ShiftModifier) && ancora >= 0 && ancora < Righe()) {
        SceglieIntervallo(ancora, riga, tasti & Qt::ControlModifier);
    } else if (tasti & Qt::ControlModifier) {
        Scegli(riga, !Selezionata(riga));
        ancora = riga;
    } else {
        SceglieSolo(riga);
        ancora = riga;
    }
    trascinando = !(tasti & Qt::ControlModifier);
    CambiaCorrente(riga);
    MostraRiga(riga);
}

// Dragging with the left button chooses the lines from where it started;
// beyond the top or bottom it scrolls a line at a time.
void ListaStorico::mouseMoveEvent(QMouseEvent* evento) {
    if (!trascinando || !(evento->buttons() & Qt::LeftButton) || Righe() == 0) return;
    const int riga = std::clamp(RigaAllAltezza(evento->position().toPoint().y()), 0, Righe() - 1);
    SceglieIntervallo(ancora, riga, false);
    CambiaCorrente(riga);
    MostraRiga(riga);
}

void ListaStorico::mouseReleaseEvent(QMouseEvent*) {
    trascinando = false;
}

void ListaStorico::mouseDoubleClickEvent(QMouseEvent* evento) {
    mousePressEvent(evento);
}

void ListaStorico::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
    if (Righe() == 0) return;
    if (evento->matches(QKeySequence::SelectAll)) {
        SceglieIntervallo(0, Righe() - 1, false);
        return;
    }
    const int ultima = Righe() - 1;
    const int da = corrente >= 0 ? corrente : 0;
    int riga;
    switch (evento->key()) {
    case Qt::Key_Up:
        riga = da - 1;
        break;
    case Qt::Key_Down:
        riga = corrente >= 0 ? da + 1 : 0;
        break;
    case Qt::Key_PageUp:
        riga = da - RigheIntere();
        break;
    case Qt::Key_PageDown:
        riga = da + RigheIntere();
        break;
    case Qt::Key_Home:
        riga = 0;
        break;
    case Qt::Key_End:
        riga = ultima;
        break;
    case Qt::Key_Space:
        if (corrente < 0) return;
        Scegli(corrente,
               (evento->modifiers() & Qt::ControlModifier) ? !Selezionata(corrente) : true);
        ancora = corrente;
        return;
    default:
        return;
    }
    riga = std::clamp(riga, 0, ultima);
    const Qt::KeyboardModifiers tasti = evento->modifiers();
    if (tasti & Qt::ShiftModifier) {
        if (ancora < 0 || ancora > ultima) ancora = da;
        SceglieIntervallo(ancora, riga, tasti & Qt::ControlModifier);
    } else if (!(tasti & Qt::ControlModifier)) {
        SceglieSolo(riga);
        ancora = riga;
    }
    CambiaCorrente(riga);
    MostraRiga(riga);
}

// The visible area shrinks when a line wider than the list brings the
// sideways scroll bar: the newest line stays in sight.
void ListaStorico::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    AggiornaBarre();
    if (Righe() > 0 && corrente == Righe() - 1) MostraRiga(corrente);
}

// The focus frame shows only while the list has the focus.
void ListaStorico::focusInEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusInEvent(evento);
    RidisegnaRighe(corrente, corrente);
}

void ListaStorico::focusOutEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusOutEvent(evento);
    RidisegnaRighe(corrente, corrente);
}

// The selection's colour follows the window's activation; the rows follow
// the font.
void ListaStorico::changeEvent(QEvent* evento) {
    QAbstractScrollArea::changeEvent(evento);
    switch (evento->type()) {
    case QEvent::FontChange:
        altezzaRiga = fontMetrics().height() + 2;
        testiPronti.clear();
        AggiornaBarre();
        viewport()->update();
        break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        viewport()->update();
        break;
    default:
        break;
    }
}

} // namespace velistra
