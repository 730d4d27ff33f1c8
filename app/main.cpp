#include <QApplication>

#include "app/applicazione.h"
#include "app/velistra.h"
#include "engine/contesto.h"

int main(int argc, char* argv[]) {
    velistra::AzzeraMotore();
    QApplication applicazione(argc, argv);
    velistra::ImpostaIdentita(applicazione);
    velistra::CaricaTraduzioneItaliana(applicazione);
    velistra::ImpostaSeparatoriDiSistema();
    // The program lives on behind its notification-area icon and ends only
    // through its own end, whatever window closes last.
    QApplication::setQuitOnLastWindowClosed(false);
    // Start-up shows the window, or keeps it behind the icon.
    velistra::Velistra finestra;
    velistra::FineAlPrimoFrameSeRichiesta(finestra);
    return applicazione.exec();
}
