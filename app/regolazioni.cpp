/*
 * Applies each setting change to the shared calculator state, then refreshes what shows it:
 * indicator pictures, keys that are shown or enabled, and menu ticks. It then appends the history
 * line that records the change. Local helpers pick the standard's picture, write a Celsius value
 * in the current degree format, and map a tolerance temperature to its state field.
 */
#include "app/regolazioni.h"

#include <QAction>

#include "app/disegni.h"
#include "app/indicatori.h"
#include "app/modi.h"
#include "app/storico.h"
#include "app/testi.h"
#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/numeri.h"
#include "engine/stato.h"

namespace velistra {

namespace {

// Any standard other than IPTS-68 shows the ITS-90 picture.
Immagine ImmagineStandard() {
    return Calcolatore.Standard == StandardIpts68 ? Immagine::Ipts68 : Immagine::Its90;
}

QString GradiCelsius(double valore) {
    return QString::fromStdString(FormattaNumero(valore, Calcolatore.FormatoGradi)) +
           QStringLiteral(" [°C]");
}

// Returns a reference so callers can write the field; every value other than Rilevata maps to the
// theoretical temperature.
double& Temperatura(TemperaturaTolleranza quale) {
    return quale == TemperaturaTolleranza::Rilevata ? Calcolatore.TemperaturaRilevata
                                                    : Calcolatore.TemperaturaTeorica;
}

const QString Uguale = QStringLiteral("= ");

} // namespace

QString NomeTemperatura(TemperaturaTolleranza quale) {
    return quale == TemperaturaTolleranza::Rilevata ? QStringLiteral("Temperatura rilevata")
                                                    : QStringLiteral("Temperatura teorica");
}

Regolazioni::Regolazioni(VistaTasti& tasti, Indicatori& indicatori, ListaStorico& storico,
                         Modi& modi, const std::array<QAction*, 4>& comandiTermocoppia,
                         QAction* vocePrecisione)
    : tasti(tasti), indicatori(indicatori), storico(storico), modi(modi),
      comandiTermocoppia(comandiTermocoppia), vocePrecisione(vocePrecisione) {}

void Regolazioni::StatoDiPartenza() {
    // The state is reset first, so the fields set after it override whatever the reset leaves.
    AzzeraStato();
    Calcolatore.IndiceSensore = NessunSensore;
    Calcolatore.UnitaGradi = UnitaFahrenheit;
    Calcolatore.Standard = StandardIpts68;
    Calcolatore.ModoCST = false;
    Calcolatore.ModoTolleranza = false;
    Calcolatore.TemperaturaRilevata = 0;
    Calcolatore.TemperaturaTeorica = 0;
}

void Regolazioni::ImpostaSensore(int sensore) {
    // The index is stored before the captions are rebuilt, because AggiornaTastiConversione reads
    // it from the shared state.
    Calcolatore.IndiceSensore = sensore;
    indicatori.Mostra(Indicatore::Sensori, PiastraSensore(sensore));
    DescriviSensore();
    modi.AggiornaTastiConversione();

    // Only a thermocouple gives millivolts; for every other sensor the indicator shows ohms and
    // the four thermocouple-only commands are disabled.
    const bool termocoppia = ETermocoppia(sensore);
    indicatori.Mostra(Indicatore::Segnale, termocoppia ? Immagine::Millivolt : Immagine::Ohm);
    for (QAction* comando : comandiTermocoppia)
        comando->setEnabled(termocoppia);
}

void Regolazioni::ImpostaUnita(int unita) {
    // Stored before the captions for the same reason: AggiornaTastiConversione reads UnitaGradi.
    Calcolatore.UnitaGradi = unita;
    modi.AggiornaTastiConversione();
    storico.Aggiungi(QStringLiteral("Temperatura predefinita: ") + UnitaGradiTesto());
    indicatori.Mostra(Indicatore::Gradi,
                      unita == UnitaCelsius ? Immagine::Celsius : Immagine::Fahrenheit);
}

void Regolazioni::ImpostaStandard(int standard) {
    // Every change of standard drops the custom sets; for example, choosing ITS-90 disables L and
    // U and enables "CST".
    Calcolatore.ModoCST = false;
    Calcolatore.Standard = standard;
    // L and U have no ITS-90 function.
    const bool ipts68 = standard == StandardIpts68;
    for (int sensore : {TcL, TcU})
        tasti.AbilitaSensore(sensore, ipts68);
    indicatori.Mostra(Indicatore::Standard, ImmagineStandard());
    storico.Aggiungi(RigaStandard(ipts68 ? StatoStandard::Ipts68 : StatoStandard::Its90));
    tasti.Abilita(TastoNum::Cst, !ipts68);
}

void Regolazioni::RiportaIpts68() {
    // Only the field changes: no indicator, history line or key state follows.
    Calcolatore.Standard = StandardIpts68;
}

void Regolazioni::ImpostaCST(bool attivo) {
    Calcolatore.ModoCST = attivo;
    storico.Aggiungi(RigaStandard(attivo ? StatoStandard::Personalizzato : StatoStandard::Its90));
    DescriviSensore();
    indicatori.Mostra(Indicatore::Standard, attivo ? Immagine::StandardCst : Immagine::Its90);
}

void Regolazioni::RifiutaCST() {
    storico.Aggiungi(RigaStandard(StatoStandard::CstNonDefinito));
    // A refusal that ends the custom state must not leave "CST" lit.
    if (Calcolatore.ModoCST) indicatori.Mostra(Indicatore::Standard, ImmagineStandard());
    Calcolatore.ModoCST = false;
}

void Regolazioni::ImpostaGiuntoFreddo(double millivolt, const QString& testo) {
    Calcolatore.GiuntoFreddoMv = millivolt;
    storico.Aggiungi(RigaGiuntoFreddo(testo + QStringLiteral(" [mV]")));
}

void Regolazioni::AnnullaGiuntoFreddo() {
    Calcolatore.GiuntoFreddoMv = 0;
    storico.Aggiungi(RigaGiuntoFreddo(QStringLiteral("Cancellata")));
}

void Regolazioni::ImpostaPrecisione(bool aumentata) {
    // The qualified name reaches the free function; an unqualified call would resolve to this
    // member and call itself.
    velistra::ImpostaPrecisione(aumentata);
    vocePrecisione->setChecked(aumentata);
    storico.Aggiungi(aumentata ? QStringLiteral("Dati in doppia precisione")
                               : QStringLiteral("Dati in singola precisione"));
}

void Regolazioni::PrecisioneDiPartenza() {
    velistra::ImpostaPrecisione(false);
    vocePrecisione->setChecked(false);
}

void Regolazioni::ImpostaTastiTolleranza(bool attivi) {
    Calcolatore.ModoTolleranza = attivi;
}

void Regolazioni::MemorizzaTemperatura(TemperaturaTolleranza quale, double gradi) {
    Temperatura(quale) = gradi;
    // The line goes through AggiungiConPunti, so the degrees show "." as decimal sign.
    storico.AggiungiConPunti(NomeTemperatura(quale) + Uguale + GradiCelsius(gradi));
}

void Regolazioni::AzzeraTemperature() {
    for (TemperaturaTolleranza quale :
         {TemperaturaTolleranza::Rilevata, TemperaturaTolleranza::Teorica}) {
        Temperatura(quale) = 0;
        // Plain Aggiungi keeps these lines in the user's number format, unlike the lines written
        // by MemorizzaTemperatura.
        storico.Aggiungi(NomeTemperatura(quale) + Uguale + GradiCelsius(0));
    }
}

} // namespace velistra
