// The calculator's artwork, painted with QPainter at the exact pixel sizes of the window:
// the face behind the controls, the annunciator pictures of the four indicators and the icon.
#include "app/disegni.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "app/geometria.h"
#include "app/tasti.h"

namespace velistra {
namespace {

// Palette of the face.
constexpr QRgb OmbraPulsante = qRgb(160, 160, 160); // the window's own background
constexpr QRgb Corpo = qRgb(172, 180, 190);
constexpr QRgb CorpoLuce = qRgb(214, 219, 226);
constexpr QRgb CorpoOmbra = qRgb(118, 126, 138);
constexpr QRgb Pannello = qRgb(238, 237, 232);
constexpr QRgb PannelloLuce = qRgb(255, 255, 255);
constexpr QRgb PannelloOmbra = qRgb(168, 168, 162);
constexpr QRgb IncassoOmbra = qRgb(150, 153, 158);
constexpr QRgb IncassoScuro = qRgb(96, 101, 110);
constexpr QRgb IncassoLuce = qRgb(255, 255, 255);
constexpr QRgb IncassoChiaro = qRgb(226, 226, 220);
constexpr QRgb FondoSpie = qRgb(226, 230, 235); // indicator window and its pictures
constexpr QRgb FondoNumero = qRgb(251, 250, 242);
constexpr QRgb FondoStorico = qRgb(255, 255, 255);
constexpr QRgb ColoreIncisione = qRgb(198, 197, 190);

// Annunciator lamps: unlit legends grey, the lit one blue on a glowing window.
constexpr QRgb TestoSpento = qRgb(150, 156, 165);
constexpr QRgb TestoAcceso = qRgb(0, 62, 200);
constexpr QRgb BordoAcceso = qRgb(96, 146, 228);
constexpr QRgb LuceAltaAcceso = qRgb(246, 250, 255);
constexpr QRgb LuceBassaAcceso = qRgb(196, 219, 252);

// Layout of the face, in pixels of the client area. The face's size and the indicators' places
// are those of the window (geometria.h).
constexpr QSize MisuraFinestra(LarghezzaFaccia, AltezzaFaccia);
constexpr QSize MisuraFaccia = AreaImmagineFaccia.size();
constexpr QRect PannelloSinistro(4, 4, 262, 375);
constexpr QRect FinestraSpie(12, 12, 245, 89);
constexpr QRect Striscia(12, 105, 245, 30);
constexpr QRect VanoStorico(276, 12, 250, 363);
constexpr int DivisorioY = 228; // between the sensor keys and the keypad
constexpr int DivisorioDa = 14;
constexpr int DivisorioA = 254;

// Sizes of the indicator pictures: those of the indicators that show them.
constexpr QSize MisuraPiastra = PosizionePiastra.InPixel().size();
constexpr QSize MisuraStandard = PosizioneStandard.InPixel().size();
constexpr QSize MisuraGradi = PosizioneGradi.InPixel().size();
constexpr QSize MisuraSegnale = PosizioneSegnale.InPixel().size();

// Key caps: the groups differ by the tint of the cap, as the captions differ by colour.
enum class Gruppo { Sensore, Cifra, Funzione };

struct StileTasto {
    QRgb alto;
    QRgb basso;
    QRgb bordo;
};

constexpr StileTasto StileDi(Gruppo gruppo) {
    switch (gruppo) {
    case Gruppo::Sensore:
        return {qRgb(255, 252, 244), qRgb(230, 221, 203), qRgb(150, 136, 112)};
    case Gruppo::Cifra:
        return {qRgb(255, 255, 255), qRgb(221, 225, 232), qRgb(128, 136, 150)};
    case Gruppo::Funzione:
        return {qRgb(255, 251, 250), qRgb(232, 220, 218), qRgb(156, 128, 124)};
    }
    return {};
}

// A key label that lies over a frame (left, top, width, height in twips).
struct Tasto {
    int sinistra;
    int alto;
    int larghezza;
    int altezza;
    Gruppo gruppo;
};

// The frames lie under the key labels of the face: the sensor keys up to PT1000 (Ni100, NTC and
// KTY lie on the PT100 and PT1000 cells and need no frame of their own) and the whole keypad.
constexpr int TastiSensori = Pt1000 + 1;
constexpr Gruppo GruppoDi(GruppoTasti gruppo) {
    return gruppo == GruppoTasti::Numeri ? Gruppo::Cifra : Gruppo::Funzione;
}
constexpr auto Tasti = [] {
    std::array<Tasto, TastiSensori + NumeroTastiTastierino> tasti{};
    for (int i = 0; i < TastiSensori; ++i) {
        const RettangoloTwip& r = PosizioniSensori[i];
        tasti[i] = {r.sinistra, r.alto, r.larghezza, r.altezza, Gruppo::Sensore};
    }
    for (int i = 0; i < NumeroTastiTastierino; ++i) {
        const RettangoloTwip& r = DisegnoTastierino[i].posizione;
        tasti[TastiSensori + i] = {r.sinistra, r.alto, r.larghezza, r.altezza,
                                   GruppoDi(DisegnoTastierino[i].gruppo)};
    }
    return tasti;
}();

// Labels whose tops differ by less than this belong to one row of frames.
constexpr int StessaRiga = 60;
// How far a frame reaches beyond its label, in pixels.
constexpr int MargineOrizzontale = 1;
constexpr int MargineVerticale = 3;

int PixelInBasso(int twip) {
    return twip / TwipPerPixel;
}
int PixelInAlto(int twip) {
    return (twip + TwipPerPixel - 1) / TwipPerPixel;
}

// The frame under a label: the label widened a little, and as tall as every label of its row
// together, so that the caps of one row line up whatever the heights of their labels.
QRect CorniceTasto(const Tasto& tasto) {
    int alto = tasto.alto;
    int basso = tasto.alto + tasto.altezza;
    for (const Tasto& altro : Tasti) {
        if (std::abs(altro.alto - tasto.alto) < StessaRiga) {
            alto = std::min(alto, altro.alto);
            basso = std::max(basso, altro.alto + altro.altezza);
        }
    }
    const int sinistra = PixelInBasso(tasto.sinistra) - MargineOrizzontale;
    const int destra = PixelInAlto(tasto.sinistra + tasto.larghezza) + MargineOrizzontale;
    const int cima = PixelInBasso(alto) - MargineVerticale;
    const int fondo = PixelInAlto(basso) + MargineVerticale;
    return QRect(sinistra, cima, destra - sinistra, fondo - cima);
}

// A rectangle on pixel centres, so that a one-pixel outline is crisp.
QRectF Contorno(const QRect& r) {
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

void LineaOrizzontale(QPainter& p, int x1, int x2, int y, QRgb colore) {
    p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), QColor(colore));
}

void LineaVerticale(QPainter& p, int x, int y1, int y2, QRgb colore) {
    p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), QColor(colore));
}

// A one-pixel bevel: light on the top and left edges, dark on the bottom and right edges.
void Smusso(QPainter& p, const QRect& r, QRgb luce, QRgb ombra) {
    LineaOrizzontale(p, r.left(), r.right(), r.top(), luce);
    LineaVerticale(p, r.left(), r.top(), r.bottom(), luce);
    LineaOrizzontale(p, r.left(), r.right(), r.bottom(), ombra);
    LineaVerticale(p, r.right(), r.top(), r.bottom(), ombra);
}

// A window sunk into the panel: a two-pixel bevel, dark above and to the left.
void Incasso(QPainter& p, const QRect& r, QRgb interno) {
    p.fillRect(r, QColor(interno));
    Smusso(p, r, IncassoOmbra, IncassoLuce);
    Smusso(p, r.adjusted(1, 1, -1, -1), IncassoScuro, IncassoChiaro);
    // A soft inner shadow under the upper edge.
    const QColor velo(0, 0, 0, 18);
    p.fillRect(QRect(r.left() + 2, r.top() + 2, r.width() - 4, 1), velo);
    p.fillRect(QRect(r.left() + 2, r.top() + 3, 1, r.height() - 5), velo);
}

void DisegnaTasto(QPainter& p, const QRect& r, const StileTasto& stile) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    constexpr qreal raggio = 3.0;
    // Cast shadow on the panel, below and to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawRoundedRect(Contorno(r).translated(1, 1), raggio, raggio);
    // The cap.
    QLinearGradient corpo(0, r.top(), 0, r.bottom());
    corpo.setColorAt(0.0, QColor(stile.alto));
    corpo.setColorAt(1.0, QColor(stile.basso));
    p.setBrush(corpo);
    p.setPen(QPen(QColor(stile.bordo), 1));
    p.drawRoundedRect(Contorno(r), raggio, raggio);
    // Highlight along the upper edge, shade along the lower one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(r.left() + 2.5, r.top() + 1.5), QPointF(r.right() - 2.5, r.top() + 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 22), 1));
    p.drawLine(QPointF(r.left() + 2.5, r.bottom() - 1.5),
               QPointF(r.right() - 2.5, r.bottom() - 1.5));
    p.restore();
}

// An etched rule across the panel.
void Incisione(QPainter& p, int x1, int x2, int y) {
    LineaOrizzontale(p, x1, x2, y, ColoreIncisione);
    LineaOrizzontale(p, x1, x2, y + 1, PannelloLuce);
}

// The indicator pictures.

QFont CarattereSpia(int pixel, bool grassetto) {
    QFont carattere = CarattereFaccia(9);
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    return carattere;
}

struct Spia {
    QRect cella;   // the lamp's place in the picture
    QString testo; // its legend
    int pixel;     // legend size
};

// One lamp of an annunciator: a grey legend on the indicator background, or, lit, a glowing
// window with the legend in bold blue. A legend too wide for its cell is narrowed to fit.
void DisegnaSpia(QPainter& p, const Spia& spia, bool accesa) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF finestra = QRectF(spia.cella).adjusted(1.5, 1.5, -1.5, -1.5);
    if (accesa) {
        QLinearGradient luce(0, finestra.top(), 0, finestra.bottom());
        luce.setColorAt(0.0, QColor(LuceAltaAcceso));
        luce.setColorAt(1.0, QColor(LuceBassaAcceso));
        p.setBrush(luce);
        p.setPen(QPen(QColor(BordoAcceso), 1));
        p.drawRoundedRect(finestra, 2.5, 2.5);
    }

    QFont carattere = CarattereSpia(spia.pixel, accesa);
    const int spazio = spia.cella.width() - 4;
    const int larghezza = QFontMetrics(carattere).horizontalAdvance(spia.testo);
    if (larghezza > spazio) {
        carattere.setStretch(std::max(50, 100 * spazio / larghezza));
    }
    p.setFont(carattere);
    p.setPen(QColor(accesa ? TestoAcceso : TestoSpento));
    p.drawText(spia.cella, Qt::AlignCenter, spia.testo);
    p.restore();
}

// Paints a row of lamps on the indicator background; `accesa` is the index of the lit lamp,
// or -1 for none.
QPixmap Annunciatore(QSize misura, std::span<const Spia> spie, int accesa) {
    QPixmap immagine(misura);
    immagine.fill(QColor(FondoSpie));
    QPainter p(&immagine);
    for (int i = 0; i < static_cast<int>(spie.size()); ++i) {
        DisegnaSpia(p, spie[static_cast<std::size_t>(i)], i == accesa);
    }
    return immagine;
}

// Cells of one line of lamps across `larghezza` pixels, each as wide as its legend plus an
// equal share of the room left over.
std::vector<QRect> Celle(const QStringList& testi, int pixel, int alto, int altezza,
                         int larghezza) {
    const QFontMetrics metriche(CarattereSpia(pixel, true));
    std::vector<int> misure;
    int occupato = 0;
    for (const QString& testo : testi) {
        misure.push_back(metriche.horizontalAdvance(testo));
        occupato += misure.back();
    }
    const int n = static_cast<int>(testi.size());
    const int resto = std::max(0, larghezza - occupato);
    std::vector<QRect> celle;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        // The last cell takes whatever rounding left, so the line ends at the picture's edge.
        int w = misure[static_cast<std::size_t>(i)] + resto * (i + 1) / n - resto * i / n;
        if (i == n - 1) {
            w = larghezza - x;
        }
        celle.emplace_back(x, alto, w, altezza);
        x += w;
    }
    return celle;
}

// The sensor plate: the twelve thermocouple letters above, the tungsten-rhenium thermocouples
// and the two resistance sensors below. In the special-sensor modes the names of the sensors
// that share the PT100 and PT1000 keys take their places.
enum class Piastra { Normale, Ni100, Termistori };

QPixmap PiastraSensori(Piastra piastra, int accesa) {
    static const QStringList lettere = {
        QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("K"),
        QStringLiteral("L"), QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("P"),
        QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("U")};
    QStringList seconda = {QStringLiteral("W(G)"), QStringLiteral("W3(D)"), QStringLiteral("W5(C)"),
                           QStringLiteral("PT100"), QStringLiteral("PT1000")};
    // The cells are sized for the normal plate, so that the lamps stay in place in every mode.
    constexpr int pixelPrima = 11;
    constexpr int pixelSeconda = 10;
    constexpr int altezzaRiga = 21;
    const std::vector<QRect> celleSeconde =
        Celle(seconda, pixelSeconda, altezzaRiga, altezzaRiga, MisuraPiastra.width());
    if (piastra == Piastra::Ni100) {
        seconda[3] = QStringLiteral("Ni100");
    } else if (piastra == Piastra::Termistori) {
        seconda[3] = QStringLiteral("NTC");
        seconda[4] = QStringLiteral("KTY");
    }

    std::vector<Spia> spie;
    const int passo = MisuraPiastra.width() / static_cast<int>(lettere.size());
    for (int i = 0; i < lettere.size(); ++i) {
        spie.push_back({QRect(i * passo, 0, passo, altezzaRiga), lettere[i], pixelPrima});
    }
    for (int i = 0; i < seconda.size(); ++i) {
        spie.push_back({celleSeconde[static_cast<std::size_t>(i)], seconda[i], pixelSeconda});
    }
    return Annunciatore(MisuraPiastra, spie, accesa);
}

// A two-lamp indicator; the first lamp takes `primaLarghezza` pixels, the second the rest.
QPixmap Coppia(QSize misura, int primaLarghezza, const QString& prima, const QString& seconda,
               int accesa) {
    constexpr int pixel = 11;
    const std::array<Spia, 2> spie = {{
        {QRect(0, 0, primaLarghezza, misura.height()), prima, pixel},
        {QRect(primaLarghezza, 0, misura.width() - primaLarghezza, misura.height()), seconda,
         pixel},
    }};
    return Annunciatore(misura, spie, accesa);
}

// The three small indicators. The standard and unit lamps share their picture in halves; the
// ohm sign is narrow, so "mV" gets the wider lamp.
QPixmap IndicatoreStandard(const QString& seconda, int accesa) {
    return Coppia(MisuraStandard, MisuraStandard.width() / 2, QStringLiteral("IPTS 68"), seconda,
                  accesa);
}

QPixmap IndicatoreGradi(int accesa) {
    return Coppia(MisuraGradi, MisuraGradi.width() / 2, QStringLiteral("°C"), QStringLiteral("°F"),
                  accesa);
}

QPixmap IndicatoreSegnale(int accesa) {
    constexpr int larghezzaMillivolt = 27;
    return Coppia(MisuraSegnale, larghezzaMillivolt, QStringLiteral("mV"), QStringLiteral("\u03A9"),
                  accesa);
}

const QString TestoIts90 = QStringLiteral("ITS 90");

// The icon: a notepad with a hand writing on it.

const QColor Pelle(242, 198, 160);
const QColor PelleOmbra(176, 116, 82);
const QColor Rilegatura(36, 66, 140);
const QColor Righe(120, 160, 225);
const QColor Inchiostro(20, 30, 120);
const QColor ColorePolsino(44, 84, 170);

QPointF Verso(const QPointF& da, const QPointF& a) {
    return (a - da) / std::hypot(a.x() - da.x(), a.y() - da.y());
}

// The pen from its point to its end: graphite point, sharpened wooden cone, yellow body.
void Penna(QPainter& p, const QPointF& punta, const QPointF& coda, qreal spessore) {
    const QPointF verso = Verso(punta, coda);
    const QPointF cono = punta + verso * spessore;
    p.setPen(QPen(QColor(40, 34, 30), spessore + 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cono, coda);
    p.setPen(QPen(QColor(236, 186, 40), spessore - 0.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(cono, coda - verso);
    p.setPen(QPen(QColor(222, 190, 140), spessore - 0.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(punta + verso, cono);
    p.setPen(QPen(QColor(30, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(punta, punta + verso * 1.2);
}

void Polsino(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(ColorePolsino);
    p.drawRect(r);
    p.setBrush(QColor(232, 238, 248));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / 3.5));
}

// The large icon, drawn on a 32 x 32 grid and scaled to lato x lato pixels.
QPixmap Icona32(int lato) {
    QPixmap icona(lato, lato);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(lato / 32.0, lato / 32.0);

    // The pad: ruled sheet, red margin, spiral binding along the top.
    const QRectF foglio(2.5, 5.5, 19, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(foglio.translated(1, 1));
    p.setBrush(QColor(255, 255, 250));
    p.setPen(QPen(QColor(80, 86, 100), 1));
    p.drawRect(foglio);
    p.setPen(QPen(Righe, 1));
    for (qreal y : {11.5, 15.5, 19.5, 23.5, 27.5}) {
        p.drawLine(QPointF(4.5, y), QPointF(20, y));
    }
    p.setPen(QPen(QColor(225, 80, 80), 1));
    p.drawLine(QPointF(6.5, 8), QPointF(6.5, 28.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Rilegatura);
    p.drawRect(QRectF(2, 4, 20, 3.5));
    p.setPen(QPen(QColor(70, 70, 80), 1.2));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {5.5, 9.5, 13.5, 17.5}) {
        p.drawArc(QRectF(x - 1.3, 1.8, 2.6, 4.4), 0, 180 * 16);
    }

    // A finished line of handwriting, and the next one written up to the pen.
    const QPointF punta(15.6, 14.6);
    const QPointF coda(30.5, 2.0);
    QPainterPath scritta;
    scritta.moveTo(8, 11);
    scritta.cubicTo(9, 8.2, 10, 12.5, 11.2, 10.2);
    scritta.cubicTo(12.2, 8.2, 13, 12.5, 14.2, 10.2);
    scritta.cubicTo(15, 8.8, 15.5, 12.2, 17, 10.5);
    scritta.cubicTo(17.8, 9.8, 18.4, 11, 19, 10.8);
    scritta.moveTo(8, 15);
    scritta.cubicTo(9, 12.2, 10, 16.5, 11.2, 14.2);
    scritta.cubicTo(12.2, 12.4, 13, 16.4, punta.x(), punta.y());
    p.setPen(QPen(Inchiostro, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(scritta);

    // The hand, from the lower right: back of the hand and curled fingers under the pen.
    const QPointF verso = Verso(punta, coda);
    const QPointF polpastrello = punta + verso * 3.6;
    const QPointF dorsoDito = punta + verso * 8.0;
    const QPointF nocca(26.5, 13.6);
    QPainterPath mano;
    mano.moveTo(17.0, 18.0);
    mano.cubicTo(16.6, 16.2, 17.2, 14.2, polpastrello.x(), polpastrello.y() + 0.8);
    mano.lineTo(dorsoDito.x(), dorsoDito.y() + 0.8);
    mano.quadTo(24.0, 9.6, nocca.x(), nocca.y());
    mano.cubicTo(29.0, 14.0, 30.8, 16.0, 31.4, 18.4);
    mano.cubicTo(31.8, 20.4, 31.9, 22.5, 31.9, 24.5);
    mano.lineTo(31.9, 26.5);
    mano.lineTo(23.5, 26.5);
    mano.cubicTo(22.5, 24.2, 20.8, 22.6, 19.2, 21.6);
    mano.cubicTo(17.8, 20.7, 17.2, 19.4, 17.0, 18.0);
    mano.closeSubpath();
    QLinearGradient luce(20, 12, 28, 26);
    luce.setColorAt(0.0, Pelle.lighter(106));
    luce.setColorAt(1.0, Pelle.darker(110));
    p.setPen(QPen(PelleOmbra, 0.9));
    p.setBrush(luce);
    p.drawPath(mano);
    p.setPen(QPen(PelleOmbra, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17.6, 16.6, 5, 4), 200 * 16, 130 * 16);
    p.drawArc(QRectF(19.4, 19.0, 5, 4), 200 * 16, 130 * 16);

    Penna(p, punta, coda, 2.6);

    // The index finger lying along the pen, above the point.
    QPainterPath dito;
    dito.moveTo(polpastrello);
    dito.lineTo(dorsoDito);
    dito.quadTo(dorsoDito + verso * 1.8 + QPointF(1.0, 0.5), nocca);
    p.setPen(QPen(PelleOmbra, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(dito);
    p.setPen(QPen(Pelle.lighter(104), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(dito);

    Polsino(p, QRectF(23, 26.5, 9, 5.5));
    return icona;
}

// The small icon, drawn on its own pixel grid: pad, line of writing, pen, hand and cuff.
QPixmap Icona16() {
    QPixmap icona(16, 16);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.fillRect(QRect(1, 2, 11, 13), QColor(80, 86, 100));
    p.fillRect(QRect(2, 3, 9, 11), QColor(255, 255, 250));
    p.fillRect(QRect(1, 1, 11, 3), Rilegatura);
    for (int y : {7, 10, 13}) {
        p.fillRect(QRect(3, y, 7, 1), Righe);
    }
    for (const QPoint& punto :
         {QPoint(3, 9), QPoint(4, 8), QPoint(5, 9), QPoint(6, 8), QPoint(7, 9)}) {
        p.fillRect(QRect(punto, QSize(1, 1)), Inchiostro);
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath mano;
    mano.moveTo(8.5, 10.5);
    mano.cubicTo(9.0, 8.0, 12.0, 6.5, 14.0, 8.0);
    mano.cubicTo(15.6, 9.2, 16.0, 11.0, 16.0, 13.0);
    mano.lineTo(11.0, 13.0);
    mano.cubicTo(10.0, 12.4, 8.6, 11.8, 8.5, 10.5);
    mano.closeSubpath();
    p.setPen(QPen(PelleOmbra, 1.0));
    p.setBrush(Pelle);
    p.drawPath(mano);
    Penna(p, QPointF(8.0, 9.0), QPointF(15.2, 0.8), 2.0);
    Polsino(p, QRectF(11, 13, 5, 3));
    return icona;
}

} // namespace

QPixmap DisegnaFaccia() {
    QPixmap faccia(MisuraFinestra);
    faccia.fill(QColor(OmbraPulsante));
    QPainter p(&faccia);

    // The body of the instrument.
    const QRect corpo(QPoint(0, 0), MisuraFaccia);
    p.fillRect(corpo, QColor(Corpo));
    Smusso(p, corpo, CorpoLuce, CorpoOmbra);

    // The light front panel on the left.
    QLinearGradient luce(0, PannelloSinistro.top(), 0, PannelloSinistro.bottom());
    luce.setColorAt(0.0, QColor(Pannello).lighter(102));
    luce.setColorAt(1.0, QColor(Pannello).darker(103));
    p.fillRect(PannelloSinistro, luce);
    Smusso(p, PannelloSinistro, PannelloLuce, PannelloOmbra);
    LineaOrizzontale(p, PannelloSinistro.left() + 1, PannelloSinistro.right() + 1,
                     PannelloSinistro.bottom() + 1, CorpoOmbra);
    LineaVerticale(p, PannelloSinistro.right() + 1, PannelloSinistro.top() + 1,
                   PannelloSinistro.bottom() + 1, CorpoOmbra);

    // Indicator window, number strip, the rule between the sensor keys and the keypad.
    Incasso(p, FinestraSpie, FondoSpie);
    Incasso(p, Striscia, FondoNumero);
    Incisione(p, DivisorioDa, DivisorioA, DivisorioY);

    for (const Tasto& tasto : Tasti) {
        DisegnaTasto(p, CorniceTasto(tasto), StileDi(tasto.gruppo));
    }

    // The bay of the history list on the right.
    Incasso(p, VanoStorico, FondoStorico);
    return faccia;
}

QPixmap ImmagineIndicatore(int numero) {
    constexpr int Piastre = 17; // pictures 1 to 17: the plate with sensor numero - 1 lit
    if (numero >= 1 && numero <= Piastre) {
        return PiastraSensori(Piastra::Normale, numero - 1);
    }
    // Lamp index of the PT100 and PT1000 places on the plate.
    constexpr int PostoPt100 = 15;
    constexpr int PostoPt1000 = 16;
    switch (numero) {
    case 18:
        return IndicatoreStandard(TestoIts90, 0);
    case 19:
        return IndicatoreStandard(TestoIts90, 1);
    case 20:
        return IndicatoreGradi(0);
    case 21:
        return IndicatoreGradi(1);
    case 22:
        return IndicatoreSegnale(0);
    case 23:
        return IndicatoreSegnale(1);
    case 24:
        return IndicatoreStandard(QStringLiteral("CST"), 1);
    case 25:
        return PiastraSensori(Piastra::Ni100, PostoPt100);
    case 26:
        return IndicatoreStandard(QStringLiteral("DIN"), 1);
    case 27:
        return IndicatoreStandard(TestoIts90, -1);
    case 28:
        return PiastraSensori(Piastra::Termistori, PostoPt100);
    case 29:
        return PiastraSensori(Piastra::Termistori, PostoPt1000);
    default:
        return QPixmap();
    }
}

QPixmap ImmagineSpenta(Indicatore indicatore) {
    switch (indicatore) {
    case Indicatore::Sensori:
        return PiastraSensori(Piastra::Normale, -1);
    case Indicatore::Standard:
        return IndicatoreStandard(TestoIts90, -1);
    case Indicatore::Gradi:
        return IndicatoreGradi(-1);
    case Indicatore::Segnale:
        return IndicatoreSegnale(-1);
    }
    return QPixmap();
}

QFont CarattereFaccia(double punti) {
    QFont carattere(QStringLiteral("Arial"));
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(punti);
    return carattere;
}

QIcon IconaProgramma() {
    QIcon icona;
    icona.addPixmap(Icona16());
    icona.addPixmap(Icona32(32));
    return icona;
}

QPixmap IconaProgramma(int lato) {
    if (lato == 16) return Icona16();
    return Icona32(lato);
}

} // namespace velistra
