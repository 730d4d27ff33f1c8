#include <QApplication>

#include "app/applicazione.h"
#include "app/velistra.h"

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    velistra::ImpostaIdentita(applicazione);
    velistra::CaricaTraduzioneItaliana(applicazione);
    velistra::ImpostaSeparatoriDiSistema();
    velistra::Velistra finestra;
    finestra.show();
    return applicazione.exec();
}
