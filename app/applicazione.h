#pragma once
// What the program sets up before its window exists.

class QApplication;

namespace velistra {

// The program's name and icon as the desktop shows them (task bar, window
// switchers, notification area).
void ImpostaIdentita(QApplication& applicazione);
// Italian texts for the toolkit's own buttons and dialogs.
void CaricaTraduzioneItaliana(QApplication& applicazione);
// The user's decimal and grouping signs, from the system's locale.
void ImpostaSeparatoriDiSistema();

} // namespace velistra
