#include "editor/equazione.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace velistra {

namespace {

constexpr int AltezzaEquazione = 66;
constexpr double Margine = 4;

// Writes a formula from left to right on a common baseline. Without a
// painter it only measures, so that a formula can be centred or shrunk to fit.
class Penna {
  public:
    Penna(QPainter* pittore, double corpo, double x0, double linea)
        : pittore(pittore), corpo(corpo), x(x0), linea(linea) {}

    double X() const { return x; }

    // Text at `scala` of the body size, raised by `alzo` pixels.
    void Scrivi(const QString& testo, bool corsivo = false, double scala = 1, double alzo = 0) {
        const QFont f = Carattere(corsivo, scala);
        if (pittore) {
            pittore->setFont(f);
            pittore->drawText(QPointF(x, linea - alzo), testo);
        }
        x += QFontMetricsF(f).horizontalAdvance(testo);
    }
    void Spazio(double em) { x += em * corpo; }
    // An operator with thin spaces around it.
    void Operatore(const QString& segno, double scala = 1) {
        Spazio(0.22 * scala);
        Scrivi(segno, false, scala);
        Spazio(0.22 * scala);
    }
    // A variable with a lowered index, such as R0.
    void ConPedice(const QString& base, const QString& pedice, double scala = 1) {
        Scrivi(base, true, scala);
        Scrivi(pedice, false, 0.62 * scala, -0.22 * corpo * scala);
    }
    // A stacked fraction with its bar at `asse` pixels above the baseline;
    // the denominator may carry an index.
    void Frazione(const QString& numeratore, const QString& denominatore, const QString& pedice,
                  double scala, double asse) {
        const QFontMetricsF m(Carattere(false, scala));
        const QFontMetricsF mp(Carattere(false, 0.62 * scala));
        const double lNum = m.horizontalAdvance(numeratore);
        const double lDen = QFontMetricsF(Carattere(true, scala)).horizontalAdvance(denominatore) +
                            (pedice.isEmpty() ? 0 : mp.horizontalAdvance(pedice));
        const double larghezza = std::max(lNum, lDen) + 0.2 * corpo * scala;
        const double inizio = x;
        const double gioco = 0.12 * corpo * scala;
        if (pittore) {
            const double barra = linea - asse;
            pittore->setPen(QPen(Qt::black, std::max(1.0, corpo * scala / 16)));
            pittore->drawLine(QPointF(inizio, barra), QPointF(inizio + larghezza, barra));
            x = inizio + (larghezza - lNum) / 2;
            Scrivi(numeratore, false, scala, asse + gioco + m.descent());
            x = inizio + (larghezza - lDen) / 2;
            if (pedice.isEmpty())
                Scrivi(denominatore, true, scala, asse - gioco - m.ascent() * 0.78);
            else {
                const double alzo = asse - gioco - m.ascent() * 0.78;
                Scrivi(denominatore, true, scala, alzo);
                Scrivi(pedice, false, 0.62 * scala, alzo - 0.22 * corpo * scala);
            }
        }
        x = inizio + larghezza;
    }

  private:
    QFont Carattere(bool corsivo, double scala) const {
        QFont f(QStringLiteral("Times New Roman"));
        f.setStyleHint(QFont::Serif);
        f.setPixelSize(std::max(1, qRound(corpo * scala)));
        f.setItalic(corsivo);
        return f;
    }

    QPainter* pittore;
    double corpo;
    double x;
    double linea;
};

// R = R0 · e^[B · (1/T − 1/T0)], the exponent with stacked fractions.
void ScriviNtc(Penna& p, double corpo) {
    p.Scrivi(QStringLiteral("R"), true);
    p.Operatore(QStringLiteral("="));
    p.ConPedice(QStringLiteral("R"), QStringLiteral("0"));
    p.Operatore(QStringLiteral("·"));
    p.Scrivi(QStringLiteral("e"));
    constexpr double s = 0.68;
    const double asse = 0.8 * corpo; // the exponent's fraction bars
    const double alzoTesto = asse - 0.3 * corpo * s;
    p.Spazio(0.08);
    p.Scrivi(QStringLiteral("B"), true, s, alzoTesto);
    p.Spazio(0.1 * s);
    p.Scrivi(QStringLiteral("·"), false, s, alzoTesto);
    p.Spazio(0.1 * s);
    // Parentheses tall enough for the fractions.
    const double alzoParentesi = asse - 0.3 * corpo * s * 1.9;
    p.Scrivi(QStringLiteral("("), false, s * 1.9, alzoParentesi);
    p.Frazione(QStringLiteral("1"), QStringLiteral("T"), {}, s, asse);
    p.Spazio(0.15 * s);
    p.Scrivi(QStringLiteral("−"), false, s, alzoTesto);
    p.Spazio(0.15 * s);
    p.Frazione(QStringLiteral("1"), QStringLiteral("T"), QStringLiteral("0"), s, asse);
    p.Scrivi(QStringLiteral(")"), false, s * 1.9, alzoParentesi);
}

// R = R0 · [1 + α · (T − T0) + β · (T − T0)²] on one line.
void ScriviKty(Penna& p, double corpo) {
    const auto differenza = [&p] {
        p.Scrivi(QStringLiteral("("));
        p.Scrivi(QStringLiteral("T"), true);
        p.Operatore(QStringLiteral("−"));
        p.ConPedice(QStringLiteral("T"), QStringLiteral("0"));
        p.Scrivi(QStringLiteral(")"));
    };
    p.Scrivi(QStringLiteral("R"), true);
    p.Operatore(QStringLiteral("="));
    p.ConPedice(QStringLiteral("R"), QStringLiteral("0"));
    p.Operatore(QStringLiteral("·"));
    p.Scrivi(QStringLiteral("["));
    p.Scrivi(QStringLiteral("1"));
    p.Operatore(QStringLiteral("+"));
    p.Scrivi(QStringLiteral("α"), true);
    p.Operatore(QStringLiteral("·"));
    differenza();
    p.Operatore(QStringLiteral("+"));
    p.Scrivi(QStringLiteral("β"), true);
    p.Operatore(QStringLiteral("·"));
    differenza();
    p.Scrivi(QStringLiteral("2"), false, 0.62, 0.45 * corpo);
    p.Scrivi(QStringLiteral("]"));
}

// Draws a formula centred on a white picture, at the largest body size (up
// to `corpoMassimo` pixels) that fits its width.
QPixmap Formula(QSize dimensione, double corpoMassimo, double lineaRelativa,
                void (*scrivi)(Penna&, double)) {
    double corpo = corpoMassimo;
    double larghezza = 0;
    for (; corpo > 6; corpo -= 0.5) {
        Penna misura(nullptr, corpo, 0, 0);
        scrivi(misura, corpo);
        larghezza = misura.X();
        if (larghezza <= dimensione.width() - 2 * Margine) break;
    }
    QPixmap immagine(dimensione);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    pittore.setPen(Qt::black);
    Penna penna(&pittore, corpo, (dimensione.width() - larghezza) / 2,
                dimensione.height() * lineaRelativa);
    scrivi(penna, corpo);
    return immagine;
}

} // namespace

QPixmap DisegnaEquazione(int numero) {
    switch (numero) {
    case 1:
        return Formula(QSize(234, AltezzaEquazione), 22, 0.8, ScriviNtc);
    case 2:
        return Formula(QSize(255, AltezzaEquazione), 20, 0.62, ScriviKty);
    default:
        return QPixmap();
    }
}

Frm_Help1::Frm_Help1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Help1"));
    // A tool window without minimise and maximise boxes, out of the taskbar,
    // above every other window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Equazione xxx"));
    setFixedSize(262, 76);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    setAutoFillBackground(true);

    Img_NTC = new QLabel(this);
    Img_NTC->setObjectName(QStringLiteral("Img_NTC"));
    Img_NTC->setToolTip(QStringLiteral("Equazione termistore"));
    Img_NTC->move(8, 0);
    ImpostaImmagine(1);
}

void Frm_Help1::ImpostaImmagine(int numero) {
    immagine = numero;
    const QPixmap figura = DisegnaEquazione(numero);
    Img_NTC->setPixmap(figura);
    Img_NTC->resize(figura.size());
}

void Frm_Help1::closeEvent(QCloseEvent* evento) {
    evento->accept();
    emit chiusa();
}

} // namespace velistra
