/*
 * Binds the desktop menu commands to calls into the platform layer. Sending to the calculator acts
 * only when the display passes DisplayNumerico, and then writes the value again with the user's
 * separators. Autostart keeps its state in avvioAutomatico, which ImpostaAvvioAutomatico sets
 * together with the tick. The click handler toggles from that field rather than from the tick, and
 * while start-up is running it only puts the tick back.
 */
#include "app/comandi_desktop.h"

#include <QAction>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

#include "app/comandi.h"
#include "app/pressione.h"
#include "engine/finestra.h"
#include "engine/numeri.h"
#include "platform/desktop.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

const QString TitoloAvviso = QStringLiteral("Velistra TC/RTD");

} // namespace

bool DisplayNumerico(const QString& testo) {
    // Built once. It accepts "12", "12.", ".5" and " -1.5e3 ", and rejects "1,5", "1e" and a lone
    // ".".
    static const QRegularExpression numero(
        QStringLiteral(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)"));
    // The pattern alone lets through texts too big for a double, such as "1e999"; isfinite turns
    // those away.
    return numero.match(testo).hasMatch() &&
           std::isfinite(LeggiNumero(testo.trimmed().toStdString()));
}

ComandiDesktop::ComandiDesktop(QWidget& finestra, Collegamenti& comandi, const Schermo& display,
                               std::function<bool()> inCaricamento)
    : finestra(finestra), display(display), inCaricamento(std::move(inCaricamento)) {
    comandi.Collega(&AzioniMenu::MenuVelistra, [this] { Velistra_MenuVelistra_Click(); });
    comandi.Collega(&AzioniMenu::MenuInviaCalc, [this] { Velistra_MenuInviaCalc_Click(); });
    comandi.Collega(&AzioniMenu::MenuCreaCollegamento,
                    [this] { Velistra_MenuCreaCollegamento_Click(); });
    comandi.Collega(&AzioniMenu::MenuEliminaCollegamento,
                    [this] { Velistra_MenuEliminaCollegamento_Click(); });
    // The returned item is kept so that ImpostaAvvioAutomatico can set its tick.
    MenuAvvioAuto =
        comandi.Collega(&AzioniMenu::MenuAvvioAuto, [this] { Velistra_MenuAvvioAuto_Click(); });
}

void ComandiDesktop::Velistra_MenuVelistra_Click() {
    desktop::AvviaCalcolatrice();
}

// A new calculator, typed the display value with the user's decimal sign.
void ComandiDesktop::Velistra_MenuInviaCalc_Click() {
    const QString testo = display.Testo();
    if (!DisplayNumerico(testo)) return;
    // Trimmed because the pattern allows blanks around the number.
    const double valore = LeggiNumero(testo.trimmed().toStdString());
    desktop::InviaACalcolatrice(QString::fromStdString(TestoNumeroLocale(valore)));
}

void ComandiDesktop::Velistra_MenuCreaCollegamento_Click() {
    desktop::CreaCollegamentoDesktop();
}

void ComandiDesktop::Velistra_MenuEliminaCollegamento_Click() {
    desktop::EliminaCollegamentoDesktop();
}

void ComandiDesktop::ImpostaAvvioAutomatico(bool attivo) {
    avvioAutomatico = attivo;
    MenuAvvioAuto->setChecked(attivo);
}

// Switches the logon start on when it is off, off when it is on; the state
// and its tick change only when a fresh reading confirms the change.
void ComandiDesktop::Velistra_MenuAvvioAuto_Click() {
    if (inCaricamento && inCaricamento()) {
        // During start-up the click changes nothing; only the tick the toolkit inverted is set
        // back from the stored state.
        ImpostaAvvioAutomatico(avvioAutomatico);
        return;
    }
    using desktop::EsitoAvvioAutomatico;
    const bool inserisci = !avvioAutomatico;
    const EsitoAvvioAutomatico esito =
        inserisci ? desktop::InserisciAvvioAutomatico() : desktop::RimuoviAvvioAutomatico();
    // The state and tick take the requested value only on Fatto; otherwise they keep the old one.
    // Example: autostart off, insertion fails, so it stays off and the tick is cleared.
    ImpostaAvvioAutomatico(esito == EsitoAvvioAutomatico::Fatto ? inserisci : avvioAutomatico);
    // Only Fallito shows a message: failing to insert is a warning with an exclamation mark,
    // failing to remove a critical one.
    if (esito == EsitoAvvioAutomatico::Fallito) {
        if (inserisci)
            servizi::MostraMessaggio(QStringLiteral("Attenzione non è stato possibile inserire il "
                                                    "programma nell'avvio automatico."),
                                     Stile::Esclamativo | Stile::InPrimoPiano, TitoloAvviso,
                                     &finestra);
        else
            servizi::MostraMessaggio(QStringLiteral("Attenzione non è stato possibile rimuovere "
                                                    "il programma dall'avvio automatico."),
                                     Stile::Critico | Stile::InPrimoPiano, TitoloAvviso, &finestra);
    }
}

} // namespace velistra
