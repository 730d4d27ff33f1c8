#include "app/velistra.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/classi_tolleranza.h"
#include "app/coda.h"
#include "app/comandi.h"
#include "app/comandi_desktop.h"
#include "app/comandi_numeri.h"
#include "app/disegni_pronti.h"
#include "app/faccia.h"
#include "app/finestre_secondarie.h"
#include "app/indicatori.h"
#include "app/informazioni.h"
#include "app/modi.h"
#include "app/modi_sensori.h"
#include "app/regolazioni.h"
#include "app/selezione.h"
#include "app/storico.h"
#include "app/tastiera.h"
#include "app/tastierino.h"
#include "app/tray.h"
#include "app/vista_tasti.h"
#include "editor/frm_custom.h"
#include "engine/cst.h"
#include "platform/desktop.h"
#include "servizi/servizi.h"

namespace velistra {

Velistra::Velistra(QWidget* parent) : QMainWindow(parent), coda(std::make_unique<CodaPressioni>()) {
    setObjectName(QStringLiteral("Velistra"));
    setWindowTitle(QStringLiteral("Velistra TC/RTD"));
    setWindowIcon(IconaDipinta());
    setWindowIconText(windowTitle());
    // Fixed single border: a minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The window, its menus and whatever in it sets no font of its own (the
    // history's hidden headers among them) in the face's family at the
    // history's size: the window paints with one family in as few sizes as
    // it needs. Menus are windows of their own and take the font explicitly.
    const QFont carattere = CarattereFaccia(8.25);
    setFont(carattere);
    auto* faccia = new Faccia(this);
    setCentralWidget(faccia);
    comandi = std::make_unique<Comandi>(this, *coda);
    const AzioniMenu& azioni = comandi->Azioni();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(carattere);

    indicatori = std::make_unique<Indicatori>(faccia);
    tasti = std::make_unique<VistaTasti>(faccia, *coda, *comandi);
    campoFuoco = new CampoFuoco(faccia);
    storico = new ListaStorico(faccia, campoFuoco);
    storico->ImpostaMenuContestuale(azioni.MenuModifica);

    modi = std::make_unique<Modi>(
        *tasti, VociModi{azioni.MenuClassiTolleranza, azioni.MenuNi100, azioni.MenuNTC});
    regolazioni = std::make_unique<Regolazioni>(
        *tasti, *indicatori, *storico, *modi,
        std::array{azioni.Menu_V_mV, azioni.Menu_uV_mV, azioni.MenuImpostaCJ, azioni.MenuAnnullaCJ},
        azioni.MenuDoppiaPresisione);
    tolleranza = std::make_unique<ClassiTolleranza>(*tasti, *regolazioni, *modi, *comandi, *this);
    speciali = std::make_unique<SensoriSpeciali>(*tasti, *indicatori, *storico, *regolazioni, *modi,
                                                 *comandi, *this, TCIniziale);
    selezione = std::make_unique<SelezioneSensore>(*tasti, *storico, *regolazioni);
    tastierino = std::make_unique<Tastierino>(faccia, *coda, *tasti, *storico, *regolazioni,
                                              *tolleranza, *this);
    tasti->SuClicSensore([this](int sensore) { Velistra_Lab_TC_Click(sensore); });
    tasti->SuClicTastierino([this](TastoNum tasto) { Velistra_Lab_Num_Click(tasto); });

    tastiera = new MappaTastiera(this, *coda, *this, *modi);
    tastiera->Osserva(this);
    tastiera->Osserva(storico);
    tastiera->Osserva(campoFuoco);

    numeri = std::make_unique<ComandiNumeri>(*tastierino, *storico, *regolazioni, *comandi);
    secondarie = new FinestreSecondarie(*this);
    informazioni = std::make_unique<Informazioni>(*this, *comandi, *storico, *secondarie);
    comandiDesktop = std::make_unique<ComandiDesktop>(*this, *comandi, *tastierino,
                                                      [this] { return CaricamentoInCorso; });
    tray = new TrayIcona(*this);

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
    storico->raise();
    // The about box, the editor and its equation window are made the first
    // time their command shows them: start-up builds only what the first
    // frame shows.
    informazioni->ImpostaEditor([this] {
        editor = std::make_unique<Frm_Custom>(windowTitle());
        return static_cast<QWidget*>(editor.get());
    });

    regolazioni->StatoDiPartenza();
    tastierino->ImpostaNuovoNumero(false);
    tasti->ColoraNormali();

    // No sensor, IPTS-68, °F so far: the keys below reach K, ITS-90 and °C.
    Velistra_Lab_Num_Click(TastoNum::Clear);
    Velistra_Lab_TC_Click(TCIniziale);
    Velistra_Lab_Num_Click(TastoNum::Std);
    Velistra_Lab_Num_Click(TastoNum::Unita);

    tray->CreaMenuTray();
    tray->AggiungiIconaTray();
    // With the autostart entry the window starts behind the icon.
    const bool avvioAutomatico = desktop::AvvioAutomaticoAttivo();
    comandiDesktop->ImpostaAvvioAutomatico(avvioAutomatico);
    tray->NascondiFinestra(avvioAutomatico);

    CaricaCST();
    informazioni->DeterminaOS(true);
    MostraVociSistema();
    regolazioni->PrecisioneDiPartenza();
    campoFuoco->setFocus();
    CaricamentoInCorso = false;
}

// The shortcut and send-to-calculator items belong to systems older than
// Vista; the system calculator is always offered.
void Velistra::MostraVociSistema() {
    const AzioniMenu& azioni = comandi->Azioni();
    for (QAction* voce : {azioni.MenuInviaCalc, azioni.MenuNull0, azioni.MenuNull1,
                          azioni.MenuCreaCollegamento, azioni.MenuEliminaCollegamento})
        voce->setVisible(informazioni->OSAnteVista());
    azioni.MenuVelistra->setVisible(true);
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

void Velistra::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    // While the editor or the about box is shown, closing the main window
    // only brings that window forward: its unsaved work stays.
    if (secondarie->PortaAvantiAperta()) return;
    tray->FineProgramma();
}

void Velistra::Velistra_Lab_Num_Click(TastoNum tasto) {
    tastierino->Premi(tasto);
}

void Velistra::Velistra_Lab_TC_Click(int sensore) {
    selezione->Seleziona(sensore);
}

void Velistra::CancellaStorico() {
    storico->Cancella();
}

std::string Velistra::TestoDisplay() const {
    return tastierino->Testo().toStdString();
}

std::string Velistra::DidascaliaSensore(int indice) const {
    return selezione->Didascalia(indice).toStdString();
}

void Velistra::AggiungiStorico(const std::string& riga) {
    storico->Aggiungi(QString::fromStdString(riga));
}

int Velistra::MostraMessaggio(const std::string& testo, Stile stile, const std::string& titolo) {
    return servizi::MostraMessaggio(QString::fromStdString(testo), stile,
                                    QString::fromStdString(titolo), this);
}

} // namespace velistra
