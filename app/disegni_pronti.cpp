#include "app/disegni_pronti.h"

namespace velistra {

namespace {

// A picture painted when the program was built, from the program's resources.
QPixmap Carica(const QString& nome) {
    return QPixmap(QStringLiteral(":/disegni/") + nome, "PNG");
}

} // namespace

QPixmap FacciaDipinta() {
    return Carica(QStringLiteral("faccia.png"));
}

QPixmap IndicatoreDipinto(Immagine immagine) {
    const int numero = static_cast<int>(immagine);
    if (numero < 1 || numero > static_cast<int>(Immagine::PiastraKty)) return QPixmap();
    return Carica(QStringLiteral("immagine_%1.png").arg(numero));
}

QPixmap IndicatoreSpento(Indicatore indicatore) {
    return Carica(QStringLiteral("spenta_%1.png").arg(static_cast<int>(indicatore)));
}

QIcon IconaDipinta() {
    // Each size is read when something first shows it.
    QIcon icona;
    for (const int lato : {16, 32})
        icona.addFile(QStringLiteral(":/disegni/icona_%1.png").arg(lato), QSize(lato, lato));
    return icona;
}

} // namespace velistra
