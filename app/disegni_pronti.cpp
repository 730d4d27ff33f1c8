#include "app/disegni_pronti.h"

#include <QImage>

#include <zlib.h>

#include <cstddef>
#include <iterator>

namespace velistra {

namespace {

// A picture's exact pixels, deflated.
struct Pronta {
    int larghezza;
    int altezza;
    int formato; // QImage::Format
    int bytePerRiga;
    const unsigned char* byte;
    std::size_t misura;
};

#include "app/disegni_pronti_dati.inc"

// Inflates the pixels straight into the image the pixmap then takes over.
QPixmap Decodifica(const Pronta& pronta) {
    QImage immagine(pronta.larghezza, pronta.altezza, static_cast<QImage::Format>(pronta.formato));
    if (immagine.isNull() || immagine.bytesPerLine() != pronta.bytePerRiga) return QPixmap();
    auto lunghezza = static_cast<uLongf>(immagine.sizeInBytes());
    if (uncompress(immagine.bits(), &lunghezza, pronta.byte, static_cast<uLong>(pronta.misura)) !=
            Z_OK ||
        lunghezza != static_cast<uLongf>(immagine.sizeInBytes()))
        return QPixmap();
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
