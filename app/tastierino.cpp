// The keypad handler: number entry, conversions, unit, standard and custom
// set. Every press runs the same frame: pending events, the key's branch,
// for the conversion keys the completion of a leading point, then the
// common end that leaves "." as the display's only decimal sign.

#include <QLabel>

#include <cmath>

#include "app/etichetta.h"
#include "app/servizi.h"
#include "app/velistra.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/linearizzazioni.h"
#include "engine/numeri.h"
#include "engine/stato.h"

namespace velistra {

namespace {

const QString Errore = QStringLiteral("Errore");

QString Formatta(double valore, const std::string& formato) {
    return QString::fromStdString(FormattaNumero(valore, formato));
}

QString RifilaSpazi(const QString& testo) {
    return QString::fromStdString(std::string(Rifila(testo.toStdString())));
}

QString UnitaGradiTesto() {
    return Calcolatore.UnitaGradi == 0 ? QStringLiteral("°C") : QStringLiteral("°F");
}

} // namespace

void Velistra::Velistra_Lab_Num_Click(int indice) {
    UnitaPressione unita;
    servizi::EseguiMessaggiInSospeso();

    const Esito esito = RamoTastierino(indice, unita);
    if (esito == Esito::Interrotto) return;
    if (esito == Esito::Fallito) {
        AggiungiRiga(Schermo() + unita.segnale + QStringLiteral("= ") + Errore);
        ImpostaSchermo(Errore);
    } else if (indice == 16 || indice == 18 || indice == 20) {
        CompletaZeroIniziale();
    }

    servizi::EseguiMessaggiInSospeso();
    ImpostaSchermo(Schermo().replace(QLatin1Char(','), QLatin1Char('.')));
}

Velistra::Esito Velistra::RamoTastierino(int indice, UnitaPressione& unita) {
    const bool tolleranza = Calcolatore.ModoTolleranza;
    if (indice >= 0 && indice <= 9) return TastoCifra(indice);
    switch (indice) {
    case 10:
        return TastoPunto();
    case 11:
        return TastoCambioSegno();
    case 12:
        return TastoIndietro();
    case 13:
        ImpostaSchermo(QStringLiteral("0"));
        return Esito::Completo;
    case 14:
        CancellaStorico();
        return Esito::Completo;
    case 15:
        return tolleranza ? TastoInTolleranza(indice, unita) : TastoUnita();
    case 16:
    case 18:
        return TastoConversione(indice, unita);
    case 17:
        return tolleranza ? TastoInTolleranza(indice, unita) : TastoStandard();
    case 19:
        return tolleranza ? TastoInTolleranza(indice, unita) : TastoCST();
    case 20:
        return TastoGradiKelvin(unita);
    default:
        return Esito::Completo;
    }
}

// Tolerance mode gives keys 15 to 20 actions of their own; the key without
// action ends the press at once.
Velistra::Esito Velistra::TastoInTolleranza(int indice, UnitaPressione&) {
    return indice == 19 ? Esito::Interrotto : Esito::Completo;
}

// After a result the next digit, point or change of sign starts afresh.
void Velistra::IniziaNuovoNumero() {
    if (!NuovoNumero) return;
    ImpostaSchermo(QString());
    NuovoNumero = false;
}

// A number beyond the range of a double cannot be worked with.
bool Velistra::LeggiDisplay(double& valore) const {
    valore = LeggiNumero(Schermo().toStdString());
    return std::isfinite(valore);
}

Velistra::Esito Velistra::TastoCifra(int indice) {
    IniziaNuovoNumero();
    if (Schermo() == QStringLiteral("0") || Schermo() == Errore) ImpostaSchermo(QString());
    ImpostaSchermo(Schermo() + Lab_Num[indice]->text());
    return Esito::Completo;
}

Velistra::Esito Velistra::TastoPunto() {
    IniziaNuovoNumero();
    if (!Schermo().contains(QLatin1Char('.'))) ImpostaSchermo(Schermo() + Lab_Num[10]->text());
    return Esito::Completo;
}

Velistra::Esito Velistra::TastoCambioSegno() {
    IniziaNuovoNumero();
    double valore = 0;
    if (!LeggiDisplay(valore)) return Esito::Fallito;
    ImpostaSchermo(RifilaSpazi(QString::fromStdString(TestoNumero(-valore))));
    return Esito::Completo;
}

Velistra::Esito Velistra::TastoIndietro() {
    QString testo = Schermo();
    testo.chop(1);
    testo = RifilaSpazi(testo);
    ImpostaSchermo(testo.isEmpty() ? QStringLiteral("0") : testo);
    return Esito::Completo;
}

void Velistra::NormalizzaIngresso() {
    QString testo = Schermo();
    if (!testo.contains(QLatin1Char('.'))) testo += QStringLiteral(".0");
    if (testo.endsWith(QLatin1Char('.'))) testo += QLatin1Char('0');
    ImpostaSchermo(testo);
}

void Velistra::CompletaZeroIniziale() {
    QString testo = Schermo();
    if (testo.startsWith(QLatin1Char('.'))) testo.prepend(QLatin1Char('0'));
    if (testo.startsWith(QStringLiteral("-.")))
        testo.replace(QStringLiteral("-."), QStringLiteral("-0."));
    ImpostaSchermo(testo);
}

void Velistra::RigaErrore(const QString& unita) {
    AggiungiRigaPunti(Schermo() + unita + QStringLiteral("= ") + Errore);
}

// Key 16 turns the signal in the display into a temperature, key 18 a
// temperature into the signal of the selected sensor.
Velistra::Esito Velistra::TastoConversione(int indice, UnitaPressione& unita) {
    const bool versoGradi = indice == 16;
    const bool termocoppia = Calcolatore.IndiceSensore <= TcW5;
    NuovoNumero = true;
    if (versoGradi) {
        unita.segnale = termocoppia ? QStringLiteral(" [mV] ") : QStringLiteral(" [Ohm] ");
        unita.temperatura = QStringLiteral(" [") + UnitaGradiTesto() + QStringLiteral("]");
    } else {
        unita.segnale = termocoppia ? QStringLiteral(" [mV]") : QStringLiteral(" [Ohm]");
    }
    NormalizzaIngresso();
    if (Calcolatore.ModoTolleranza) return TastoInTolleranza(indice, unita);
    if (!versoGradi)
        unita.temperatura = QStringLiteral(" [") + UnitaGradiTesto() + QStringLiteral("] ");

    const QString& unitaIngresso = versoGradi ? unita.segnale : unita.temperatura;
    const QString& unitaRisultato = versoGradi ? unita.temperatura : unita.segnale;

    double valore = 0;
    if (!LeggiDisplay(valore)) return Esito::Fallito;
    const int tipo = versoGradi                    ? LimiteSegnale
                     : Calcolatore.UnitaGradi == 0 ? LimiteGradiC
                                                   : LimiteGradiF;
    if (!VerificaLimiti(valore, tipo)) {
        RigaErrore(unitaIngresso);
        // The permitted range speaks the user's decimal sign.
        if (!Calcolatore.ModoCST)
            AggiungiRiga(QStringLiteral("Valori ammessi tra ") +
                         Formatta(Calcolatore.LimiteMin, Calcolatore.FormatoMv) +
                         QStringLiteral(" e ") +
                         Formatta(Calcolatore.LimiteMax, Calcolatore.FormatoMv) + unitaIngresso);
        ImpostaSchermo(Errore);
        return Esito::Completo;
    }

    const double risultato = versoGradi ? CalcolaTemperatura() : CalcolaSegnale();
    if (risultato == FuoriCampo) {
        RigaErrore(unitaIngresso);
        ImpostaSchermo(Errore);
        return Esito::Completo;
    }
    const QString testo =
        Formatta(risultato, versoGradi ? Calcolatore.FormatoGradi : Calcolatore.FormatoMv);
    AggiungiRigaPunti(Schermo() + unitaIngresso + QStringLiteral("= ") + testo + unitaRisultato);
    ImpostaSchermo(testo);
    return Esito::Completo;
}

// Key 20: the temperature in the other unit and in kelvin; the unit setting
// stays as it is.
Velistra::Esito Velistra::TastoGradiKelvin(UnitaPressione& unita) {
    NuovoNumero = true;
    if (Calcolatore.ModoTolleranza) return TastoInTolleranza(20, unita);
    NormalizzaIngresso();
    double x = 0;
    if (!LeggiDisplay(x)) return Esito::Fallito;

    const bool daCelsius = Calcolatore.UnitaGradi == 0;
    const double altra = daCelsius ? (9.0 / 5.0) * x + 32 : (x - 32) * (5.0 / 9.0);
    const double kelvin = (daCelsius ? x : altra) + 273.15;
    if (!std::isfinite(altra) || !std::isfinite(kelvin)) return Esito::Fallito;

    const QString da = daCelsius ? QStringLiteral(" [°C] = ") : QStringLiteral(" [°F] = ");
    if (kelvin < 0) {
        AggiungiRigaPunti(Schermo() + da + Errore);
        ImpostaSchermo(Errore);
        return Esito::Completo;
    }
    const QString testo = Formatta(altra, Calcolatore.FormatoGradi);
    const QString a = daCelsius ? QStringLiteral(" [°F] / ") : QStringLiteral(" [°C] / ");
    AggiungiRigaPunti(Schermo() + da + testo + a + Formatta(kelvin, Calcolatore.FormatoGradi) +
                      QStringLiteral(" [K]"));
    ImpostaSchermo(testo);
    return Esito::Completo;
}

Velistra::Esito Velistra::TastoUnita() {
    Calcolatore.UnitaGradi = Calcolatore.UnitaGradi != 0 ? 0 : 1;
    AggiornaTastiConversione();
    AggiungiRiga(QStringLiteral("Temperatura predefinita: ") + UnitaGradiTesto());
    MostraImmagine(Img_Gradi, 20 + Calcolatore.UnitaGradi);
    return Esito::Completo;
}

// IPTS-68 and ITS-90 in turn; from the custom state back to ITS-90.
Velistra::Esito Velistra::TastoStandard() {
    if (Calcolatore.ModoCST) {
        Calcolatore.Standard = 0;
        Calcolatore.ModoCST = false;
    }
    Calcolatore.Standard = Calcolatore.Standard != 0 ? 0 : 1;
    // L and U have no ITS-90 function.
    const bool ipts68 = Calcolatore.Standard == 0;
    for (int sensore : {TcL, TcU}) {
        Lab_TC[sensore]->setEnabled(ipts68);
        Lab_TC[sensore]->update();
    }
    MostraImmagine(Img_Standard, 18 + Calcolatore.Standard);
    AggiungiRiga(QStringLiteral("Standard: ") + NomiStandard[Calcolatore.Standard]);
    if (Calcolatore.IndiceSensore == TcL || Calcolatore.IndiceSensore == TcU)
        Velistra_Lab_TC_Click(TcB);
    Lab_Num[19]->setEnabled(!ipts68);
    return Esito::Completo;
}

// The user's custom set of the selected sensor, on or off; refused when the
// settings file does not allow it.
Velistra::Esito Velistra::TastoCST() {
    if (!UsaCST(CodiceSensore(-1))) {
        AggiungiRiga(QStringLiteral("Standard: ") + NomiStandard[2]);
        // A refusal that ends the custom state must not leave "CST" lit.
        if (Calcolatore.ModoCST) MostraImmagine(Img_Standard, 18 + Calcolatore.Standard);
        Calcolatore.ModoCST = false;
        return Esito::Completo;
    }
    Calcolatore.ModoCST = !Calcolatore.ModoCST;
    const bool personale = Calcolatore.ModoCST;
    AggiungiRiga(QStringLiteral("Standard: ") + NomiStandard[personale ? 3 : 1]);
    DescriviSensore();
    MostraImmagine(Img_Standard, personale ? 24 : 19);
    return Esito::Completo;
}

} // namespace velistra
