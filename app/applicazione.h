#pragma once
// What the program sets up before its window exists.

class QApplication;

namespace velistra {

// Italian texts for the toolkit's own buttons and dialogs.
void CaricaTraduzioneItaliana(QApplication& applicazione);
// The user's decimal and grouping signs, from the system's locale.
void ImpostaSeparatoriDiSistema();

} // namespace velistra
