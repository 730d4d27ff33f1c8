#include "app/vista_tasti.h"

#include "app/coda.h"
#include "app/disegni.h"
#include "app/etichetta.h"

namespace velistra {

QColor ColoreNormale(GruppoTasti gruppo) {
    switch (gruppo) {
    case GruppoTasti::Sensori:
        return QColor(128, 64, 0);
    case GruppoTasti::Numeri:
        return QColor(0, 0, 64);
    case GruppoTasti::Funzioni:
        return QColor(192, 0, 0);
    }
    return {};
}

namespace {

QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

Etichetta* CreaTasto(QWidget* faccia, const QString& nome, std::string_view didascalia,
                     std::string_view suggerimento, const RettangoloTwip& posizione) {
    auto* tasto = new Etichetta(faccia);
    tasto->setObjectName(nome);
    tasto->setText(Testo(didascalia));
    tasto->setToolTip(Testo(suggerimento));
    tasto->setAlignment(Qt::AlignCenter);
    tasto->setFont(CarattereFaccia(9.75));
    tasto->setGeometry(posizione.InPixel());
    return tasto;
}

} // namespace

void FilaTasti::Aggiungi(Etichetta* tasto, const QColor& normale) {
    tasti.push_back({tasto, normale});
}

QString FilaTasti::Didascalia(int indice) const {
    return Tasto(indice)->text();
}

void FilaTasti::ImpostaDidascalia(int indice, const QString& testo, const QString& suggerimento) {
    Etichetta* tasto = Tasto(indice);
    tasto->setText(testo);
    tasto->setToolTip(suggerimento);
}

void FilaTasti::Mostra(int indice, bool visibile) {
    Tasto(indice)->setVisible(visibile);
}

void FilaTasti::Abilita(int indice, bool abilitato) {
    Tasto(indice)->setEnabled(abilitato);
}

bool FilaTasti::Disponibile(int indice) const {
    const Etichetta* tasto = Tasto(indice);
    return tasto->isEnabled() && !tasto->isHidden();
}

void FilaTasti::ColoraNormali() {
    for (const Voce& voce : tasti)
        voce.tasto->ImpostaColoreTesto(voce.normale);
}

VistaTasti::VistaTasti(QWidget* faccia, CodaPressioni& coda) {
    for (int i = 0; i < NumeroSensori; ++i) {
        Etichetta* tasto = CreaTasto(faccia, QStringLiteral("Lab_TC_%1").arg(i),
                                     Catalogo[static_cast<std::size_t>(i)].didascalia,
                                     Catalogo[static_cast<std::size_t>(i)].suggerimento,
                                     PosizioniSensori[static_cast<std::size_t>(i)]);
        sensori.Aggiungi(tasto, ColoreNormale(GruppoTasti::Sensori));
        QObject::connect(tasto, &Etichetta::cliccata, tasto, [this, &coda, i] {
            coda.Esegui([this, i] {
                if (sensori.Disponibile(i) && clicSensore) clicSensore(i);
            });
        });
    }
    for (int i = 0; i < NumeroTastiTastierino; ++i) {
        const DescrizioneTasto& disegno = DisegnoTastierino[static_cast<std::size_t>(i)];
        Etichetta* tasto = CreaTasto(faccia, QStringLiteral("Lab_Num_%1").arg(i),
                                     disegno.didascalia, disegno.suggerimento, disegno.posizione);
        tastierino.Aggiungi(tasto, ColoreNormale(disegno.gruppo));
        QObject::connect(tasto, &Etichetta::cliccata, tasto, [this, &coda, i] {
            coda.Esegui([this, i] {
                if (tastierino.Disponibile(i) && clicTastierino) clicTastierino(TastoDi(i));
            });
        });
    }
}

} // namespace velistra
