/*
 * Runs the number display and the logic of every keypad key. Premi is the single entry: it sends
 * the key through Ramo, which handles digits directly. For other keys Ramo lets PreparaConversione
 * ready a conversion, lets ClassiTolleranza claim the key, and otherwise dispatches to one handler
 * per key. Handlers edit the display text, append lines to the history and change settings through
 * Regolazioni, reading units, standard, sensor and formats from the shared Calcolatore state. The
 * nuovoNumero flag links a conversion to the next digit, point or change of sign, which clears the
 * display first.
 */
#include "app/tastierino.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include <optional>

#include "app/classi_tolleranza.h"
#include "app/coda.h"
#include "app/disegni.h"
#include "app/etichetta.h"
#include "app/numero_piano.h"
#include "app/regolazioni.h"
#include "app/storico.h"
#include "app/testi.h"
#include "app/vista_tasti.h"
#include "engine/gradi.h"
#include "engine/impostazioni.h"
#include "engine/limiti.h"
#include "engine/linearizzazioni.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

QString Formatta(double valore, const std::string& formato) {
    return QString::fromStdString(FormattaNumero(valore, formato));
}

// The number display. A number wider than the strip shows its right-hand
// digits, whole: the glyph that would be cut at the left edge is left out.
class Display : public Etichetta {
  public:
    using Etichetta::Etichetta;

  protected:
    void paintEvent(QPaintEvent* evento) override {
        const QRect area = contentsRect();
        const QFontMetrics metriche = fontMetrics();
        const QString testo = text();
        if (metriche.horizontalAdvance(testo) <= area.width()) {
            Etichetta::paintEvent(evento);
            return;
        }
        // The longest tail that fits, measured from the right.
        qsizetype inizio = testo.size();
        // For example, if only three glyphs of "12345" fit, the tail grows "5", "45", "345" and
        // stops when "2345" is too wide. "345" is then drawn with the label's alignment and
        // foreground colour.
        while (inizio > 0 && metriche.horizontalAdvance(testo.mid(inizio - 1)) <= area.width())
            --inizio;
        QPainter pittore(this);
        pittore.setPen(palette().color(foregroundRole()));
        pittore.drawText(area, static_cast<int>(alignment()), testo.mid(inizio));
    }
};

} // namespace

Tastierino::Tastierino(QWidget* faccia, CodaPressioni& coda, const VistaTasti& tasti,
                       ListaStorico& storico, Regolazioni& regolazioni,
                       ClassiTolleranza& tolleranza, Pulsantiera& pulsantiera)
    : display(new Display(faccia)), tasti(tasti), storico(storico), regolazioni(regolazioni),
      tolleranza(tolleranza), pulsantiera(pulsantiera) {
    display->setObjectName(QStringLiteral("Display"));
    display->setText(QStringLiteral("0"));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFont(CarattereFaccia(9.75));
    display->setGeometry(PosizioneDisplay.InPixel());
    display->ImpostaColoreTesto(QColor(64, 0, 0));
    // A click on the display clears the history's selection.
    QObject::connect(display, &Etichetta::cliccata, display,
                     [this, &coda] { coda.Esegui([this] { this->storico.Deseleziona(); }); });
}

QString Tastierino::Testo() const {
    return display->text();
}

void Tastierino::ImpostaTesto(const QString& testo) {
    display->setText(testo);
}

void Tastierino::Premi(TastoNum tasto) {
    // Collects the unit texts a conversion writes, so a failure line can name the signal unit.
    UnitaPressione unita;
    servizi::EseguiMessaggiInSospeso();

    // Interrotto leaves the display as it is and skips the final rewrite. Fallito adds one error
    // line here. Handlers that log their own error return Completo, so no second line appears.
    const Esito esito = Ramo(tasto, unita);
    if (esito == Esito::Interrotto) return;
    if (esito == Esito::Fallito) {
        storico.Aggiungi(Testo() + unita.segnale + QStringLiteral("= ") + Errore);
        ImpostaTesto(Errore);
    } else if (tasto == TastoNum::VersoGradi || tasto == TastoNum::VersoSegnale ||
               tasto == TastoNum::GradiKelvin) {
        // Gives results like ".5" or "-.5" their leading zero: "0.5" and "-0.5".
        CompletaZeroIniziale();
    }

    servizi::EseguiMessaggiInSospeso();
    // Every key that is not interrupted, failed or not, passes the display text through ConPunti
    // as its last step.
    ImpostaTesto(ConPunti(Testo()));
}

// Tolerance mode takes keys 15 to 20 first; the conversion keys have made
// their preparation by then.
Esito Tastierino::Ramo(TastoNum tasto, UnitaPressione& unita) {
    // Digits return before PreparaConversione and the tolerance mode, so neither ever sees them.
    if (ECifra(tasto)) return TastoCifra(tasto);
    PreparaConversione(tasto, unita);
    // A value in the optional means the tolerance mode handled the key and its Esito is final. An
    // empty optional lets the switch below run.
    if (const std::optional<Esito> esito = tolleranza.Tasto(tasto, unita, *this)) return *esito;
    switch (tasto) {
    case TastoNum::Punto:
        return TastoPunto();
    case TastoNum::Segno:
        return TastoCambioSegno();
    case TastoNum::Indietro:
        return TastoIndietro();
    case TastoNum::C:
        ImpostaTesto(QStringLiteral("0"));
        return Esito::Completo;
    case TastoNum::Clear:
        storico.Cancella();
        return Esito::Completo;
    case TastoNum::Unita:
        return TastoUnita();
    case TastoNum::VersoGradi:
    case TastoNum::VersoSegnale:
        return TastoConversione(tasto, unita);
    case TastoNum::Std:
        return TastoStandard();
    case TastoNum::Cst:
        return TastoCST();
    case TastoNum::GradiKelvin:
        return TastoGradiKelvin();
    default:
        return Esito::Completo;
    }
}

// After a result the next digit, point or change of sign starts afresh.
void Tastierino::IniziaNuovoNumero() {
    // For example, after a conversion shows "23.5", pressing 7 empties the display, and TastoCifra
    // then writes "7".
    if (!nuovoNumero) return;
    ImpostaTesto(QString());
    nuovoNumero = false;
}

// A number beyond the range of a double cannot be worked with.
bool Tastierino::LeggiDisplay(double& valore) const {
    // Text that LeggiNumero reads as infinite or NaN makes the calling handler fail.
    valore = LeggiNumero(Testo().toStdString());
    return std::isfinite(valore);
}

Esito Tastierino::TastoCifra(TastoNum tasto) {
    IniziaNuovoNumero();
    QString testo = Testo();
    // For example, "0" followed by 5 gives "5", not "05". A digit after an error replaces the
    // error text.
    if (testo == QStringLiteral("0") || testo == Errore) testo.clear();
    ImpostaTesto(testo + tasti.Didascalia(tasto));
    return Esito::Completo;
}

Esito Tastierino::TastoPunto() {
    IniziaNuovoNumero();
    // A second point is ignored: "3.2" stays "3.2".
    if (!Testo().contains(QLatin1Char('.')))
        ImpostaTesto(Testo() + tasti.Didascalia(TastoNum::Punto));
    return Esito::Completo;
}

Esito Tastierino::TastoCambioSegno() {
    IniziaNuovoNumero();
    double valore = 0;
    // An unreadable display fails, and Premi logs the error.
    if (!LeggiDisplay(valore)) return Esito::Fallito;
    // Written out in full, so that a digit typed next extends the number.
    ImpostaTesto(TestoNumeroPiano(-valore));
    return Esito::Completo;
}

Esito Tastierino::TastoIndietro() {
    QString testo = Testo();
    // For example, "7" loses its only character and the display falls back to "0". Chopping an
    // empty text leaves it empty.
    testo.chop(1);
    testo = servizi::RifilaSpazi(testo);
    ImpostaTesto(testo.isEmpty() ? QStringLiteral("0") : testo);
    return Esito::Completo;
}

void Tastierino::NormalizzaIngresso() {
    QString testo = Testo();
    // For example, "12" becomes "12.0" and "12." becomes "12.0"; "12.5" is kept.
    if (!testo.contains(QLatin1Char('.'))) testo += QStringLiteral(".0");
    if (testo.endsWith(QLatin1Char('.'))) testo += QLatin1Char('0');
    ImpostaTesto(testo);
}

void Tastierino::CompletaZeroIniziale() {
    QString testo = Testo();
    if (testo.startsWith(QLatin1Char('.'))) testo.prepend(QLatin1Char('0'));
    if (testo.startsWith(QStringLiteral("-.")))
        testo.replace(QStringLiteral("-."), QStringLiteral("-0."));
    ImpostaTesto(testo);
}

void Tastierino::RigaErrore(const QString& unita) {
    // The history line shows the display text, the input unit and the error text.
    storico.AggiungiConPunti(Testo() + unita + QStringLiteral("= ") + Errore);
}

// The conversion keys start a new number with the next digit; the two
// signal conversions also take their unit texts and complete the input.
void Tastierino::PreparaConversione(TastoNum tasto, UnitaPressione& unita) {
    // GradiKelvin only marks the next number as new; TastoGradiKelvin normalises its input.
    if (tasto == TastoNum::GradiKelvin) nuovoNumero = true;
    if (tasto != TastoNum::VersoGradi && tasto != TastoNum::VersoSegnale) return;
    const bool millivolt = SegnaleInMillivolt(Calcolatore.IndiceSensore);
    nuovoNumero = true;
    if (tasto == TastoNum::VersoGradi) {
        // The signal unit ends with a space when it is the input and without one when it is the
        // result. Both conversions therefore read like "12.0 [mV] = 300 [°C]".
        unita.segnale = millivolt ? QStringLiteral(" [mV] ") : QStringLiteral(" [Ohm] ");
        unita.temperatura = QStringLiteral(" [") + UnitaGradiTesto() + QStringLiteral("]");
    } else {
        unita.segnale = millivolt ? QStringLiteral(" [mV]") : QStringLiteral(" [Ohm]");
    }
    // This runs even when the tolerance mode then takes the key, so the display already holds a
    // normalised number such as "12.0".
    NormalizzaIngresso();
}

// Signal to temperature, or temperature to the signal of the selected sensor.
Esito Tastierino::TastoConversione(TastoNum tasto, UnitaPressione& unita) {
    const bool versoGradi = tasto == TastoNum::VersoGradi;
    if (!versoGradi)
        unita.temperatura = QStringLiteral(" [") + UnitaGradiTesto() + QStringLiteral("] ");

    const QString& unitaIngresso = versoGradi ? unita.segnale : unita.temperatura;
    const QString& unitaRisultato = versoGradi ? unita.temperatura : unita.segnale;

    double valore = 0;
    if (!LeggiDisplay(valore)) return Esito::Fallito;
    // The range checked depends on the direction: the signal range for VersoGradi, otherwise the
    // Celsius or Fahrenheit range of the current unit.
    const int tipo = versoGradi                               ? LimiteSegnale
                     : Calcolatore.UnitaGradi == UnitaCelsius ? LimiteGradiC
                                                              : LimiteGradiF;
    const EsitoLimiti limiti = ControllaLimiti(valore, tipo);
    // Out of range gives the error line and, unless the custom set is active, a line with the
    // permitted bounds. Returning Completo keeps Premi from adding another error line.
    if (!limiti.ammesso) {
        RigaErrore(unitaIngresso);
        // The permitted range speaks the user's decimal sign.
        if (!Calcolatore.ModoCST)
            storico.Aggiungi(QStringLiteral("Valori ammessi tra ") +
                             Formatta(limiti.minimo, Calcolatore.FormatoMv) +
                             QStringLiteral(" e ") +
                             Formatta(limiti.massimo, Calcolatore.FormatoMv) + unitaIngresso);
        ImpostaTesto(Errore);
        return Esito::Completo;
    }

    const double risultato =
        versoGradi ? TemperaturaDaSegnale(valore) : SegnaleDaTemperatura(valore);
    // The FuoriCampo value from the conversion is compared exactly and handled like a range error,
    // without the bounds line.
    if (risultato == FuoriCampo) {
        RigaErrore(unitaIngresso);
        ImpostaTesto(Errore);
        return Esito::Completo;
    }
    const QString testo =
        Formatta(risultato, versoGradi ? Calcolatore.FormatoGradi : Calcolatore.FormatoMv);
    // The line records the input as typed with both units. The display then holds the formatted
    // result, which nuovoNumero lets the next digit replace.
    storico.AggiungiConPunti(Testo() + unitaIngresso + QStringLiteral("= ") + testo +
                             unitaRisultato);
    ImpostaTesto(testo);
    return Esito::Completo;
}

// The temperature in the other unit and in kelvin; the unit setting stays.
Esito Tastierino::TastoGradiKelvin() {
    NormalizzaIngresso();
    double x = 0;
    if (!LeggiDisplay(x)) return Esito::Fallito;

    const bool daCelsius = Calcolatore.UnitaGradi == UnitaCelsius;
    const double altra = daCelsius ? CelsiusInFahrenheit(x) : FahrenheitInCelsius(x);
    // Kelvin always comes from the Celsius value: the input itself, or the converted Fahrenheit.
    const double kelvin = CelsiusInKelvin(daCelsius ? x : altra);
    // An infinite or NaN result fails through Premi.
    if (!std::isfinite(altra) || !std::isfinite(kelvin)) return Esito::Fallito;

    const QString da = daCelsius ? QStringLiteral(" [°C] = ") : QStringLiteral(" [°F] = ");
    // A negative kelvin value gives the error line here and returns Completo, so Premi adds no
    // second line.
    if (kelvin < 0) {
        storico.AggiungiConPunti(Testo() + da + Errore);
        ImpostaTesto(Errore);
        return Esito::Completo;
    }
    const QString testo = Formatta(altra, Calcolatore.FormatoGradi);
    const QString a = daCelsius ? QStringLiteral(" [°F] / ") : QStringLiteral(" [°C] / ");
    // The line reads "x [°C] = f [°F] / k [K]", or the same from °F with °C. The display keeps
    // only the value in the other unit.
    storico.AggiungiConPunti(Testo() + da + testo + a + Formatta(kelvin, Calcolatore.FormatoGradi) +
                             QStringLiteral(" [K]"));
    ImpostaTesto(testo);
    return Esito::Completo;
}

Esito Tastierino::TastoUnita() {
    // Toggles between Celsius and Fahrenheit; Regolazioni applies the change.
    regolazioni.ImpostaUnita(Calcolatore.UnitaGradi == UnitaCelsius ? UnitaFahrenheit
                                                                    : UnitaCelsius);
    return Esito::Completo;
}

// IPTS-68 and ITS-90 in turn; from the custom state to ITS-90.
Esito Tastierino::TastoStandard() {
    regolazioni.ImpostaStandard(Calcolatore.ModoCST || Calcolatore.Standard == StandardIpts68
                                    ? StandardIts90
                                    : StandardIpts68);
    // Whatever the new standard, a selected L or U sensor gives way to B through the same hub as a
    // click. The keyboard map also offers L and U only under IPTS-68.
    if (Calcolatore.IndiceSensore == TcL || Calcolatore.IndiceSensore == TcU)
        pulsantiera.Velistra_Lab_TC_Click(TcB);
    return Esito::Completo;
}

// The user's custom set of the selected sensor, on or off; refused when the
// settings file does not allow it.
Esito Tastierino::TastoCST() {
    // When UsaCST allows it, the key toggles ModoCST; otherwise Regolazioni reports the refusal.
    if (UsaCST(CodiceSensore(-1)))
        regolazioni.ImpostaCST(!Calcolatore.ModoCST);
    else
        regolazioni.RifiutaCST();
    return Esito::Completo;
}

} // namespace velistra
