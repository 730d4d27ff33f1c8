#include "app/velistra.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/disegni.h"
#include "app/etichetta.h"
#include "app/faccia.h"
#include "app/servizi.h"
#include "app/storico.h"
#include "engine/cst.h"
#include "engine/stato.h"

namespace velistra {

Velistra::Velistra(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Velistra"));
    setWindowTitle(QStringLiteral("Velistra TC/RTD"));
    setWindowIcon(IconaProgramma());
    // Fixed single border: a minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    CreaControlli();
    CreaMenu();
    // The window takes the size of the face and the menu bar, and keeps it.
    setFixedSize(sizeHint());

    RegistraFinestra(this);
    Velistra_Form_Load();
}

Velistra::~Velistra() {
    if (FinestraRegistrata() == this) RegistraFinestra(nullptr);
}

// Start-up: the state, the face and the history as the user first sees them.
void Velistra::Velistra_Form_Load() {
    CaricamentoInCorso = true;
    Lst_Storico->raise();
    // The about box, the custom sensor editor and the equation window are
    // created here, hidden, once the program has them.

    TastoTCEvidenziato = 0;
    TastoNumEvidenziato = 0;

    // No sensor, IPTS-68, °F: the keys below then reach ITS-90 and °C.
    AzzeraStato();
    Calcolatore.IndiceSensore = NessunSensore;
    Calcolatore.UnitaGradi = 1;
    Calcolatore.Standard = 0;
    Calcolatore.ModoCST = false;

    NomiStandard = {QStringLiteral("IPTS 68"), QStringLiteral("ITS 90"),
                    QStringLiteral("ITS 90 (CST non definito)"),
                    QStringLiteral("Personalizzato (CST)")};
    NuovoNumero = false;

    // Ni100 and NTC lie on the PT100 cell, KTY on the PT1000 cell, hidden
    // until a special-sensor mode shows them.
    for (const auto& [speciale, cella] :
         {std::pair{Ni100, Pt100}, std::pair{Ntc, Pt100}, std::pair{Kty, Pt1000}}) {
        Lab_TC[speciale]->move(Lab_TC[cella]->pos());
        Lab_TC[speciale]->hide();
    }

    Calcolatore.ModoTolleranza = false;
    Calcolatore.TemperaturaRilevata = 0;
    Calcolatore.TemperaturaTeorica = 0;

    ColoraTasti();

    Velistra_Lab_Num_Click(14); // "Clear"
    TCIniziale = TcK;
    Velistra_Lab_TC_Click(TCIniziale);
    Velistra_Lab_Num_Click(17); // "STD": ITS-90
    Velistra_Lab_Num_Click(15); // "°C/°F": °C

    // The notification-area icon and the autostart check join here; without
    // an autostart entry the window is shown normally.

    CaricaCST();

    // Only systems older than Vista show the shortcut and send-to-calculator
    // items.
    for (const char* nome : {"MenuInviaCalc", "MenuNull0", "MenuNull1", "MenuCreaCollegamento",
                             "MenuEliminaCollegamento"})
        Azione(QLatin1String(nome))->setVisible(OSAnteVista);
    Azione(QStringLiteral("MenuVelistra"))->setVisible(true);

    ImpostaPrecisione(false);
    txt_Focus->setFocus();
    CaricamentoInCorso = false;
}

void Velistra::EseguiInOrdine(std::function<void()> pressione) {
    if (pressioneInCorso) {
        pressioniInAttesa.push_back(std::move(pressione));
        return;
    }
    pressioneInCorso = true;
    pressione();
    while (!pressioniInAttesa.empty()) {
        const std::function<void()> successiva = std::move(pressioniInAttesa.front());
        pressioniInAttesa.pop_front();
        successiva();
    }
    pressioneInCorso = false;
}

void Velistra::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (centrata) return;
    centrata = true;
    if (const QScreen* schermo = screen()) {
        QRect cornice = frameGeometry();
        cornice.moveCenter(schermo->availableGeometry().center());
        move(cornice.topLeft());
    }
}

QString Velistra::Schermo() const {
    return Display->text();
}

void Velistra::ImpostaSchermo(const QString& testo) {
    Display->setText(testo);
    Display->update();
}

std::string Velistra::TestoDisplay() const {
    return Schermo().toStdString();
}

std::string Velistra::DidascaliaSensore(int indice) const {
    return SensoreValido(indice) ? Lab_TC[indice]->text().toStdString() : std::string();
}

int Velistra::MostraMessaggio(const std::string& testo, int stile, const std::string& titolo) {
    return servizi::MostraMessaggio(QString::fromStdString(testo), stile,
                                    QString::fromStdString(titolo), this);
}

} // namespace velistra
