/*
 * Builds and runs the editor of custom thermoelements: a selection frame with the sensor list and
 * its buttons, five frames of coefficient boxes placed from a table of twip positions, and a frame
 * with Chiudi and Applica. The constructor creates the controls before setting the tab order and
 * loading, because both read the Txt_A and Lab_A arrays that CreaCaselle fills. Choosing a sensor
 * loads its block into the boxes through CodiceSensore and CaricaCoefficienti. Applica saves the
 * block and calls CaricaCST only when the save worked. Closing only hides the window, and a flag
 * that the equation window's chiusa signal also clears tracks whether that window is shown.
 */
#include "editor/frm_custom.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/casella.h"
#include "editor/equazione.h"
#include "engine/catalogo.h"
#include "engine/cst.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

// Positions and sizes are given in twips, 15 to the pixel.
QRect Area(int sinistra, int alto, int larghezza, int altezza) {
    // Each value is rounded to the nearest pixel: 8175 twips gives 545 px, and 735 gives 49 px.
    const auto px = [](int twips) { return qRound(twips / 15.0); };
    return {px(sinistra), px(alto), px(larghezza), px(altezza)};
}

QFont Arial(double punti) {
    QFont carattere(QStringLiteral("Arial"));
    // The style hint lets font matching fall back to a sans-serif face where Arial is not
    // installed.
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(punti);
    return carattere;
}

// Where a coefficient box stands, what its label says and what its tooltip tells.
struct Casella {
    // Index into the five frames that CreaControlli builds: 0 A, 1 B and K, 2 C, 3 platinum, 4
    // thermistors.
    int cornice;
    int alto; // top of the box in its frame
    int altoDidascalia;
    int larghezzaDidascalia;
    QString didascalia;
    QString suggerimento;
};

// Twips; the long width is for two-digit labels such as "A10:".
constexpr int LarghezzaDidascalia = 255;
constexpr int LarghezzaDidascaliaLunga = 375;

// Maps a box index to its frame and place: 0–15 are A0–A15 and 16–26 are B0–B10, placed in row k
// at 600 + 360·k twips; 27–28 are K0–K1, 29–33 are C0–C4, 34–37 are the platinum coefficients and
// 38–41 the thermistor ones. For example, i = 20 gives B4 in frame 1 with its top at 2040 and its
// label at 2060. i must stay below 42, because termistori has entries only for 38 to 41.
Casella DescriviCasella(int i) {
    const auto riga = [](int k) { return 600 + 360 * k; };
    const auto serie = [&](int cornice, int k, const char* lettera, const char* ordinale) {
        return Casella{
            cornice,
            riga(k),
            riga(k) + 20,
            k >= 10 ? LarghezzaDidascaliaLunga : LarghezzaDidascalia,
            QStringLiteral("%1%2:").arg(QLatin1String(lettera)).arg(k),
            QStringLiteral("Parametro ad indice %1 della %2 serie dei parametri della termocoppia")
                .arg(k)
                .arg(QLatin1String(ordinale))};
    };
    // Box 3 gets the same place, label and width that serie would give it, with its own tooltip
    // text.
    if (i == 3)
        return {0,
                riga(3),
                riga(3) + 20,
                LarghezzaDidascalia,
                QStringLiteral("A3:"),
                QStringLiteral(
                    "Parametro indice ad 3 della prima serie dei parametri della termocoppia")};
    if (i < 16) return serie(0, i, "A", "prima");
    if (i < 27) return serie(1, i - 16, "B", "seconda");
    if (i < 29) {
        const int k = i - 27;
        // K0 and K1 sit at rows 12 and 13 (4920 and 5280 twips), leaving row 11 empty below B10 at
        // 4200.
        const int alto = k == 0 ? 4920 : 5280;
        return {1,
                alto,
                alto + 20,
                LarghezzaDidascaliaLunga,
                QStringLiteral("K%1:").arg(k),
                QStringLiteral(
                    "Coefficiente ad indice %1 presente nell'esponenziale della termocoppia K")
                    .arg(k)};
    }
    if (i < 34) return serie(2, i - 29, "C", "terza");
    if (i < 38) {
        static const std::array<std::pair<const char*, const char*>, 4> platino{{
            {"R0:", "Resistenza a 0 °C"},
            {"A:", "Coefficiente A dell'equazione di Callendar-Van Dusen"},
            {"B:", "Coefficiente B dell'equazione di Callendar-Van Dusen"},
            {"C:", "Coefficiente C dell'equazione di Callendar-Van Dusen"},
        }};
        const int k = i - 34;
        // Platinum rows begin at 320 twips instead of 600, so R0 stands at 320 and C at 1400.
        const int alto = 320 + 360 * k;
        return {3,
                alto,
                alto + 20,
                LarghezzaDidascalia,
                QString::fromUtf8(platino[k].first),
                QString::fromUtf8(platino[k].second)};
    }
    // Thermistor rows are irregular: the R0 and B labels sit 20 twips below their box top, while
    // the α and β labels line up with it.
    static const std::array<std::tuple<int, int, const char*, const char*>, 4> termistori{{
        {320, 340, "R0:", "Resistenza a 25 °C"},
        {680, 700, "B:", "Coefficiente B dell'equazione"},
        {1080, 1080, "α:", "Coefficiente alfa dell'equazione"},
        {1440, 1440, "β:", "Coefficiente beta dell'equazione"},
    }};
    const auto& [alto, altoDidascalia, didascalia, suggerimento] = termistori[i - 38];
    return {4,
            alto,
            altoDidascalia,
            LarghezzaDidascalia,
            QString::fromUtf8(didascalia),
            QString::fromUtf8(suggerimento)};
}

// Boxes the user can type into; the others show what the file holds.
constexpr bool Modificabile(int i) {
    // Editable boxes are A0–A2, B0–B2, C0–C2, all four platinum boxes, and thermistor R0 and B;
    // K0, K1, α and β are read-only.
    return (i >= 0 && i <= 2) || (i >= 16 && i <= 18) || (i >= 29 && i <= 31) ||
           (i >= 34 && i <= 39);
}
// A15 is still created and placed in the tab order, but it is hidden, and hidden widgets take no
// focus.
constexpr int CasellaNascosta = 15;

// The editor's icon: a hand writing with a pen.
QIcon IconaEditor() {
    QIcon icona;
    // The icon is drawn once at 16 px and once at 32 px, so it has a pixmap for each size.
    for (int lato : {16, 32}) {
        QPixmap figura(lato, lato);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing coordinates below describe a 32-unit square; at 16 px, everything is scaled
        // by one half.
        p.scale(lato / 32.0, lato / 32.0);
        // The sheet and the line already written.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 17.5, 22, 13));
        p.setPen(QPen(QColor(0, 0, 160), 1.5));
        p.drawLine(QPointF(4, 25), QPointF(7, 22));
        p.drawLine(QPointF(7, 22), QPointF(9, 26));
        p.drawLine(QPointF(9, 26), QPointF(12, 23));
        // The pen, its nib on the line.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 40, 120));
        QPainterPath penna;
        penna.moveTo(12, 24);
        penna.lineTo(27, 4);
        penna.lineTo(30, 6.5);
        penna.lineTo(15, 26.5);
        penna.closeSubpath();
        p.drawPath(penna);
        // The hand holding it.
        p.setBrush(QColor(240, 196, 150));
        p.setPen(QPen(QColor(150, 100, 60), 1));
        QPainterPath mano;
        mano.moveTo(17, 16);
        mano.cubicTo(19, 11, 25, 10, 29, 13);
        mano.cubicTo(32, 16, 31, 22, 26, 24);
        mano.cubicTo(23, 25, 19, 23, 18, 21);
        mano.cubicTo(16, 20, 15, 18, 17, 16);
        p.drawPath(mano);
        p.drawLine(QPointF(21, 19), QPointF(25, 20));
        // Painting is ended before the pixmap is handed to the icon.
        p.end();
        icona.addPixmap(figura);
    }
    return icona;
}

} // namespace

Frm_Custom::Frm_Custom(const QString& titoloMessaggi, QWidget* parent)
    : QWidget(parent), titoloMessaggi(titoloMessaggi) {
    setObjectName(QStringLiteral("Frm_Custom"));
    setWindowTitle(QStringLiteral("Definizione termoelementi personalizzati"));
    setWindowIcon(IconaEditor());
    // Fixed single border without minimise and maximise boxes, above every
    // other window. A dialog, so that the desktop learns of the transient
    // parent the main window gives it and keeps it above that window and out
    // of the task bar: a plain window's transient parent is not passed on.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Closing only hides the editor: it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Arial(8.25));
    setFixedSize(562, 513);

    // The equation window has no parent, so it is a top-level window of its own, and this
    // unique_ptr is what deletes it. When the user closes it, the flag is cleared so that the next
    // F click opens it again instead of toggling it off.
    finestraEquazione = std::make_unique<Frm_Help1>();
    connect(finestraEquazione.get(), &Frm_Help1::chiusa, this,
            [this] { finestraEquazioneAperta = false; });

    // This order is required: OrdinaTabulazione and Frm_Custom_Form_Load read the pointers that
    // CreaControlli stores.
    CreaControlli();
    OrdinaTabulazione();
    Frm_Custom_Form_Load();
}

Frm_Custom::~Frm_Custom() = default;

void Frm_Custom::CreaControlli() {
    auto* selezione = new QGroupBox(this);
    selezione->setObjectName(QStringLiteral("Frm_Selezione"));
    // In pixels this is (8, 8, 545, 49).
    selezione->setGeometry(Area(120, 120, 8175, 735));

    auto* etichetta = new QLabel(QStringLiteral("Sensore:"), selezione);
    etichetta->setObjectName(QStringLiteral("Lab_Sensore"));
    etichetta->setGeometry(Area(240, 270, 855, 255));

    Cmb_Sensore = new QComboBox(selezione);
    Cmb_Sensore->setObjectName(QStringLiteral("Cmb_Sensore"));
    Cmb_Sensore->setGeometry(Area(1080, 240, 1575, 315));
    Cmb_Sensore->setToolTip(QStringLiteral("Selezione del termoelemento"));

    const auto pulsante = [](QWidget* cornice, const char* nome, const char* didascalia,
                             const char* suggerimento, const QRect& area) {
        auto* p = new QPushButton(QString::fromUtf8(didascalia), cornice);
        p->setObjectName(QLatin1String(nome));
        p->setToolTip(QString::fromUtf8(suggerimento));
        p->setGeometry(area);
        p->setAutoDefault(false);
        return p;
    };
    Cmb_Info = pulsante(selezione, "Cmb_Info", "?", "Intervalli di definizione",
                        Area(2760, 240, 495, 315));
    Cmd_Nome = pulsante(selezione, "Cmd_Nome", "N", "Nome (identificativo) del sensore",
                        Area(3240, 240, 495, 315));
    Cmd_Funzione = pulsante(selezione, "Cmd_Funzione", "F", "Funzione di definizione del sensore",
                            Area(3720, 240, 495, 315));

    Chk_UsaSensore =
        new QCheckBox(QStringLiteral("Usa questo sensore con funzione CST"), selezione);
    Chk_UsaSensore->setObjectName(QStringLiteral("Chk_UsaSensore"));
    Chk_UsaSensore->setToolTip(
        QStringLiteral("Definisci questo termoelemento come personalizzato"));
    Chk_UsaSensore->setGeometry(Area(4800, 270, 3135, 255));

    // Frames 0 and 1 fill the left and middle columns, and frames 2, 3 and 4 are stacked in the
    // right column; the array order matches Casella::cornice.
    const std::array<QRect, 5> aree{Area(120, 900, 2655, 6690), Area(2880, 900, 2655, 5775),
                                    Area(5640, 900, 2655, 2535), Area(5640, 3440, 2655, 1935),
                                    Area(5640, 5400, 2655, 2190)};
    std::array<QGroupBox*, 5> serie{};
    for (int i = 0; i < 5; ++i) {
        serie[i] = new QGroupBox(this);
        serie[i]->setObjectName(QStringLiteral("Frm_Serie_%1").arg(i));
        serie[i]->setGeometry(aree[i]);
    }
    const auto spunta = [](QWidget* cornice, const char* nome) {
        auto* c = new QCheckBox(QStringLiteral("Utilizza questi coefficienti"), cornice);
        c->setObjectName(QLatin1String(nome));
        c->setToolTip(QStringLiteral(
            "Utilizzare questa serie di coefficienti per la termocoppia selezionata"));
        c->setGeometry(Area(240, 240, 2175, 255));
        return c;
    };
    Chk_SerieA = spunta(serie[0], "Chk_SerieA");
    Chk_SerieB = spunta(serie[1], "Chk_SerieB");
    Chk_SerieC = spunta(serie[2], "Chk_SerieC");
    // The frames are passed on so that each box's cornice index picks its parent frame.
    CreaCaselle(serie);

    auto* comandi = new QGroupBox(this);
    comandi->setObjectName(QStringLiteral("Frm_Cmd"));
    comandi->setGeometry(Area(2880, 6720, 2655, 870));
    Cmd_Chiudi =
        pulsante(comandi, "Cmd_Chiudi", "Chiudi", "Termina operazione", Area(240, 280, 1095, 375));
    Cmd_Applica = pulsante(comandi, "Cmd_Applica", "Applica", "Salva i coefficienti impostati",
                           Area(1320, 280, 1095, 375));

    connect(Cmb_Info, &QPushButton::clicked, this, [this] { Frm_Custom_Cmb_Info_Click(); });
    connect(Cmd_Nome, &QPushButton::clicked, this, [this] { Frm_Custom_Cmd_Nome_Click(); });
    connect(Cmd_Funzione, &QPushButton::clicked, this, [this] { Frm_Custom_Cmd_Funzione_Click(); });
    connect(Cmd_Chiudi, &QPushButton::clicked, this, [this] { Frm_Custom_Cmd_Chiudi_Click(); });
    connect(Cmd_Applica, &QPushButton::clicked, this, [this] { Frm_Custom_Cmd_Applica_Click(); });
}

void Frm_Custom::CreaCaselle(const std::array<QGroupBox*, 5>& serie) {
    // Each index i gets label Lab_A_i and box Txt_A_i in the frame DescriviCasella names. With i =
    // 0 and a top of 600 twips, the box lands at (48, 40) and is 113 × 19 px.
    for (int i = 0; i < NumeroCaselle; ++i) {
        const Casella c = DescriviCasella(i);
        QGroupBox* cornice = serie[c.cornice];

        auto* etichetta = new QLabel(c.didascalia, cornice);
        etichetta->setObjectName(QStringLiteral("Lab_A_%1").arg(i));
        etichetta->setGeometry(Area(240, c.altoDidascalia, c.larghezzaDidascalia, 255));
        Lab_A[i] = etichetta;

        auto* casella = new CasellaCoefficiente(cornice);
        casella->setObjectName(QStringLiteral("Txt_A_%1").arg(i));
        casella->setGeometry(Area(720, c.alto, 1695, 285));
        casella->setToolTip(c.suggerimento);
        // A read-only box still shows the values it is given, while Scrivi and Inserisci in
        // CasellaCoefficiente refuse every edit to it.
        casella->setReadOnly(!Modificabile(i));
        Txt_A[i] = casella;

        if (i == CasellaNascosta) {
            etichetta->hide();
            casella->hide();
        }
    }
}

// The keyboard focus moves through the controls in this order.
void Frm_Custom::OrdinaTabulazione() {
    // The numbers are only sort keys, so gaps between them do not matter; every key is distinct,
    // so the unstable std::sort below gives exactly one order.
    std::vector<std::pair<int, QWidget*>> ordine{
        {0, Cmb_Sensore},  {1, Cmb_Info},     {2, Cmd_Nome},    {3, Chk_UsaSensore},
        {4, Chk_SerieA},   {21, Chk_SerieB},  {35, Chk_SerieC}, {47, Cmd_Chiudi},
        {48, Cmd_Applica}, {97, Cmd_Funzione}};
    // The boxes follow the check box of their frame; 40 and 41 come last.
    struct Gruppo {
        int prima, ultima, posto;
    };
    // A box's key is the group's place plus its offset in the group. For example, Txt_A[30] gets
    // 36 + 1 = 37, right after Chk_SerieC at 35 and Txt_A[29] at 36. The platinum boxes 34–37
    // follow the C boxes without a check box of their own, and α and β (98, 99) come after
    // Cmd_Funzione (97).
    for (const Gruppo g : {Gruppo{0, 15, 5}, Gruppo{16, 28, 22}, Gruppo{29, 37, 36},
                           Gruppo{38, 39, 45}, Gruppo{40, 41, 98}})
        for (int i = g.prima; i <= g.ultima; ++i)
            ordine.emplace_back(g.posto + i - g.prima, Txt_A[i]);
    std::sort(ordine.begin(), ordine.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Chains consecutive pairs, so each control passes focus to the next one in key order.
    for (std::size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1].second, ordine[i].second);
}

void Frm_Custom::Frm_Custom_Form_Load() {
    // The list is cleared first, so that a second call does not double the items. Each item's
    // position is the index that IndiceScelto and CodiceSensore read.
    Cmb_Sensore->clear();
    Cmb_Sensore->addItems(
        {QStringLiteral("B"),     QStringLiteral("E"),      QStringLiteral("J"),
         QStringLiteral("K"),     QStringLiteral("L"),      QStringLiteral("N"),
         QStringLiteral("M"),     QStringLiteral("P"),      QStringLiteral("R"),
         QStringLiteral("S"),     QStringLiteral("T"),      QStringLiteral("U"),
         QStringLiteral("W(G)"),  QStringLiteral("W3(D)"),  QStringLiteral("W5(C)"),
         QStringLiteral("PT100"), QStringLiteral("PT1000"), QStringLiteral("Ni100"),
         QStringLiteral("NTC"),   QStringLiteral("KTY")});
    Cmb_Sensore->setCurrentIndex(TcB);
    // Every item the user chooses loads that sensor's block, also the one
    // already selected: choosing it again throws away the unsaved edits.
    connect(Cmb_Sensore, &QComboBox::activated, this, [this] { Frm_Custom_Cmb_Sensore_Click(); });
    // setCurrentIndex does not emit activated, which only follows a user's choice, so the first
    // block is loaded here by hand.
    Frm_Custom_Cmb_Sensore_Click();

    for (int i = 0; i < NumeroCaselle; ++i) {
        QFont carattere = Lab_A[i]->font();
        // A bold label marks a box the user can type into.
        carattere.setBold(Modificabile(i));
        Lab_A[i]->setFont(carattere);
    }
}

void Frm_Custom::closeEvent(QCloseEvent* evento) {
    // The close box is refused and routed through the same path as Chiudi, so the window only
    // hides and keeps its boxes for the next show.
    evento->ignore();
    Frm_Custom_Cmd_Chiudi_Click();
}

QString Frm_Custom::IndiceScelto() const {
    // The index is given as decimal text, for example "18" for the nineteenth item.
    return QString::number(Cmb_Sensore->currentIndex());
}

void Frm_Custom::Frm_Custom_Cmb_Sensore_Click() {
    CaricaCoefficienti(CodiceSensore(Cmb_Sensore->currentIndex()));
}

void Frm_Custom::Frm_Custom_Cmb_Info_Click() {
    MostraIntervalli(IndiceScelto());
}

void Frm_Custom::Frm_Custom_Cmd_Nome_Click() {
    ImpostaNome(IndiceScelto());
}

void Frm_Custom::NascondiEquazione() {
    // Clearing the flag keeps the next F click from taking the window for shown and hiding it
    // again.
    finestraEquazioneAperta = false;
    finestraEquazione->hide();
}

void Frm_Custom::Frm_Custom_Cmd_Funzione_Click() {
    // The flag toggles: a click while the window is marked shown hides it.
    finestraEquazioneAperta = !finestraEquazioneAperta;
    if (!finestraEquazioneAperta) {
        finestraEquazione->hide();
        return;
    }
    const int indice = Cmb_Sensore->currentIndex();
    // For any other sensor, the window keeps the title and picture it last had; before any NTC or
    // KTY choice, that is picture 1 and its initial title.
    if (indice == Ntc || indice == Kty) {
        finestraEquazione->setWindowTitle(indice == Ntc ? QStringLiteral("Equazione NTC")
                                                        : QStringLiteral("Equazione KTY"));
        finestraEquazione->ImpostaImmagine(indice == Ntc ? 1 : 2);
    }
    finestraEquazione->show();
    // Brings the shown window forward with the focus, above the editor.
    finestraEquazione->activateWindow();
}

void Frm_Custom::Frm_Custom_Cmd_Applica_Click() {
    // A save that could not write keeps the old file and the sets loaded from it;
    // the boxes keep what the user typed, so that the save can be tried again.
    if (!SalvaCoefficienti(CodiceSensore(Cmb_Sensore->currentIndex()))) {
        Messaggio(QStringLiteral("Impossibile scrivere il file delle impostazioni:\r%1\r"
                                 "I coefficienti non sono stati salvati.")
                      .arg(QString::fromStdString(PercorsoIni())),
                  Stile::Esclamativo | Stile::SoloOk | Stile::InPrimoPiano);
        return;
    }
    // This is reached only after a successful save.
    CaricaCST();
}

void Frm_Custom::Frm_Custom_Cmd_Chiudi_Click() {
    // The window only hides: the boxes, the chosen sensor and an open equation window all stay as
    // they are.
    hide();
}

} // namespace velistra
