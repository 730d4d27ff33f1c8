// The yardstick of the start-up benchmark: a bare Qt main window with a menu
// bar of a few menus over a label of one line of text, the label as large as
// the calculator's face, that ends after its first frame as the program does
// in its start-up measurement. The menus and the text make it load the font
// database and the style's menu bar, as every window with a menu bar does.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/fine_al_primo_frame.h"

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    QMainWindow finestra;
    for (const char* nome : {"File", "Modifica", "Aiuto"}) {
        QMenu* menu = finestra.menuBar()->addMenu(QString::fromLatin1(nome));
        menu->addAction(QStringLiteral("Voce"));
    }
    auto* etichetta = new QLabel(QStringLiteral("Velistra TC/RTD"));
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setFixedSize(536, 384);
    finestra.setCentralWidget(etichetta);
    etichetta->installEventFilter(new velistra::FineAlPrimoFrame(&finestra));
    finestra.show();
    return applicazione.exec();
}
