/*
 * Shows the editor's modal message box and text input box as Qt dialogs, and trims text through
 * the engine's Rifila by converting to std::string and back.
 */
#include "editor/dialoghi.h"

#include <QInputDialog>
#include <QMessageBox>

#include "engine/finestra.h"
#include "engine/numeri.h"

namespace velistra::editor {

void MostraMessaggio(const QString& testo, int stile, const QString& titolo, QWidget* genitore) {
    QString righe = testo;
    // CR LF is replaced before lone CR, so "a\r\nb" becomes a single line break, not two.
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    righe.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    // Only the bits under 0xF0 choose the icon, and any other value there gives no icon; the box
    // always shows a single OK button.
    switch (stile & 0xF0) {
    case Stile::Critico:
        icona = QMessageBox::Critical;
        break;
    case Stile::Esclamativo:
        icona = QMessageBox::Warning;
        break;
    case Stile::Informazione:
        icona = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icona, titolo, righe, QMessageBox::Ok, genitore);
    if (stile & Stile::InPrimoPiano) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

QString ChiediTesto(const QString& richiesta, const QString& titolo, const QString& predefinito,
                    QWidget* genitore) {
    QInputDialog box(genitore);
    box.setWindowTitle(titolo);
    box.setLabelText(richiesta);
    box.setTextValue(predefinito);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A cancelled box gives a null QString, which compares equal to "".
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString Rifilato(const QString& testo) {
    return QString::fromStdString(std::string(Rifila(testo.toStdString())));
}

} // namespace velistra::editor
