#include "app/tolleranza.h"

#include <QAction>

#include <cmath>

#include "app/comandi.h"
#include "app/storico.h"
#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "engine/tolleranza.h"

namespace velistra {

namespace {

// Captions and tooltips of keys 15 to 20 while the mode is on.
struct DidascaliaModo {
    TastoNum tasto;
    const char* didascalia;
    const char* suggerimento;
};
constexpr DidascaliaModo DidascalieTolleranza[] = {
    {TastoNum::Unita, "RST", "Azzeramento temperature impostate"},
    {TastoNum::VersoGradi, "°C (Actual)", "Temperatura effettiva in °C"},
    {TastoNum::Std, "LIM", "Limiti delle classi di tolleranza"},
    {TastoNum::VersoSegnale, "°C (Theoric)", "Temperatura teorica in °C"},
    {TastoNum::Cst, "", ""},
    {TastoNum::GradiKelvin, "Toll. Class", "Calcola classe di tolleranza"},
};

QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QString GradiCelsius(double valore) {
    return QString::fromStdString(FormattaNumero(valore, Calcolatore.FormatoGradi)) +
           QStringLiteral(" [°C]");
}

// The thermocouple classes serve every sensor up to W5, the resistance
// thermometer ones the sensors above.
bool ClassiTermocoppia() {
    return Calcolatore.IndiceSensore <= TcW5;
}

const QString Rilevata = QStringLiteral("Temperatura rilevata");
const QString Teorica = QStringLiteral("Temperatura teorica");
const QString Uguale = QStringLiteral("= ");

} // namespace

ClassiTolleranza::ClassiTolleranza(VistaTasti& tasti, ListaStorico& storico,
                                   const AzioniMenu& azioni, Pulsantiera& pulsantiera)
    : tasti(tasti), storico(storico), azioni(azioni), pulsantiera(pulsantiera) {}

bool ClassiTolleranza::Attiva() const {
    return Calcolatore.ModoTolleranza;
}

void ClassiTolleranza::Velistra_MenuClassiTolleranza_Click() {
    if (azioni.MenuClassiTolleranza->isChecked())
        Entra();
    else
        Esci();
}

void ClassiTolleranza::Entra() {
    // Thermistors have no tolerance classes.
    azioni.MenuNTC->setEnabled(false);
    // The normal keys bring the state the classes are defined in; the tick is
    // set already, so the unit key leaves the conversion captions alone.
    if (Calcolatore.UnitaGradi == 1) pulsantiera.PremiTasto(TastoNum::Unita);
    if (Calcolatore.Standard == 0) pulsantiera.PremiTasto(TastoNum::Std);
    if (Calcolatore.ModoCST) pulsantiera.PremiTasto(TastoNum::Cst);
    Calcolatore.ModoTolleranza = true;

    for (const DidascaliaModo& d : DidascalieTolleranza) {
        tasti.ImpostaDidascalia(d.tasto, QString::fromUtf8(d.didascalia),
                                QString::fromUtf8(d.suggerimento));
        if (d.tasto == TastoNum::Std) tasti.Mostra(TastoNum::Std, true);
    }
}

// The keys get back their design captions until the next sensor selection or
// unit change captions the conversion keys for the sensor.
void ClassiTolleranza::Esci() {
    Calcolatore.ModoTolleranza = false;
    for (const DidascaliaModo& d : DidascalieTolleranza) {
        const DescrizioneTasto& disegno = Descrizione(d.tasto);
        tasti.ImpostaDidascalia(d.tasto, Testo(disegno.didascalia), Testo(disegno.suggerimento));
        // The Ni100 mode keeps the standard key hidden.
        if (d.tasto == TastoNum::Std) tasti.Mostra(TastoNum::Std, !azioni.MenuNi100->isChecked());
    }
    // The thermistor mode is open again once the classes are put away.
    azioni.MenuNTC->setEnabled(true);
}

Esito ClassiTolleranza::Tasto(TastoNum tasto, UnitaPressione& unita, Schermo& schermo) {
    switch (tasto) {
    case TastoNum::Unita:
        return Azzera(schermo);
    case TastoNum::VersoGradi:
        return Memorizza(Calcolatore.TemperaturaRilevata, Rilevata, unita, schermo);
    case TastoNum::VersoSegnale:
        return Memorizza(Calcolatore.TemperaturaTeorica, Teorica, unita, schermo);
    case TastoNum::Std:
        return MostraLimiti();
    case TastoNum::Cst:
        return Esito::Interrotto;
    case TastoNum::GradiKelvin:
        return Verdetti(schermo);
    default:
        return Esito::Completo;
    }
}

// Both temperatures back to 0, reported with the user's decimal sign.
Esito ClassiTolleranza::Azzera(Schermo& schermo) {
    schermo.ImpostaNuovoNumero(true);
    Calcolatore.TemperaturaRilevata = 0;
    storico.Aggiungi(Rilevata + Uguale + GradiCelsius(Calcolatore.TemperaturaRilevata));
    Calcolatore.TemperaturaTeorica = 0;
    storico.Aggiungi(Teorica + Uguale + GradiCelsius(Calcolatore.TemperaturaTeorica));
    return Esito::Completo;
}

// The display taken as a temperature in °C, without range check.
Esito ClassiTolleranza::Memorizza(double& temperatura, const QString& nome, UnitaPressione& unita,
                                  Schermo& schermo) {
    const double valore = LeggiNumero(schermo.Testo().toStdString());
    if (!std::isfinite(valore)) return Esito::Fallito;
    temperatura = valore;
    unita.segnale = nome;
    unita.temperatura = QStringLiteral(" [°C]");
    storico.AggiungiConPunti(nome + Uguale + GradiCelsius(temperatura));
    return Esito::Completo;
}

Esito ClassiTolleranza::MostraLimiti() {
    if (ClassiTermocoppia())
        MostraClassiTC();
    else
        MostraClassiRTD();
    return Esito::Completo;
}

Esito ClassiTolleranza::Verdetti(Schermo& schermo) {
    schermo.ImpostaNuovoNumero(true);
    if (ClassiTermocoppia())
        StoricoClassiTC();
    else
        StoricoClassiRTD();
    schermo.ImpostaTesto(QStringLiteral("0"));
    return Esito::Completo;
}

} // namespace velistra
