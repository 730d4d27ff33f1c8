/*
 * Builds the about box as a fixed-size dialog whose widgets are placed from twip rectangles turned
 * into pixels, and fills its texts once, from the version information, when it is built. OK,
 * Escape and any other rejection only hide it. An event filter on the address label and on the
 * wider area around it turns the address's underline on and off as the pointer moves between them,
 * and a click on the address opens a new mail. When shown, the box centres itself on the window it
 * is transient to.
 */
#include "app/frm_about.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include "app/disegni.h"
#include "app/etichetta.h"
#include "app/geometria.h"
#include "app/identita.h"
#include "platform/desktop.h"

namespace velistra {

namespace {

const QColor Blu(0, 0, 128);

// The band behind title and version: plain blue with an orange rule along
// its lower edge.
class Fascia : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // The band is 77 pixels high (1155 twips), so the 3-pixel orange rule fills rows 74 to 76 and
    // the blue fills everything above it.
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.fillRect(rect(), QColor(0, 51, 153));
        pittore.fillRect(QRect(0, height() - 3, width(), 3), QColor(255, 140, 0));
    }
};

// The etched separator: a grey line over a white one.
class Separatore : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Only rows 0 and 1 are drawn, which is why the separator is given a height of exactly 2
    // pixels rather than a height in twips.
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.setPen(QColor(128, 128, 128));
        pittore.drawLine(0, 0, width() - 1, 0);
        pittore.setPen(Qt::white);
        pittore.drawLine(0, 1, width() - 1, 1);
    }
};

// Sets up a label in one step: name, pixel geometry, the face font at the given size with optional
// bold, the text colour through the palette's WindowText role, alignment and a transparent
// background. It returns the same pointer, so creating and preparing a label fits in one
// assignment.
QLabel* Prepara(QLabel* etichetta, const char* nome, const QRect& area, double punti,
                bool grassetto, const QColor& colore, Qt::Alignment allineamento) {
    etichetta->setObjectName(QLatin1String(nome));
    etichetta->setGeometry(area);
    QFont carattere = CarattereFaccia(punti);
    carattere.setBold(grassetto);
    etichetta->setFont(carattere);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
    etichetta->setAlignment(allineamento);
    etichetta->setAutoFillBackground(false);
    return etichetta;
}

} // namespace

Frm_About::Frm_About(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_About"));
    setWindowTitle(QStringLiteral("Informazioni su..."));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // Sizes are rounded to the nearest pixel: 6195 twips give (12390 + 15) / 30 = 413 pixels and
    // 3285 twips give 219, so the box is 413 by 219.
    setFixedSize(Pixel(6195), Pixel(3285));

    auto* logo = new Fascia(this);
    logo->setObjectName(QStringLiteral("Img_Logo"));
    logo->setGeometry(0, 0, Pixel(6195), Pixel(1155));

    lblProductName =
        Prepara(new QLabel(this), "lblProductName", RettangoloTwip{0, 120, 6135, 735}.InPixel(), 24,
                true, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    // The placeholder text is replaced by the real version when Frm_About_Form_Load runs at the
    // end of the constructor.
    lblVersion = Prepara(new QLabel(QStringLiteral("Versione X.XX"), this), "lblVersion",
                         RettangoloTwip{0, 720, 6210, 240}.InPixel(), 8.25, true, Qt::white,
                         Qt::AlignHCenter | Qt::AlignTop);
    Lab_copy = Prepara(new QLabel(this), "Lab_copy", RettangoloTwip{0, 1275, 6255, 285}.InPixel(),
                       9.75, true, Blu, Qt::AlignHCenter | Qt::AlignTop);

    auto* linea = new Separatore(this);
    linea->setObjectName(QStringLiteral("Line1"));
    // The width runs from the 120-twip margin to 6075 twips, which is 397 pixels. The height is 2
    // real pixels, not twips, to fit the two drawn lines.
    linea->setGeometry(Pixel(120), Pixel(1635), Pixel(6075 - 120), 2);

    Lab_Warning =
        Prepara(new QLabel(this), "Lab_Warning", RettangoloTwip{120, 1920, 4335, 975}.InPixel(),
                8.25, false, Blu, Qt::AlignLeft | Qt::AlignTop);
    Lab_Warning->setWordWrap(true);

    // The area around the address: the pointer over it ends the link look.
    Img_EMail = new QWidget(this);
    Img_EMail->setObjectName(QStringLiteral("Img_EMail"));
    // This area spans 0 to 4575 twips across and 2640 to 3255 down. It surrounds the address label
    // and stops short of the OK button at 4800, so leaving the address over this area reaches the
    // filter.
    Img_EMail->setGeometry(RettangoloTwip{0, 2640, 4575, 615}.InPixel());
    // With tracking on, MouseMove events arrive without a button held, so the underline follows
    // the pointer.
    Img_EMail->setMouseTracking(true);
    Img_EMail->installEventFilter(this);

    Lab_EMail = new Etichetta(this);
    Prepara(Lab_EMail, "Lab_EMail", RettangoloTwip{120, 3000, 2415, 210}.InPixel(), 8.25, false,
            Blu, Qt::AlignLeft | Qt::AlignTop);
    Lab_EMail->setText(IndirizzoContatto());
    Lab_EMail->setCursor(Qt::PointingHandCursor);
    Lab_EMail->setMouseTracking(true);
    Lab_EMail->installEventFilter(this);
    connect(Lab_EMail, &Etichetta::cliccata, this, [] { ContattaAutore(); });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(RettangoloTwip{4800, 2850, 1260, 345}.InPixel());
    cmdOK->setDefault(true);
    // OK, Escape and every other rejection end in the same hide.
    connect(cmdOK, &QPushButton::clicked, this, [this] { Frm_About_cmdOK_Click(); });
    // Every other request to close the box (Escape) ends as "OK" does.
    connect(this, &QDialog::rejected, this, [this] { Frm_About_cmdOK_Click(); });

    // None of the texts can take keyboard focus, so Tab and the initial focus stay on the OK
    // button.
    for (QWidget* w : {static_cast<QWidget*>(lblProductName), static_cast<QWidget*>(lblVersion),
                       static_cast<QWidget*>(Lab_copy), static_cast<QWidget*>(Lab_Warning),
                       static_cast<QWidget*>(Lab_EMail)})
        w->setFocusPolicy(Qt::NoFocus);
    // The address overlaps the surrounding area, so it is raised above it to get the pointer's
    // events first.
    Lab_EMail->raise();
    cmdOK->setFocus();

    Frm_About_Form_Load();
}

void Frm_About::Frm_About_Form_Load() {
    lblVersion->setText(TestoVersione());
    lblProductName->setText(TitoloApplicazione());
    Lab_copy->setText(NotaLegale());
    Lab_Warning->setText(AvvertenzaLegale());
}

// Hides the box; the main window takes its input back as the box hides.
void Frm_About::Frm_About_cmdOK_Click() {
    hide();
}

void Frm_About::SottolineaIndirizzo(bool sottolineato) {
    QFont carattere = Lab_EMail->font();
    // Returns early when the underline already matches, so the stream of MouseMove events does not
    // set the font again on every move.
    if (carattere.underline() == sottolineato) return;
    carattere.setUnderline(sottolineato);
    Lab_EMail->setFont(carattere);
}

bool Frm_About::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // Enter or a move over the address turns the underline on, and the same over the surrounding
    // area turns it off. The events are not consumed here and go on to the dialog's own filter.
    if (tipo == QEvent::MouseMove || tipo == QEvent::Enter) {
        if (oggetto == Lab_EMail) SottolineaIndirizzo(true);
        if (oggetto == Img_EMail) SottolineaIndirizzo(false);
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Frm_About::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // With no native window or no transient parent, the box stays where the window system put it.
    const QWindow* proprietario = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (!proprietario) return;
    QRect area(QPoint(), size());
    // For example, a 413 by 219 box over an owner centred on (500, 400) gets its top-left corner
    // at (294, 291).
    area.moveCenter(proprietario->geometry().center());
    setGeometry(area);
}

void ContattaAutore() {
    desktop::ApriPosta(IndirizzoContatto());
}

} // namespace velistra
