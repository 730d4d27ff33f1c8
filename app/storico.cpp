#include "app/storico.h"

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

ListaStorico::ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco)
    : QListWidget(faccia), campoFuoco(campoFuoco) {
    setObjectName(QStringLiteral("Lst_Storico"));
    setGeometry(PosizioneStorico.InPixel());
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFont(CarattereFaccia(8.25));
    // Every line is one row of text: the list never measures them one by one.
    setUniformItemSizes(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Text, QColor(0, 0, 64));
    setPalette(tavolozza);
    setTabOrder(this, campoFuoco);
}

void ListaStorico::Aggiungi(const QString& riga) {
    addItem(riga);
    setCurrentRow(count() - 1, QItemSelectionModel::ClearAndSelect);
    campoFuoco->setFocus();
}

void ListaStorico::AggiungiConPunti(QString riga) {
    Aggiungi(riga.replace(QLatin1Char(','), QLatin1Char('.')));
}

void ListaStorico::Cancella() {
    clear();
    campoFuoco->setFocus();
}

void ListaStorico::Deseleziona() {
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::Clear);
    campoFuoco->setFocus();
}

QStringList ListaStorico::RigheSelezionate() const {
    QStringList righe;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) righe << item(i)->text();
    return righe;
}

void ListaStorico::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        if (menuContestuale) menuContestuale->popup(evento->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(evento);
}

void ListaStorico::keyPressEvent(QKeyEvent* evento) {
    QListWidget::keyPressEvent(evento);
    evento->accept();
}

} // namespace velistra
