/*
 * Keeps the set of active calculator modes and mirrors it onto the ticks of three menu items,
 * whose enabled state it also sets. It also rewrites the captions and tooltips of the three
 * conversion keys from the selected sensor's signal kind and the display unit, leaving them
 * untouched in tolerance mode.
 */
#include "app/modi.h"

#include <QAction>

#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

namespace velistra {

Modi::Modi(VistaTasti& tasti, const VociModi& voci) : tasti(tasti), voci(voci) {}

// Ni100 is tested first, but Imposta never leaves both special-sensor modes set, so the order
// never decides between them.
ModoSensori Modi::Sensori() const {
    if (Attivo(Modo::Ni100)) return ModoSensori::Ni100;
    if (Attivo(Modo::Termistori)) return ModoSensori::Termistori;
    return ModoSensori::Normale;
}

void Modi::Imposta(Modo modo, bool attivo) {
    // The other special-sensor mode is cleared before this one is set, so turning either on always
    // leaves the two exclusive.
    if (attivo && modo == Modo::Ni100) attivi.setFlag(Modo::Termistori, false);
    if (attivo && modo == Modo::Termistori) attivi.setFlag(Modo::Ni100, false);
    attivi.setFlag(modo, attivo);
    // All three ticks are refreshed, not only the changed one, because turning one mode on may
    // have cleared another.
    for (Modo m : {Modo::Tolleranza, Modo::Ni100, Modo::Termistori})
        Voce(m)->setChecked(Attivo(m));
}

void Modi::Offri(Modo modo, bool offerto) {
    Voce(modo)->setEnabled(offerto);
}

QAction* Modi::Voce(Modo modo) const {
    switch (modo) {
    case Modo::Tolleranza:
        return voci.tolleranza;
    case Modo::Ni100:
        return voci.ni100;
    case Modo::Termistori:
        return voci.termistori;
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

void Modi::AggiornaTastiConversione() {
    if (Attivo(Modo::Tolleranza)) return;

    // For a millivolt sensor in Celsius, the first key reads "mV > °C" with tooltip "Conversione
    // da mV a °C", and the Kelvin key reads "°C > °F / K".
    const QString s = SegnaleInMillivolt(Calcolatore.IndiceSensore) ? QStringLiteral("mV")
                                                                    : QStringLiteral("Ohm");
    const bool celsius = Calcolatore.UnitaGradi == UnitaCelsius;
    const QString t = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    const QString o = celsius ? QStringLiteral("°F") : QStringLiteral("°C");
    const QString da = QStringLiteral("Conversione da ");
    const QString a = QStringLiteral(" a ");
    const QString verso = QStringLiteral(" > ");
    const QString kelvin = QStringLiteral(" / K");

    const struct {
        TastoNum tasto;
        QString didascalia, suggerimento;
    } conversioni[] = {
        {TastoNum::VersoGradi, s + verso + t, da + s + a + t},
        {TastoNum::VersoSegnale, t + verso + s, da + t + a + s},
        {TastoNum::GradiKelvin, t + verso + o + kelvin, da + t + a + o + kelvin},
    };
    for (const auto& c : conversioni)
        tasti.ImpostaDidascalia(c.tasto, c.didascalia, c.suggerimento);
}

} // namespace velistra
