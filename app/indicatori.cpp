/*
 * Places the four Spia widgets on the face from the Posti table, each at its twip rectangle and
 * stored in spie at the index of its Indicatore value. Indicatori::Mostra forwards each request to
 * the matching widget. A Spia repaints only when its picture number changes and draws the picture
 * from a cache shared by all four. The cache is filled on first use from the pictures loaded out
 * of the resources.
 */
#include "app/indicatori.h"

#include <QHash>
#include <QPainter>

#include "app/disegni_pronti.h"
#include "app/geometria.h"

namespace velistra {

namespace {

// Every picture is loaded at its first showing and kept: the indicators
// switch among a few dozen pictures for the whole run.
const QPixmap& Dipinta(Indicatore genere, Immagine immagine) {
    static QHash<int, QPixmap> dipinte;
    // The unlit pictures of creation take the keys below 0.
    const int chiave =
        immagine == Immagine::Nessuna ? -1 - static_cast<int>(genere) : static_cast<int>(immagine);
    auto trovata = dipinte.find(chiave);
    if (trovata == dipinte.end())
        trovata =
            dipinte.insert(chiave, immagine == Immagine::Nessuna ? IndicatoreSpento(genere)
                                                                 : IndicatoreDipinto(immagine));
    return *trovata;
}

struct Posto {
    Indicatore genere;
    const char* nome;
    RettangoloTwip posizione;
};
constexpr Posto Posti[] = {
    {Indicatore::Sensori, "Img_TC", PosizionePiastra},
    {Indicatore::Standard, "Img_Standard", PosizioneStandard},
    {Indicatore::Gradi, "Img_Gradi", PosizioneGradi},
    {Indicatore::Segnale, "Img_mV", PosizioneSegnale},
};

} // namespace

Spia::Spia(QWidget* faccia, Indicatore genere) : QWidget(faccia), genere(genere) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Spia::Mostra(Immagine nuova) {
    // The same picture again causes no repaint.
    if (nuova == immagine) return;
    immagine = nuova;
    update();
}

void Spia::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.drawPixmap(0, 0, Dipinta(genere, immagine));
}

Indicatori::Indicatori(QWidget* faccia) {
    for (const Posto& posto : Posti) {
        auto* spia = new Spia(faccia, posto.genere);
        spia->setObjectName(QLatin1String(posto.nome));
        spia->setGeometry(posto.posizione.InPixel());
        // Indexed by the Indicatore value, as Mostra below is, so Mostra only works for the four
        // kinds listed in Posti.
        spie[static_cast<std::size_t>(posto.genere)] = spia;
    }
}

void Indicatori::Mostra(Indicatore indicatore, Immagine immagine) {
    spie[static_cast<std::size_t>(indicatore)]->Mostra(immagine);
}

} // namespace velistra
