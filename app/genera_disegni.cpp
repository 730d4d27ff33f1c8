// Paints the calculator's artwork once, when the program is built, and saves
// each picture as a PNG file that the build puts in the program's resources
// (":/disegni/..."): the face, the numbered indicator pictures, the unlit
// indicators and the icon at 16 and 32 pixels. At start-up the window loads
// the ones it shows instead of painting them with fonts and paths.
//
//   genera_disegni <output folder>
//
// The file names are those of disegni_pronti.cpp and app/CMakeLists.txt.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

#include "app/disegni.h"

namespace {

using velistra::Immagine;
using velistra::Indicatore;

constexpr int UltimaImmagine = static_cast<int>(Immagine::PiastraKty);

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_disegni <output folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "genera_disegni: cannot create %s\n", argv[1]);
        return 1;
    }
    bool riuscito = true;
    const auto salva = [&](const QString& nome, const QPixmap& disegno) {
        const QString file = cartella.filePath(nome);
        if (!disegno.save(file, "PNG")) {
            std::fprintf(stderr, "genera_disegni: cannot write %s\n", qPrintable(file));
            riuscito = false;
        }
    };
    salva(QStringLiteral("faccia.png"), velistra::DisegnaFaccia());
    for (int numero = 1; numero <= UltimaImmagine; ++numero)
        salva(QStringLiteral("immagine_%1.png").arg(numero), velistra::ImmagineIndicatore(numero));
    for (const Indicatore indicatore :
         {Indicatore::Sensori, Indicatore::Standard, Indicatore::Gradi, Indicatore::Segnale})
        salva(QStringLiteral("spenta_%1.png").arg(static_cast<int>(indicatore)),
              velistra::ImmagineSpenta(indicatore));
    for (const int lato : {16, 32})
        salva(QStringLiteral("icona_%1.png").arg(lato), velistra::IconaProgramma(lato));
    return riuscito ? 0 : 1;
}
