#include "app/modi_sensori.h"

#include <vector>

#include "app/comandi.h"
#include "app/disegni.h"
#include "app/indicatori.h"
#include "app/modi.h"
#include "app/regolazioni.h"
#include "app/storico.h"
#include "app/testi.h"
#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

namespace velistra {

// What sets the two modes apart.
struct SensoriSpeciali::DatiModo {
    Modo modo;
    QString standard;         // the basis named in the history
    std::vector<int> sensori; // the keys the mode shows
    int sensore;              // selected on entering
    Immagine piastra;
    Immagine indicatore;
    bool indicatorePrima; // the standard indicator changes before the keys
};

SensoriSpeciali::SensoriSpeciali(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                                 Regolazioni& regolazioni, Modi& modi, Collegamenti& comandi,
                                 Pulsantiera& pulsantiera, int tcIniziale)
    : tasti(tasti), indicatori(indicatori), storico(storico), regolazioni(regolazioni), modi(modi),
      pulsantiera(pulsantiera), tcIniziale(tcIniziale) {
    comandi.Collega(&AzioniMenu::MenuNi100, [this] { Velistra_MenuNi100_Click(); });
    comandi.Collega(&AzioniMenu::MenuNTC, [this] { Velistra_MenuNTC_Click(); });
}

void SensoriSpeciali::Velistra_MenuNi100_Click() {
    // Ni100 follows one equation under every standard; its classes are DIN 43760.
    static const DatiModo ni100{Modo::Ni100, QStringLiteral("DIN43760"), {Ni100},
                                Ni100,       Immagine::PiastraNi100,     Immagine::StandardDin,
                                true};
    Commuta(ni100);
}

void SensoriSpeciali::Velistra_MenuNTC_Click() {
    // The thermistors' parameters are the user's own, from the settings file.
    static const DatiModo termistori{Modo::Termistori,
                                     NomeStandard(StatoStandard::Personalizzato),
                                     {Ntc, Kty},
                                     Ntc,
                                     Immagine::PiastraNtc,
                                     Immagine::StandardCst,
                                     false};
    Commuta(termistori);
}

void SensoriSpeciali::Commuta(const DatiModo& modo) {
    if (modi.Attivo(modo.modo))
        Esci(modo);
    else
        Entra(modo);
}

// The mode turns the other special-sensor mode off without its leaving steps.
void SensoriSpeciali::Entra(const DatiModo& modo) {
    modi.Imposta(modo.modo, true);
    modi.Offri(Modo::Tolleranza, false);
    storico.Aggiungi(RigaStandard(modo.standard));
    if (modo.indicatorePrima) indicatori.Mostra(Indicatore::Standard, modo.indicatore);

    for (int i = 0; i < NumeroSensori; ++i)
        tasti.MostraSensore(i, false);
    for (int sensore : modo.sensori)
        tasti.MostraSensore(sensore, true);
    // The standard and the custom set do not apply to the special sensors;
    // the function keys still reach the hidden keys.
    tasti.Mostra(TastoNum::Std, false);
    tasti.Mostra(TastoNum::Cst, false);

    pulsantiera.Velistra_Lab_TC_Click(modo.sensore);
    indicatori.Mostra(Indicatore::Sensori, modo.piastra);
    if (!modo.indicatorePrima) indicatori.Mostra(Indicatore::Standard, modo.indicatore);
}

// Back to the seventeen keys, ITS-90 without custom sets and the start-up
// thermocouple. While tolerance mode holds keys 15 to 20 the standard goes
// back to IPTS-68 instead, without line or picture.
void SensoriSpeciali::Esci(const DatiModo& modo) {
    modi.Imposta(modo.modo, false);
    for (int i = 0; i < NumeroSensori; ++i)
        tasti.MostraSensore(i, i < Ni100);
    tasti.Mostra(TastoNum::Std, true);
    tasti.Mostra(TastoNum::Cst, true);

    if (Calcolatore.ModoTolleranza)
        regolazioni.RiportaIpts68();
    else
        regolazioni.ImpostaStandard(StandardIts90);
    pulsantiera.Velistra_Lab_TC_Click(tcIniziale);
    // The tolerance classes are open again once the special keys are put away.
    modi.Offri(Modo::Tolleranza, true);
}

} // namespace velistra
