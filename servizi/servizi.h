#pragma once
// The services of the window toolkit that the windows' code leans on:
// message boxes, the input box, the clipboard and the pending-message pump.

#include <QString>

#include "engine/finestra.h"

class QWidget;

namespace velistra::servizi {

// Modal message box; gives the button pressed (Risposta::Ok or
// Risposta::Annulla). The style joins an icon, the buttons and the foreground
// part. Lines are separated by a carriage return.
int MostraMessaggio(const QString& testo, Stile stile, const QString& titolo,
                    QWidget* genitore = nullptr);
// Modal input box with one text field; "" when the user cancels.
QString ChiediTesto(const QString& richiesta, const QString& titolo, const QString& predefinito,
                    QWidget* genitore = nullptr);

// The text without the blanks at either end (tabs stay).
QString RifilaSpazi(const QString& testo);

// The clipboard as plain text; reading gives "" when it holds no text.
void AppuntiSvuota();
void AppuntiScriviTesto(const QString& testo);
QString AppuntiLeggiTesto();

// Runs every window event already waiting (clicks, keys, repaints). A handler
// that calls it can be entered again before it goes on.
void EseguiMessaggiInSospeso();

} // namespace velistra::servizi
