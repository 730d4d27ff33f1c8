#include "app/storico.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/velistra.h"

namespace velistra {

void ListaStorico::mousePressEvent(QMouseEvent* evento) {
    emit pulsantePremuto(evento->button(), evento->globalPosition().toPoint());
    // The right button opens the edit menu and leaves the selection alone.
    if (evento->button() != Qt::RightButton) QListWidget::mousePressEvent(evento);
}

void ListaStorico::keyPressEvent(QKeyEvent* evento) {
    QListWidget::keyPressEvent(evento);
    evento->accept();
}

CampoFuoco::CampoFuoco(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(tavolozza);
}

void CampoFuoco::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}

void Velistra::AggiungiStorico(const std::string& riga) {
    AggiungiRiga(QString::fromStdString(riga));
}

void Velistra::AggiungiRiga(const QString& riga) {
    Lst_Storico->addItem(riga);
    // The new line becomes the only selected one.
    Lst_Storico->setCurrentRow(Lst_Storico->count() - 1, QItemSelectionModel::ClearAndSelect);
    Lst_Storico->update();
    txt_Focus->setFocus();
    update();
}

// Lines built with the user's decimal sign that must show ".".
void Velistra::AggiungiRigaPunti(QString riga) {
    AggiungiRiga(riga.replace(QLatin1Char(','), QLatin1Char('.')));
}

void Velistra::CancellaStorico() {
    Lst_Storico->clear();
    txt_Focus->setFocus();
    update();
}

void Velistra::DeselezionaStorico() {
    Lst_Storico->clearSelection();
    Lst_Storico->setCurrentRow(-1, QItemSelectionModel::Clear);
    Lst_Storico->update();
    txt_Focus->setFocus();
    update();
}

void Velistra::Velistra_Lst_Storico_MouseDown(Qt::MouseButton pulsante, const QPoint& globale) {
    if (pulsante == Qt::RightButton) MenuModifica->popup(globale);
}

void Velistra::Velistra_Display_Click() {
    DeselezionaStorico();
}

} // namespace velistra
