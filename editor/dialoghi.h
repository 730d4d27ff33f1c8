#pragma once
// The editor's message box and input box, with the styles of the engine's
// message boxes (engine/finestra.h).

#include <QString>

class QWidget;

namespace velistra::editor {

// Modal message box over `genitore`; lines are separated by a carriage
// return. The style is the sum of an icon, the buttons and the foreground bit.
void MostraMessaggio(const QString& testo, int stile, const QString& titolo, QWidget* genitore);
// Modal input box with one text field; "" when the user cancels.
QString ChiediTesto(const QString& richiesta, const QString& titolo, const QString& predefinito,
                    QWidget* genitore);
// The text without the blanks at either end (only blanks: tabs stay).
QString Rifilato(const QString& testo);

} // namespace velistra::editor
