#include "app/faccia.h"

#include <QPainter>

#include "app/disegni.h"
#include "app/etichetta.h"
#include "app/storico.h"

namespace velistra {

QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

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

QFont Arial(double punti) {
    QFont carattere(QStringLiteral("Arial"));
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(punti);
    return carattere;
}

// A click that waited for an earlier press acts only if its key is still
// on offer: that press may have disabled or hidden it.
bool TastoDisponibile(const QWidget* tasto) {
    return tasto->isEnabled() && !tasto->isHidden();
}

// Text colour of a label while enabled; a disabled key keeps its etched look.
void ImpostaColoreTesto(QWidget* controllo, const QColor& colore) {
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::Active, QPalette::WindowText, colore);
    tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, colore);
    controllo->setPalette(tavolozza);
}

Etichetta* CreaTasto(QWidget* faccia, const QString& nome, const QString& didascalia,
                     const QString& suggerimento, const QRect& area) {
    auto* tasto = new Etichetta(faccia);
    tasto->setObjectName(nome);
    tasto->setText(didascalia);
    tasto->setToolTip(suggerimento);
    tasto->setAlignment(Qt::AlignCenter);
    tasto->setFont(Arial(9.75));
    tasto->setGeometry(area);
    return tasto;
}

} // namespace

Faccia::Faccia(QWidget* parent) : QWidget(parent), immagine(DisegnaFaccia()) {
    setObjectName(QStringLiteral("Faccia"));
    setFixedSize(LarghezzaFaccia, AltezzaFaccia);
}

void Faccia::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    // The background is the system's button-shadow colour.
    pittore.fillRect(rect(), palette().color(QPalette::Dark));
    pittore.drawPixmap(AreaImmagineFaccia, immagine, AreaImmagineFaccia);
    // The etched rule under the sensor plate: a grey line over a white one.
    pittore.setPen(QColor(192, 192, 192));
    pittore.drawLine(Pixel(350), Pixel(990), Pixel(3600), Pixel(990));
    pittore.setPen(Qt::white);
    pittore.drawLine(Pixel(350), Pixel(1005), Pixel(3600), Pixel(1005));
}

void Velistra::CreaControlli() {
    faccia = new Faccia(this);
    setCentralWidget(faccia);

    // Invisible areas beneath the keys, for the pointer's leaving a key group.
    Img_TC_Null = new QWidget(faccia);
    Img_TC_Null->setObjectName(QStringLiteral("Img_TC_Null"));
    Img_TC_Null->setGeometry(AreaSensori.InPixel());
    Img_Num_Null = new QWidget(faccia);
    Img_Num_Null->setObjectName(QStringLiteral("Img_Num_Null"));
    Img_Num_Null->setGeometry(AreaTastierino.InPixel());

    CreaIndicatori();

    Display = new Etichetta(faccia);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setText(QStringLiteral("0"));
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setFont(Arial(9.75));
    Display->setGeometry(PosizioneDisplay.InPixel());
    ImpostaColoreTesto(Display, QColor(64, 0, 0));
    connect(Display, &Etichetta::cliccata, this,
            [this] { EseguiInOrdine([this] { Velistra_Display_Click(); }); });

    CreaTastiSensori();
    CreaTastierino();

    // The focus sink lies beneath the history list and is never seen.
    txt_Focus = new CampoFuoco(faccia);
    txt_Focus->setObjectName(QStringLiteral("txt_Focus"));
    txt_Focus->setGeometry(PosizioneCampoFuoco.InPixel());

    Lst_Storico = new ListaStorico(faccia);
    Lst_Storico->setObjectName(QStringLiteral("Lst_Storico"));
    Lst_Storico->setGeometry(PosizioneStorico.InPixel());
    Lst_Storico->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Lst_Storico->setFont(Arial(8.25));
    QPalette tavolozza = Lst_Storico->palette();
    tavolozza.setColor(QPalette::Text, QColor(0, 0, 64));
    Lst_Storico->setPalette(tavolozza);
    connect(Lst_Storico, &ListaStorico::pulsantePremuto, this,
            [this](Qt::MouseButton pulsante, const QPoint& globale) {
                Velistra_Lst_Storico_MouseDown(pulsante, globale);
            });
    setTabOrder(Lst_Storico, txt_Focus);

    for (QObject* ricevente : {static_cast<QObject*>(this), static_cast<QObject*>(Lst_Storico),
                               static_cast<QObject*>(txt_Focus)})
        ricevente->installEventFilter(this);
}

void Velistra::CreaIndicatori() {
    // Each shows its texts unlit until start-up lights them.
    const auto crea = [this](const char* nome, const RettangoloTwip& posizione, Indicatore spento) {
        auto* indicatore = new QLabel(faccia);
        indicatore->setObjectName(QLatin1String(nome));
        indicatore->setGeometry(posizione.InPixel());
        indicatore->setScaledContents(false);
        indicatore->setPixmap(ImmagineSpenta(spento));
        indicatore->setProperty("immagine", 0);
        return indicatore;
    };
    Img_TC = crea("Img_TC", PosizionePiastra, Indicatore::Sensori);
    Img_Standard = crea("Img_Standard", PosizioneStandard, Indicatore::Standard);
    Img_Gradi = crea("Img_Gradi", PosizioneGradi, Indicatore::Gradi);
    Img_mV = crea("Img_mV", PosizioneSegnale, Indicatore::Segnale);
}

void Velistra::MostraImmagine(QLabel* indicatore, int numero) {
    indicatore->setPixmap(ImmagineIndicatore(numero));
    indicatore->setProperty("immagine", numero);
    indicatore->update();
}

// A click on a key presses it in its turn, if the key is still on offer then.
void Velistra::CollegaTasto(Etichetta* tasto, void (Velistra::*gestore)(int), int indice) {
    connect(tasto, &Etichetta::cliccata, this, [this, tasto, gestore, indice] {
        EseguiInOrdine([this, tasto, gestore, indice] {
            if (TastoDisponibile(tasto)) (this->*gestore)(indice);
        });
    });
}

void Velistra::CreaTastiSensori() {
    for (int i = 0; i < NumeroSensori; ++i) {
        Lab_TC[i] =
            CreaTasto(faccia, QStringLiteral("Lab_TC_%1").arg(i), Testo(Catalogo[i].didascalia),
                      Testo(Catalogo[i].suggerimento), PosizioniSensori[i].InPixel());
        CollegaTasto(Lab_TC[i], &Velistra::Velistra_Lab_TC_Click, i);
    }
}

void Velistra::CreaTastierino() {
    for (int i = 0; i < NumeroTastiTastierino; ++i) {
        const DescrizioneTasto& tasto = Tastierino[i];
        Lab_Num[i] = CreaTasto(faccia, QStringLiteral("Lab_Num_%1").arg(i), Testo(tasto.didascalia),
                               Testo(tasto.suggerimento), tasto.posizione.InPixel());
        CollegaTasto(Lab_Num[i], &Velistra::Velistra_Lab_Num_Click, i);
    }
}

void Velistra::ColoraTasti() {
    for (Etichetta* tasto : Lab_TC) {
        ImpostaColoreTesto(tasto, ColoreNormale(GruppoTasti::Sensori));
        tasto->update();
    }
    for (int i = 0; i < NumeroTastiTastierino; ++i) {
        ImpostaColoreTesto(Lab_Num[i], ColoreNormale(Tastierino[i].gruppo));
        Lab_Num[i]->update();
    }
}

} // namespace velistra
