// Paints the calculator's artwork once, when the program is built, and writes
// it into a C++ source the window includes: the face, the numbered indicator
// pictures, the unlit indicators and the icon at 16 and 32 pixels. Each
// picture is kept as its exact pixels, compressed; at start-up the window only
// inflates the ones it shows instead of painting them with fonts and paths.
//
//   genera_disegni <output file>

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/disegni.h"

namespace {

using velistra::Immagine;
using velistra::Indicatore;

constexpr int UltimaImmagine = static_cast<int>(Immagine::PiastraKty);

// One picture as a C++ constant named `nome`: width, height, pixel format,
// then its pixels as runs of equal pixels (count, pixel), deflated. Most rows
// of the artwork are long runs of one colour, so the window inflates about an
// eighth of the bytes and fills runs instead of inflating every pixel.
std::string Costante(const std::string& nome, const QPixmap& disegno) {
    const QImage immagine = disegno.toImage();
    if (immagine.depth() != 32 || immagine.bytesPerLine() != immagine.width() * 4) {
        std::fprintf(stderr, "genera_disegni: %s is not 32 bits per pixel\n", nome.c_str());
        std::exit(1);
    }
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(immagine.constBits());
    const std::size_t quanti = std::size_t(immagine.width()) * std::size_t(immagine.height());
    std::vector<std::uint32_t> tratti;
    for (std::size_t i = 0; i < quanti;) {
        std::size_t fine = i + 1;
        while (fine < quanti && pixel[fine] == pixel[i])
            ++fine;
        tratti.push_back(static_cast<std::uint32_t>(fine - i));
        tratti.push_back(pixel[i]);
        i = fine;
    }
    const auto misura = static_cast<uLong>(tratti.size() * sizeof(std::uint32_t));
    std::vector<Bytef> compressi(compressBound(misura));
    uLongf lunghezza = compressi.size();
    if (compress2(compressi.data(), &lunghezza, reinterpret_cast<const Bytef*>(tratti.data()),
                  misura, 9) != Z_OK) {
        std::fprintf(stderr, "genera_disegni: cannot compress %s\n", nome.c_str());
        std::exit(1);
    }
    std::string testo = "constexpr unsigned char " + nome + "_byte[] = {";
    for (uLongf i = 0; i < lunghezza; ++i) {
        if (i % 20 == 0) testo += "\n";
        testo += std::to_string(compressi[i]) + ",";
    }
    testo += "\n};\nconstexpr Pronta " + nome + " = {" + std::to_string(immagine.width()) + ", " +
             std::to_string(immagine.height()) + ", " +
             std::to_string(static_cast<int>(immagine.format())) + ", " +
             std::to_string(tratti.size() / 2) + ", " + nome + "_byte, sizeof " + nome +
             "_byte};\n";
    return testo;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_disegni <output file>\n");
        return 2;
    }
    std::string testo = "// Written by genera_disegni when the program was built.\n\n";
    testo += Costante("Faccia", velistra::DisegnaFaccia());
    for (int numero = 1; numero <= UltimaImmagine; ++numero)
        testo +=
            Costante("Immagine" + std::to_string(numero), velistra::ImmagineIndicatore(numero));
    const Indicatore indicatori[] = {Indicatore::Sensori, Indicatore::Standard, Indicatore::Gradi,
                                     Indicatore::Segnale};
    for (const Indicatore indicatore : indicatori)
        testo += Costante("Spenta" + std::to_string(static_cast<int>(indicatore)),
                          velistra::ImmagineSpenta(indicatore));
    testo += Costante("Icona16", velistra::IconaProgramma(16));
    testo += Costante("Icona32", velistra::IconaProgramma(32));

    testo += "\nconstexpr const Pronta* Immagini[] = {nullptr";
    for (int numero = 1; numero <= UltimaImmagine; ++numero)
        testo += ", &Immagine" + std::to_string(numero);
    testo += "};\nconstexpr const Pronta* Spente[] = {";
    for (const Indicatore indicatore : indicatori)
        testo += "&Spenta" + std::to_string(static_cast<int>(indicatore)) + ", ";
    testo += "};\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(testo.data(), static_cast<qint64>(testo.size())) !=
            static_cast<qint64>(testo.size()) ||
        !file.commit()) {
        std::fprintf(stderr, "genera_disegni: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
