#include "app/disegni_pronti.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace velistra {

namespace {

// A picture's exact pixels of 32 bits, as runs of equal pixels (a count,
// then the pixel), deflated.
struct Pronta {
    int larghezza;
    int altezza;
    int formato; // QImage::Format
    std::size_t tratti;
    const unsigned char* byte;
    std::size_t misura;
};

#include "app/disegni_pronti_dati.inc"

// Unpacks the runs straight into the image the pixmap then takes over.
QPixmap Decodifica(const Pronta& pronta) {
    QImage immagine(pronta.larghezza, pronta.altezza, static_cast<QImage::Format>(pronta.formato));
    if (immagine.isNull() || immagine.depth() != 32 ||
        immagine.bytesPerLine() != qsizetype(pronta.larghezza) * 4)
        return QPixmap();
    std::vector<std::uint32_t> tratti(2 * pronta.tratti);
    auto lunghezza = static_cast<uLongf>(tratti.size() * sizeof(std::uint32_t));
    if (uncompress(reinterpret_cast<Bytef*>(tratti.data()), &lunghezza, pronta.byte,
                   static_cast<uLong>(pronta.misura)) != Z_OK ||
        lunghezza != tratti.size() * sizeof(std::uint32_t))
        return QPixmap();
    auto* pixel = reinterpret_cast<std::uint32_t*>(immagine.bits());
    std::size_t resto = std::size_t(pronta.larghezza) * std::size_t(pronta.altezza);
    for (std::size_t i = 0; i < tratti.size(); i += 2) {
        const std::size_t quanti = tratti[i];
        if (quanti > resto) return QPixmap();
        pixel = std::fill_n(pixel, quanti, tratti[i + 1]);
        resto -= quanti;
    }
    if (resto != 0) return QPixmap();
    return QPixmap::fromImage(std::move(immagine));
}

} // namespace

QPixmap FacciaDipinta() {
    return Decodifica(Faccia);
}

QPixmap IndicatoreDipinto(Immagine immagine) {
    const auto numero = static_cast<std::size_t>(immagine);
    if (numero == 0 || numero >= std::size(Immagini)) return QPixmap();
    return Decodifica(*Immagini[numero]);
}

QPixmap IndicatoreSpento(Indicatore indicatore) {
    return Decodifica(*Spente[static_cast<std::size_t>(indicatore)]);
}

QIcon IconaDipinta() {
    QIcon icona;
    icona.addPixmap(Decodifica(Icona16));
    icona.addPixmap(Decodifica(Icona32));
    return icona;
}

} // namespace velistra
