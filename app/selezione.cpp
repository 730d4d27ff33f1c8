/*
 * Carries out a sensor selection. A repeated or invalid index is ignored. Otherwise pending
 * messages are run and the sensor is handed to Regolazioni. For the two thermistors, their
 * parameters are then read and each is logged in the locale's number format.
 */
#include "app/selezione.h"

#include "app/regolazioni.h"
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

SelezioneSensore::SelezioneSensore(const VistaTasti& tasti, ListaStorico& storico,
                                   Regolazioni& regolazioni)
    : tasti(tasti), storico(storico), regolazioni(regolazioni) {}

void SelezioneSensore::Seleziona(int sensore) {
    // Reselecting the sensor in force adds no line and redraws nothing.
    if (sensore == Calcolatore.IndiceSensore || !SensoreValido(sensore)) return;
    servizi::EseguiMessaggiInSospeso();
    regolazioni.ImpostaSensore(sensore);

    // The thermistor's parameters as the settings file gives them.
    if (sensore == Ntc) {
        // The parameters are read before ParametriLetti is consulted, so the lines show the values
        // just loaded.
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
    // Any index that is not a valid sensor gives an empty caption.
    return SensoreValido(sensore) ? tasti.DidascaliaSensore(sensore) : QString();
}

} // namespace velistra
