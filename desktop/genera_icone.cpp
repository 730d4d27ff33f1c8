// Renders the program's icon for the desktop's icon theme: one PNG per size,
// drawn by the same code as the window's icon.
//
//   genera_icone <theme folder> <size>...
//
// writes <theme folder>/<size>x<size>/apps/velistra_tc_rtd.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

#include "app/disegni.h"

int main(int argc, char* argv[]) {
    QGuiApplication applicazione(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: genera_icone <theme folder> <size>...\n");
        return 2;
    }
    const QDir tema(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool numero = false;
        const int lato = QByteArray(argv[i]).toInt(&numero);
        if (!numero || lato < 1) {
            std::fprintf(stderr, "genera_icone: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString cartella = QStringLiteral("%1x%1/apps").arg(lato);
        const QString file = tema.filePath(cartella + QStringLiteral("/velistra_tc_rtd.png"));
        if (!tema.mkpath(cartella) || !velistra::IconaProgramma(lato).save(file, "PNG")) {
            std::fprintf(stderr, "genera_icone: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
