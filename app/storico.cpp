#include "app/storico.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/disegni.h"
#include "app/geometria.h"
#include "app/testi.h"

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

// The lines of the history, as written, in the order they came.
class ModelloStorico : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() ? 0 : static_cast<int>(righe.size());
    }

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        if (ruolo != Qt::DisplayRole || !checkIndex(indice, CheckIndexOption::IndexIsValid))
            return {};
        // A line is shown on one line: control characters show as blanks.
        QString testo = Riga(indice.row());
        for (QChar& c : testo)
            if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
        return testo;
    }

    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        if (!indice.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }

    const QString& Riga(int indice) const { return righe[static_cast<std::size_t>(indice)]; }

    void Aggiungi(const QString& riga) {
        const int nuova = rowCount();
        beginInsertRows({}, nuova, nuova);
        righe.push_back(riga);
        endInsertRows();
    }

    void Svuota() {
        beginResetModel();
        righe.clear();
        endResetModel();
    }

  private:
    std::vector<QString> righe;
};

ListaStorico::ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco)
    : QTableView(faccia), modello(new ModelloStorico(this)), campoFuoco(campoFuoco) {
    setObjectName(QStringLiteral("Lst_Storico"));
    // The headers are hidden and the font set before the model comes, so
    // that no header is ever measured.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFont(CarattereFaccia(8.25));
    setModel(modello);
    setGeometry(PosizioneStorico.InPixel());
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Text, QColor(0, 0, 64));
    setPalette(tavolozza);

    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list; the arrow keys move within it.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // Lines scroll whole up and down; a wide line scrolls sideways by pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every row has the height the font gives it, so that adding a line
    // lays out no other row.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MisuraRighe();
    setTabOrder(this, campoFuoco);
}

int ListaStorico::Righe() const {
    return modello->rowCount();
}

const QString& ListaStorico::Riga(int indice) const {
    return modello->Riga(indice);
}

int ListaStorico::RigaCorrente() const {
    return currentIndex().row();
}

QRect ListaStorico::RettangoloRiga(int riga) const {
    return {0, rowViewportPosition(riga), viewport()->width(), rowHeight(riga)};
}

QStringList ListaStorico::RigheSelezionate() const {
    std::vector<int> scelte;
    for (const QItemSelectionRange& intervallo : selectionModel()->selection())
        for (int riga = intervallo.top(); riga <= intervallo.bottom(); ++riga)
            scelte.push_back(riga);
    std::sort(scelte.begin(), scelte.end());
    scelte.erase(std::unique(scelte.begin(), scelte.end()), scelte.end());
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(scelte.size()));
    for (int riga : scelte)
        righe << Riga(riga);
    return righe;
}

void ListaStorico::MisuraRighe() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    larghezzaRighe = 0;
    for (int riga = 0; riga < Righe(); ++riga)
        larghezzaRighe = std::max(larghezzaRighe, sizeHintForIndex(modello->index(riga)).width());
    AdattaColonna();
}

void ListaStorico::AdattaColonna() {
    const int larghezza = std::max(larghezzaRighe, viewport()->width());
    if (columnWidth(0) != larghezza) setColumnWidth(0, larghezza);
}

void ListaStorico::MostraUltimaSeCorrente() {
    if (Righe() > 0 && RigaCorrente() == Righe() - 1) scrollToBottom();
}

void ListaStorico::ChiudiPressione() {
    if (premuto) pressioneChiusa = true;
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
}

void ListaStorico::Aggiungi(const QString& riga) {
    modello->Aggiungi(riga);
    const QModelIndex nuova = modello->index(Righe() - 1);
    const int larghezza = sizeHintForIndex(nuova).width();
    if (larghezza > larghezzaRighe) {
        larghezzaRighe = larghezza;
        AdattaColonna();
    }
    selectionModel()->setCurrentIndex(nuova, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollToBottom();
    campoFuoco->setFocus();
}

void ListaStorico::AggiungiConPunti(QString riga) {
    Aggiungi(ConPunti(std::move(riga)));
}

void ListaStorico::Cancella() {
    ChiudiPressione();
    modello->Svuota();
    larghezzaRighe = 0;
    AdattaColonna();
    campoFuoco->setFocus();
}

void ListaStorico::Deseleziona() {
    ChiudiPressione();
    selectionModel()->clearSelection();
    selectionModel()->clearCurrentIndex();
    campoFuoco->setFocus();
}

// Typed text does not look for a line: the window has taken the keys it uses.
void ListaStorico::keyboardSearch(const QString&) {}

// Home and End go to the first and the last line.
QModelIndex ListaStorico::moveCursor(CursorAction azione, Qt::KeyboardModifiers tasti) {
    if (azione == MoveHome || azione == MoveEnd) tasti |= Qt::ControlModifier;
    return QTableView::moveCursor(azione, tasti);
}

// Shift without Ctrl chooses only the lines from the anchor to the line
// reached; with Ctrl the range is added to the lines already chosen.
QItemSelectionModel::SelectionFlags ListaStorico::selectionCommand(const QModelIndex& indice,
                                                                   const QEvent* evento) const {
    QItemSelectionModel::SelectionFlags comando = QTableView::selectionCommand(indice, evento);
    if (!evento || !comando.testFlag(QItemSelectionModel::Current) ||
        !comando.testFlag(QItemSelectionModel::Select))
        return comando;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::KeyPress: {
        const Qt::KeyboardModifiers tasti = static_cast<const QInputEvent*>(evento)->modifiers();
        if ((tasti & Qt::ShiftModifier) && !(tasti & Qt::ControlModifier))
            comando |= QItemSelectionModel::Clear;
        break;
    }
    default:
        break;
    }
    return comando;
}

void ListaStorico::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        if (menuContestuale) menuContestuale->popup(evento->globalPosition().toPoint());
        return;
    }
    if (evento->button() == Qt::LeftButton) {
        premuto = true;
        pressioneChiusa = false;
    }
    QTableView::mousePressEvent(evento);
}

// A drag whose selection was cleared under it (a click on the display, the
// Clear key) has ended: the rest of the press chooses nothing.
void ListaStorico::mouseMoveEvent(QMouseEvent* evento) {
    if (pressioneChiusa) return;
    QTableView::mouseMoveEvent(evento);
}

void ListaStorico::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        premuto = false;
        if (pressioneChiusa) {
            pressioneChiusa = false;
            return;
        }
    }
    QTableView::mouseReleaseEvent(evento);
}

void ListaStorico::keyPressEvent(QKeyEvent* evento) {
    QTableView::keyPressEvent(evento);
    evento->accept();
}

// The visible area shrinks when a line wider than the list brings the
// sideways scroll bar: the newest line stays in sight.
void ListaStorico::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    AdattaColonna();
    MostraUltimaSeCorrente();
}

// The rows and the column follow the font.
void ListaStorico::changeEvent(QEvent* evento) {
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) MisuraRighe();
}

} // namespace velistra
