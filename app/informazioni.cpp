/*
 * Connects five menu actions to the help and information commands. The about box and the custom
 * sensor editor are each made on first use, registered once with FinestreSecondarie and then shown
 * through it, which disables the main window while one of them is open. The list of custom sets is
 * read from the settings afresh each time and added to the history list. The OS command asks the
 * desktop layer for the system's name, while DeterminaOS always yields "N/D" and can set the
 * pre-Vista flag from that text.
 */
#include "app/informazioni.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/comandi.h"
#include "app/finestre_secondarie.h"
#include "app/frm_about.h"
#include "app/storico.h"
#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "platform/desktop.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

// The sensors that can carry a custom set, in the order of the list, with
// their labels. L, U, Ni100 and the thermistors have none.
struct Personalizzabile {
    int sensore;
    const char* etichetta;
};
// Each label carries its own trailing ", ", so the labels are simply appended one after another.
// The final comma and space are removed after the loop.
constexpr Personalizzabile Personalizzabili[] = {
    {TcB, "B, "},    {TcE, "E, "},      {TcJ, "J, "},      {TcK, "K, "},       {TcN, "N, "},
    {TcNi, "M, "},   {TcPl2, "P, "},    {TcR, "R, "},      {TcS, "S, "},       {TcT, "T, "},
    {TcW, "W(G), "}, {TcW3, "W3(D), "}, {TcW5, "W5(C), "}, {Pt100, "PT100, "}, {Pt1000, "PT1000, "},
};

const QString NomeManuale = QStringLiteral("Velistra_TC_RTD.pdf");

} // namespace

QString ElencoTermoelementiPersonalizzati() {
    QString elenco;
    for (const Personalizzabile& p : Personalizzabili)
        if (InterruttoreAcceso(LeggiIni(CodiceSensore(p.sensore), "CST", "NO")))
            elenco += QLatin1String(p.etichetta);
    // trimmed drops the last space and chop removes the last comma, so "B, PT1000, " becomes "B,
    // PT1000". A list where no set is on is caught as empty before chop runs.
    elenco = elenco.trimmed();
    if (elenco.isEmpty()) return QStringLiteral("Nessun termoelemento");
    elenco.chop(1);
    return elenco;
}

Informazioni::Informazioni(QWidget& finestra, Collegamenti& comandi, ListaStorico& storico,
                           FinestreSecondarie& secondarie)
    : finestra(finestra), storico(storico), secondarie(secondarie) {
    comandi.Collega(&AzioniMenu::MenuAbout1, [this] { Velistra_MenuAbout1_Click(); });
    comandi.Collega(&AzioniMenu::MenuAbout2, [this] { Velistra_MenuAbout2_Click(); });
    comandi.Collega(&AzioniMenu::MenuTermoElementi, [this] { Velistra_MenuTermoElementi_Click(); });
    comandi.Collega(&AzioniMenu::MenuAbout3, [this] { Velistra_MenuAbout3_Click(); });
    comandi.Collega(&AzioniMenu::MenuVersioneOS, [this] { Velistra_MenuVersioneOS_Click(); });
}

Informazioni::~Informazioni() = default;

void Informazioni::CaricaFrmAbout() {
    // The box has no parent widget, so it is a window of its own owned by this unique_ptr.
    // Registra then hides it and ties it to the main window.
    about = std::make_unique<Frm_About>();
    secondarie.Registra(*about);
}

void Informazioni::ImpostaEditor(std::function<QWidget*()> creaFrm_Custom) {
    creaEditor = std::move(creaFrm_Custom);
}

// The system is never a Windows platform here: the text is "N/D".
QString Informazioni::DeterminaOS(bool ImpostaFlag) {
    const QString testo = QStringLiteral("N/D");
    // "N/D" matches none of the old system names, so the flag always ends up false here.
    if (ImpostaFlag) bVerificaOS(testo);
    return testo;
}

void Informazioni::bVerificaOS(const QString& OS_Inserito) {
    // The flag is cleared first, so a later check with a newer system's text turns it back off.
    // Comparisons are exact, including letter case.
    osAnteVista = false;
    for (const char* sistema : {"95", "98", "9x", "ME", "NT4", "NTx", "2000", "2003", "XP"})
        if (OS_Inserito == QLatin1String(sistema)) osAnteVista = true;
}

// The manual beside the program, in the desktop's viewer; the command does
// not wait for it.
void Informazioni::Velistra_MenuAbout1_Click() {
    desktop::ApriDocumento(QCoreApplication::applicationDirPath() + u'/' + NomeManuale);
    servizi::EseguiMessaggiInSospeso();
}

void Informazioni::Velistra_MenuAbout2_Click() {
    if (!about) CaricaFrmAbout();
    secondarie.Mostra(*about);
}

void Informazioni::Velistra_MenuTermoElementi_Click() {
    // If the maker returns null, nothing is registered and the next click calls the maker again.
    if (!editor && creaEditor) {
        editor = creaEditor();
        if (editor) secondarie.Registra(*editor);
    }
    if (editor) secondarie.Mostra(*editor);
}

void Informazioni::Velistra_MenuAbout3_Click() {
    // For example, the history line reads "CST: B, PT1000", or "CST: Nessun termoelemento" when no
    // set is on.
    storico.Aggiungi(QStringLiteral("CST: ") + ElencoTermoelementiPersonalizzati());
}

// Names the system the program runs on, with its version.
void Informazioni::Velistra_MenuVersioneOS_Click() {
    // The message uses the main window's title and is parented to it.
    servizi::MostraMessaggio(
        QStringLiteral("Sistema operativo rilevato: ") + desktop::NomeSistemaOperativo(),
        Stile::Informazione | Stile::InPrimoPiano, finestra.windowTitle(), &finestra);
}

} // namespace velistra
