#include "app/storico.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/disegni.h"
#include "app/geometria.h"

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

int RigheStorico::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(righe.size());
}

QVariant RigheStorico::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !indice.isValid()) return {};
    return Riga(indice.row());
}

void RigheStorico::Aggiungi(const QString& riga) {
    const int n = rowCount();
    beginInsertRows({}, n, n);
    righe.push_back(riga);
    endInsertRows();
}

void RigheStorico::Svuota() {
    beginResetModel();
    righe.clear();
    endResetModel();
}

ListaStorico::ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco)
    : QTableView(faccia), modello(this), campoFuoco(campoFuoco) {
    setObjectName(QStringLiteral("Lst_Storico"));
    setGeometry(PosizioneStorico.InPixel());
    setFont(CarattereFaccia(8.25));
    setModel(&modello);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Text, QColor(0, 0, 64));
    setPalette(tavolozza);
    setTabOrder(this, campoFuoco);
    AdattaColonna();
}

// The one column is as wide as the list, or as the widest line, which then
// scrolls sideways.
void ListaStorico::AdattaColonna() {
    const int larghezza = std::max(viewport()->width(), larghezzaRighe);
    if (horizontalHeader()->sectionSize(0) != larghezza) setColumnWidth(0, larghezza);
}

void ListaStorico::Aggiungi(const QString& riga) {
    modello.Aggiungi(riga);
    // Text margins of a cell on either side.
    larghezzaRighe = std::max(larghezzaRighe, fontMetrics().horizontalAdvance(riga) + 8);
    AdattaColonna();
    const QModelIndex ultima = modello.index(modello.rowCount() - 1);
    selectionModel()->setCurrentIndex(ultima, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    campoFuoco->setFocus();
}

void ListaStorico::AggiungiConPunti(QString riga) {
    Aggiungi(riga.replace(QLatin1Char(','), QLatin1Char('.')));
}

void ListaStorico::Cancella() {
    modello.Svuota();
    larghezzaRighe = 0;
    AdattaColonna();
    campoFuoco->setFocus();
}

void ListaStorico::Deseleziona() {
    selectionModel()->clear();
    campoFuoco->setFocus();
}

QStringList ListaStorico::RigheSelezionate() const {
    QModelIndexList scelte = selectionModel()->selectedRows();
    std::sort(scelte.begin(), scelte.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList righe;
    for (const QModelIndex& scelta : scelte)
        righe << Riga(scelta.row());
    return righe;
}

void ListaStorico::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        if (menuContestuale) menuContestuale->popup(evento->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(evento);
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
    if (Righe() > 0 && RigaCorrente() == Righe() - 1) scrollTo(currentIndex());
}

} // namespace velistra
