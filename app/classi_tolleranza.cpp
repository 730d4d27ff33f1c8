#include "app/classi_tolleranza.h"

#include <cmath>

#include "app/comandi.h"
#include "app/modi.h"
#include "app/regolazioni.h"
#include "app/testi.h"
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

// The thermocouple classes serve every sensor up to W5, the resistance
// thermometer ones the sensors above.
bool ClassiTermocoppia() {
    return Calcolatore.IndiceSensore <= TcW5;
}

} // namespace

ClassiTolleranza::ClassiTolleranza(VistaTasti& tasti, Regolazioni& regolazioni, Modi& modi,
                                   Collegamenti& comandi, Pulsantiera& pulsantiera)
    : tasti(tasti), regolazioni(regolazioni), modi(modi), pulsantiera(pulsantiera) {
    comandi.Collega(&AzioniMenu::MenuClassiTolleranza,
                    [this] { Velistra_MenuClassiTolleranza_Click(); });
}

void ClassiTolleranza::Velistra_MenuClassiTolleranza_Click() {
    if (modi.Attivo(Modo::Tolleranza))
        Esci();
    else
        Entra();
}

// The mode is on from here, so the unit key leaves the conversion captions
// alone; keys 15 to 20 take its branches only once the normal keys have
// brought the state the classes are defined in.
void ClassiTolleranza::Entra() {
    modi.Imposta(Modo::Tolleranza, true);
    // Thermistors have no tolerance classes.
    modi.Offri(Modo::Termistori, false);
    if (Calcolatore.UnitaGradi == UnitaFahrenheit)
        pulsantiera.Velistra_Lab_Num_Click(TastoNum::Unita);
    if (Calcolatore.Standard == StandardIpts68) pulsantiera.Velistra_Lab_Num_Click(TastoNum::Std);
    if (Calcolatore.ModoCST) pulsantiera.Velistra_Lab_Num_Click(TastoNum::Cst);
    regolazioni.ImpostaTastiTolleranza(true);

    for (const DidascaliaModo& d : DidascalieTolleranza) {
        tasti.ImpostaDidascalia(d.tasto, QString::fromUtf8(d.didascalia),
                                QString::fromUtf8(d.suggerimento));
        if (d.tasto == TastoNum::Std) tasti.Mostra(TastoNum::Std, true);
    }
}

// The keys get back their design captions until the next sensor selection or
// unit change captions the conversion keys for the sensor.
void ClassiTolleranza::Esci() {
    modi.Imposta(Modo::Tolleranza, false);
    regolazioni.ImpostaTastiTolleranza(false);
    for (const DidascaliaModo& d : DidascalieTolleranza) {
        const DescrizioneTasto& disegno = Descrizione(d.tasto);
        tasti.ImpostaDidascalia(d.tasto, Testo(disegno.didascalia), Testo(disegno.suggerimento));
        // The Ni100 mode keeps the standard key hidden.
        if (d.tasto == TastoNum::Std) tasti.Mostra(TastoNum::Std, !modi.Attivo(Modo::Ni100));
    }
    // The thermistor mode is open again once the classes are put away.
    modi.Offri(Modo::Termistori, true);
}

std::optional<Esito> ClassiTolleranza::Tasto(TastoNum tasto, UnitaPressione& unita,
                                             Schermo& schermo) {
    if (!Calcolatore.ModoTolleranza) return std::nullopt;
    switch (tasto) {
    case TastoNum::Unita:
        return Azzera(schermo);
    case TastoNum::VersoGradi:
        return Memorizza(TemperaturaTolleranza::Rilevata, unita, schermo);
    case TastoNum::VersoSegnale:
        return Memorizza(TemperaturaTolleranza::Teorica, unita, schermo);
    case TastoNum::Std:
        return MostraLimiti();
    case TastoNum::Cst:
        return Esito::Interrotto;
    case TastoNum::GradiKelvin:
        return Verdetti(schermo);
    default:
        return std::nullopt;
    }
}

// Both temperatures back to 0, reported with the user's decimal sign.
Esito ClassiTolleranza::Azzera(Schermo& schermo) {
    schermo.ImpostaNuovoNumero(true);
    regolazioni.AzzeraTemperature();
    return Esito::Completo;
}

// The display taken as a temperature in °C, without range check.
Esito ClassiTolleranza::Memorizza(TemperaturaTolleranza quale, UnitaPressione& unita,
                                  Schermo& schermo) {
    const double valore = LeggiNumero(schermo.Testo().toStdString());
    if (!std::isfinite(valore)) return Esito::Fallito;
    unita.segnale = NomeTemperatura(quale);
    unita.temperatura = QStringLiteral(" [°C]");
    regolazioni.MemorizzaTemperatura(quale, valore);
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
