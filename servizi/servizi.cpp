/*
 * Turns the window toolkit's message box, input box, clipboard and event loop into plain functions
 * for the window code. The message box takes its icon and buttons from the parts of a `Stile`,
 * shows text whose line breaks are made uniform first, and answers with a `Risposta` value read
 * from the button the user clicked. The input box always stays on top and gives an empty text on
 * cancel. Trimming passes the text through the engine's `Rifila` as a UTF-8 `std::string`.
 */
#include "servizi/servizi.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>

#include "engine/finestra.h"
#include "engine/numeri.h"

namespace velistra::servizi {

namespace {

// Only the style's icon part counts here; any icon other than the three listed gives a box without
// an icon.
QMessageBox::Icon Icona(Stile stile) {
    const Stile icona = stile.Icona();
    if (icona == Stile::Critico) return QMessageBox::Critical;
    if (icona == Stile::Esclamativo) return QMessageBox::Warning;
    if (icona == Stile::Informazione) return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

} // namespace

int MostraMessaggio(const QString& testo, Stile stile, const QString& titolo, QWidget* genitore) {
    QString righe = testo;
    // CR LF is replaced before a lone CR, so a pair becomes one line break, not two: "a\r\nb\rc"
    // becomes "a\nb\nc".
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    righe.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(Icona(stile), titolo, righe, QMessageBox::NoButton, genitore);
    const bool conAnnulla = stile.Pulsanti() == Stile::OkAnnulla;
    box.setStandardButtons(conAnnulla ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape presses Cancel when the box has one and Ok otherwise, so Escape gives Annulla only in
    // the Ok/Cancel style.
    box.setEscapeButton(conAnnulla ? QMessageBox::Cancel : QMessageBox::Ok);
    if (stile.PortaInPrimoPiano()) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    box.exec();
    // The answer comes from the clicked button, not from `exec`: a click on Cancel, or Escape
    // where Cancel is the escape button, gives Annulla.
    return box.clickedButton() == box.button(QMessageBox::Cancel) ? Risposta::Annulla
                                                                  : Risposta::Ok;
}

QString ChiediTesto(const QString& richiesta, const QString& titolo, const QString& predefinito,
                    QWidget* genitore) {
    QInputDialog box(genitore);
    box.setWindowTitle(titolo);
    box.setLabelText(richiesta);
    box.setTextValue(predefinito);
    // Above the windows that stay on top, such as the editor.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A rejected box gives the empty text, so to the caller a cancel looks the same as an accepted
    // empty field.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString RifilaSpazi(const QString& testo) {
    // The text reaches `Rifila` as UTF-8 and comes back from UTF-8, so characters outside Latin-1
    // survive the trip.
    return QString::fromStdString(std::string(Rifila(testo.toStdString())));
}

void AppuntiSvuota() {
    QGuiApplication::clipboard()->clear();
}

void AppuntiScriviTesto(const QString& testo) {
    AppuntiSvuota();
    QGuiApplication::clipboard()->setText(testo);
}

QString AppuntiLeggiTesto() {
    return QGuiApplication::clipboard()->text();
}

void EseguiMessaggiInSospeso() {
    QCoreApplication::processEvents();
}

} // namespace velistra::servizi
