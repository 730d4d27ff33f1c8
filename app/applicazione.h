#pragma once
// What the program sets up before its window exists.

class QApplication;
class QWidget;

namespace velistra {

// The program's name and icon as the desktop shows them (task bar, window
// switchers, notification area).
void ImpostaIdentita(QApplication& applicazione);
// Italian texts for the toolkit's own buttons and dialogs.
void CaricaTraduzioneItaliana(QApplication& applicazione);
// The user's decimal and grouping signs, from the system's locale.
void ImpostaSeparatoriDiSistema();

// With the environment variable VELISTRA_FINE_AL_PRIMO_FRAME set, the
// process ends at once (status 0, nothing torn down) once `finestra` has
// painted its first frame: the start-up benchmark measures a start with it.
// Otherwise nothing.
void FineAlPrimoFrameSeRichiesta(QWidget& finestra);

} // namespace velistra
