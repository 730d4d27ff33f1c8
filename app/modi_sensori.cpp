#include "app/modi_sensori.h"

#include <QAction>

#include <vector>

#include "app/comandi.h"
#include "app/disegni.h"
#include "app/indicatori.h"
#include "app/storico.h"
#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

namespace velistra {

// What sets the two modes apart.
struct SensoriSpeciali::DatiModo {
    QAction* AzioniMenu::*voce;  // the mode's own item
    QAction* AzioniMenu::*altra; // the other mode's item, unticked first
    QString standard;            // the basis named in the history
    std::vector<int> sensori;    // the keys the mode shows
    int sensore;                 // selected on entering
    Immagine piastra;
    Immagine indicatore;
    bool indicatorePrima; // the standard indicator changes before the keys
};

SensoriSpeciali::SensoriSpeciali(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                                 const AzioniMenu& azioni, Pulsantiera& pulsantiera,
                                 const int& tcIniziale)
    : tasti(tasti), indicatori(indicatori), storico(storico), azioni(azioni),
      pulsantiera(pulsantiera), tcIniziale(tcIniziale) {}

ModoSensori SensoriSpeciali::Modo() const {
    if (azioni.MenuNi100->isChecked()) return ModoSensori::Ni100;
    if (azioni.MenuNTC->isChecked()) return ModoSensori::Termistori;
    return ModoSensori::Normale;
}

void SensoriSpeciali::Velistra_MenuNi100_Click() {
    // Ni100 follows one equation under every standard; its classes are DIN 43760.
    static const DatiModo ni100{&AzioniMenu::MenuNi100,
                                &AzioniMenu::MenuNTC,
                                QStringLiteral("DIN43760"),
                                {Ni100},
                                Ni100,
                                Immagine::PiastraNi100,
                                Immagine::StandardDin,
                                true};
    Commuta(ni100);
}

void SensoriSpeciali::Velistra_MenuNTC_Click() {
    // The thermistors' parameters are the user's own, from the settings file.
    static const DatiModo termistori{&AzioniMenu::MenuNTC,
                                     &AzioniMenu::MenuNi100,
                                     NomeStandard(StatoStandard::Personalizzato),
                                     {Ntc, Kty},
                                     Ntc,
                                     Immagine::PiastraNtc,
                                     Immagine::StandardCst,
                                     false};
    Commuta(termistori);
}

void SensoriSpeciali::Commuta(const DatiModo& modo) {
    (azioni.*modo.altra)->setChecked(false);
    if ((azioni.*modo.voce)->isChecked())
        Entra(modo);
    else
        Esci();
}

void SensoriSpeciali::Entra(const DatiModo& modo) {
    azioni.MenuClassiTolleranza->setEnabled(false);
    storico.Aggiungi(QStringLiteral("Standard: ") + modo.standard);
    if (modo.indicatorePrima) indicatori.Mostra(Indicatore::Standard, modo.indicatore);

    for (int i = 0; i < NumeroSensori; ++i)
        tasti.sensori.Mostra(i, false);
    for (int sensore : modo.sensori)
        tasti.sensori.Mostra(sensore, true);
    // The standard and the custom set do not apply to the special sensors;
    // the function keys still reach the hidden keys.
    tasti.Mostra(TastoNum::Std, false);
    tasti.Mostra(TastoNum::Cst, false);

    pulsantiera.SelezionaSensore(modo.sensore);
    indicatori.Mostra(Indicatore::Sensori, modo.piastra);
    if (!modo.indicatorePrima) indicatori.Mostra(Indicatore::Standard, modo.indicatore);
}

// Back to the seventeen keys, ITS-90 without custom sets (left alone while
// tolerance mode keeps its own keys) and the start-up thermocouple.
void SensoriSpeciali::Esci() {
    for (int i = 0; i < NumeroSensori; ++i)
        tasti.sensori.Mostra(i, i < Ni100);
    tasti.Mostra(TastoNum::Std, true);
    tasti.Mostra(TastoNum::Cst, true);

    Calcolatore.Standard = 0;
    if (!Calcolatore.ModoTolleranza) pulsantiera.PremiTasto(TastoNum::Std);
    pulsantiera.SelezionaSensore(tcIniziale);
    // The tolerance classes are open again once the special keys are put away.
    azioni.MenuClassiTolleranza->setEnabled(true);
}

} // namespace velistra
