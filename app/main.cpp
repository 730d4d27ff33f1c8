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
    velistra::Velistra finestra;
    finestra.show();
    return applicazione.exec();
}
