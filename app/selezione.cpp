#include "app/selezione.h"

#include <QAction>

#include "app/comandi.h"
#include "app/etichetta.h"
#include "app/indicatori.h"
#include "app/modi.h"
#include "app/storico.h"
#include "app/vista_tasti.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "engine/termistori.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

QString Parametro(const char* nome, double valore) {
    return QLatin1String(nome) + QString::fromStdString(TestoNumeroLocale(valore));
}

} // namespace

SelezioneSensore::SelezioneSensore(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                                   Modi& modi, const AzioniMenu& azioni)
    : tasti(tasti), indicatori(indicatori), storico(storico), modi(modi), azioni(azioni) {}

void SelezioneSensore::Seleziona(int sensore) {
    if (sensore == Calcolatore.IndiceSensore || !SensoreValido(sensore)) return;
    servizi::EseguiMessaggiInSospeso();
    Calcolatore.IndiceSensore = sensore;
    indicatori.Mostra(Indicatore::Sensori, PiastraSensore(sensore));
    DescriviSensore();
    modi.AggiornaTastiConversione();

    const bool termocoppia = ETermocoppia(sensore);
    indicatori.Mostra(Indicatore::Segnale, termocoppia ? Immagine::Millivolt : Immagine::Ohm);
    // Commands that only make sense for a thermoelectric voltage.
    for (QAction* comando :
         {azioni.Menu_V_mV, azioni.Menu_uV_mV, azioni.MenuImpostaCJ, azioni.MenuAnnullaCJ})
        comando->setEnabled(termocoppia);

    // The thermistor's parameters as the settings file gives them.
    if (sensore == Ntc) {
        LeggiParametriNtc();
        storico.Aggiungi(Parametro("* R0 = ", ParametriLetti().NtcR0));
        storico.Aggiungi(Parametro("* B = ", ParametriLetti().NtcB));
    } else if (sensore == Kty) {
        LeggiParametriKty();
        storico.Aggiungi(Parametro("* R0 = ", ParametriLetti().KtyR0));
        storico.Aggiungi(Parametro("* alfa = ", ParametriLetti().KtyAlfa));
        storico.Aggiungi(Parametro("* beta = ", ParametriLetti().KtyBeta));
    }
}

QString SelezioneSensore::Didascalia(int sensore) const {
    return SensoreValido(sensore) ? tasti.sensori.Didascalia(sensore) : QString();
}

void SelezioneSensore::DisponiSensoriSpeciali() {
    for (const auto& [speciale, cella] :
         {std::pair{Ni100, Pt100}, std::pair{Ntc, Pt100}, std::pair{Kty, Pt1000}}) {
        tasti.sensori.Tasto(speciale)->move(tasti.sensori.Tasto(cella)->pos());
        tasti.sensori.Mostra(speciale, false);
    }
}

} // namespace velistra
