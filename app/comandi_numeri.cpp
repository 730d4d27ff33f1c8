/*
 * Binds the number commands of the menu bar: V and µV to mV, copy, paste, the precision toggle and
 * setting or clearing the cold junction. Each reads the display through Schermo, writes results
 * back to it and to the history in ListaStorico, and hands settings to Regolazioni. Pasted text is
 * first read as a plain decimal with "." or ","; any other text goes to the locale reader.
 */
#include "app/comandi_numeri.h"

#include <cmath>

#include "app/comandi.h"
#include "app/pressione.h"
#include "app/regolazioni.h"
#include "app/storico.h"
#include "app/testi.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

// Only ASCII digits count; other Unicode digits end the number.
bool Cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text in the "-123.45e6" form when it is a plain decimal number with
// "." or "," as decimal sign; empty otherwise.
QString NumeroSemplice(const QString& testo) {
    const QString t = testo.trimmed();
    qsizetype i = 0;
    QString numero;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) numero += t[i++];
    bool cifre = false, decimale = false;
    for (; i < t.size(); ++i) {
        if (Cifra(t[i])) {
            numero += t[i];
            cifre = true;
        } else if (!decimale && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
            numero += QLatin1Char('.');
            decimale = true;
        } else {
            break;
        }
    }
    // A sign or decimal sign without digits, as in "-" or ".", is not a number.
    if (!cifre) return {};
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        numero += t[i++];
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            numero += t[i++];
        const qsizetype inizioEsponente = i;
        for (; i < t.size() && Cifra(t[i]); ++i)
            numero += t[i];
        // An exponent needs digits: "1e" and "1e+" give empty.
        if (i == inizioEsponente) return {};
    }
    // Anything after the number, as in "12 V", makes the whole text not plain.
    return i == t.size() ? numero : QString();
}

} // namespace

bool LeggiNumeroIncollato(const QString& testo, double& valore) {
    const QString semplice = NumeroSemplice(testo);
    if (!semplice.isEmpty()) {
        valore = LeggiNumero(semplice.toStdString());
    } else {
        const std::string locale = testo.toStdString();
        // A text that is not a plain decimal must pass the locale check before it is read.
        if (!ENumericoLocale(locale)) return false;
        valore = LeggiNumeroLocale(locale);
    }
    // valore may already hold an infinite or NaN value when this answers false.
    return std::isfinite(valore);
}

ComandiNumeri::ComandiNumeri(Schermo& schermo, ListaStorico& storico, Regolazioni& regolazioni,
                             Collegamenti& comandi)
    : schermo(schermo), storico(storico), regolazioni(regolazioni) {
    comandi.Collega(&AzioniMenu::Menu_V_mV, [this] { Velistra_Menu_V_mV_Click(); });
    comandi.Collega(&AzioniMenu::Menu_uV_mV, [this] { Velistra_Menu_uV_mV_Click(); });
    comandi.Collega(&AzioniMenu::MenuCopia, [this] { Velistra_MenuCopia_Click(); });
    comandi.Collega(&AzioniMenu::MenuIncolla, [this] { Velistra_MenuIncolla_Click(); });
    comandi.Collega(&AzioniMenu::MenuDoppiaPresisione,
                    [this] { Velistra_MenuDoppiaPresisione_Click(); });
    comandi.Collega(&AzioniMenu::MenuImpostaCJ, [this] { Velistra_MenuImpostaCJ_Click(); });
    comandi.Collega(&AzioniMenu::MenuAnnullaCJ, [this] { Velistra_MenuAnnullaCJ_Click(); });
}

void ComandiNumeri::Velistra_Menu_V_mV_Click() {
    ConvertiInMillivolt(true);
}

void ComandiNumeri::Velistra_Menu_uV_mV_Click() {
    ConvertiInMillivolt(false);
}

void ComandiNumeri::ConvertiInMillivolt(bool daVolt) {
    const QString ingresso = schermo.Testo();
    const double letto = LeggiNumero(ingresso.toStdString());
    // Example: "2.5" read as volts gives 2500 mV, read as µV gives 0.0025 mV.
    const double x = daVolt ? letto * 1000 : letto / 1000;
    // The history line keeps the display text as it stood, followed by its unit and "=".
    const QString unita =
        ingresso + (daVolt ? QStringLiteral(" [V] = ") : QStringLiteral(" [µV] = "));
    // A display too long for a double gives no voltage.
    if (!std::isfinite(x)) {
        storico.AggiungiConPunti(unita + Errore);
        schermo.ImpostaTesto(Errore);
        return;
    }
    const QString risultato = QString::fromStdString(FormattaNumero(x, Calcolatore.FormatoMv));
    storico.AggiungiConPunti(unita + risultato + QStringLiteral(" [mV]"));
    schermo.ImpostaTesto(ConPunti(risultato));
}

// The selected lines each after a line break, or the display with a decimal
// comma.
void ComandiNumeri::Velistra_MenuCopia_Click() {
    const QStringList righe = storico.RigheSelezionate();
    QString testo;
    if (righe.isEmpty()) {
        // Display only: "3.14" is copied as "3,14".
        testo = schermo.Testo().replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        for (const QString& riga : righe)
            testo += QStringLiteral("\r\n") + riga;
    }
    servizi::AppuntiScriviTesto(testo);
}

// The pasted number in the signal format, with "." and without a bare ".0".
void ComandiNumeri::Velistra_MenuIncolla_Click() {
    double valore = 0;
    if (!LeggiNumeroIncollato(servizi::AppuntiLeggiTesto(), valore)) return;
    QString testo = ConPunti(QString::fromStdString(FormattaNumero(valore, Calcolatore.FormatoMv)));
    // "5.0" becomes "5"; only an exact trailing ".0" is dropped, so "5.00" stays.
    if (testo.endsWith(QStringLiteral(".0"))) testo.chop(2);
    schermo.ImpostaTesto(testo);
}

void ComandiNumeri::Velistra_MenuDoppiaPresisione_Click() {
    // Toggles from the state Calcolatore holds, not from the tick.
    regolazioni.ImpostaPrecisione(!Calcolatore.PrecisioneAumentata);
}

// The display value is taken as mV, whatever it shows; one that no double
// can hold leaves the cold junction as it was.
void ComandiNumeri::Velistra_MenuImpostaCJ_Click() {
    const QString testo = schermo.Testo();
    const double giunto = LeggiNumero(testo.toStdString());
    if (!std::isfinite(giunto)) {
        storico.Aggiungi(RigaGiuntoFreddo(testo + QStringLiteral(" [mV] = ") + Errore));
        schermo.ImpostaTesto(Errore);
        return;
    }
    // Both the value and the display text as typed are handed over.
    regolazioni.ImpostaGiuntoFreddo(giunto, testo);
}

void ComandiNumeri::Velistra_MenuAnnullaCJ_Click() {
    regolazioni.AnnullaGiuntoFreddo();
}

} // namespace velistra
