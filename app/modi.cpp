#include "app/modi.h"

#include <QAction>

#include "app/comandi.h"
#include "app/tolleranza.h"
#include "app/vista_tasti.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

namespace velistra {

Modi::Modi(VistaTasti& tasti, const AzioniMenu& azioni, ClassiTolleranza& tolleranza,
           const SensoriSpeciali& speciali)
    : tasti(tasti), azioni(azioni), tolleranza(tolleranza), speciali(speciali) {}

bool Modi::Tolleranza() const {
    return tolleranza.Attiva();
}

ModoSensori Modi::Sensori() const {
    return speciali.Modo();
}

void Modi::AggiornaTastiConversione() {
    if (azioni.MenuClassiTolleranza->isChecked()) return;

    const QString s = SegnaleInMillivolt(Calcolatore.IndiceSensore) ? QStringLiteral("mV")
                                                                    : QStringLiteral("Ohm");
    const bool celsius = Calcolatore.UnitaGradi == 0;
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

Esito Modi::TastoInTolleranza(TastoNum tasto, UnitaPressione& unita, Schermo& schermo) {
    return tolleranza.Tasto(tasto, unita, schermo);
}

} // namespace velistra
