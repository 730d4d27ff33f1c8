// Sensor selection: the sensor keys, and the captions of the conversion keys
// that follow the sensor kind and the unit.

#include <QAction>
#include <QLabel>

#include "app/etichetta.h"
#include "app/servizi.h"
#include "app/velistra.h"
#include "engine/numeri.h"
#include "engine/stato.h"
#include "engine/termistori.h"

namespace velistra {

namespace {

// Sensor plate picture: one per sensor of the face; the special sensors have
// plates of their own.
int ImmaginePiastra(int sensore) {
    switch (sensore) {
    case Ni100:
        return 25;
    case Ntc:
        return 28;
    case Kty:
        return 29;
    default:
        return sensore + 1;
    }
}

// Commands that only make sense for a thermoelectric voltage.
constexpr const char* ComandiTermocoppia[] = {"Menu_V_mV", "Menu_uV_mV", "MenuImpostaCJ",
                                              "MenuAnnullaCJ"};

QString Parametro(const char* nome, double valore) {
    return QLatin1String(nome) + QString::fromStdString(TestoNumeroLocale(valore));
}

} // namespace

void Velistra::Velistra_Lab_TC_Click(int indice) {
    if (indice == Calcolatore.IndiceSensore || !SensoreValido(indice)) return;
    servizi::EseguiMessaggiInSospeso();
    Calcolatore.IndiceSensore = indice;
    MostraImmagine(Img_TC, ImmaginePiastra(indice));
    DescriviSensore();
    AggiornaTastiConversione();

    const bool termocoppia = ETermocoppia(indice);
    MostraImmagine(Img_mV, termocoppia ? 22 : 23);
    for (const char* nome : ComandiTermocoppia)
        Azione(QLatin1String(nome))->setEnabled(termocoppia);

    // The thermistor's parameters as the settings file gives them.
    if (indice == Ntc) {
        LeggiParametriNtc();
        AggiungiRiga(Parametro("* R0 = ", NtcR0));
        AggiungiRiga(Parametro("* B = ", NtcB));
    } else if (indice == Kty) {
        LeggiParametriKty();
        AggiungiRiga(Parametro("* R0 = ", KtyR0));
        AggiungiRiga(Parametro("* alfa = ", KtyAlfa));
        AggiungiRiga(Parametro("* beta = ", KtyBeta));
    }
}

void Velistra::AggiornaTastiConversione() {
    // Tolerance mode keeps its own captions.
    if (Azione(QStringLiteral("MenuClassiTolleranza"))->isChecked()) return;

    const QString s =
        Calcolatore.IndiceSensore <= TcW5 ? QStringLiteral("mV") : QStringLiteral("Ohm");
    const bool celsius = Calcolatore.UnitaGradi == 0;
    const QString t = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    const QString o = celsius ? QStringLiteral("°F") : QStringLiteral("°C");
    const QString da = QStringLiteral("Conversione da ");
    const QString a = QStringLiteral(" a ");
    const QString verso = QStringLiteral(" > ");
    const QString kelvin = QStringLiteral(" / K");

    const struct {
        int tasto;
        QString didascalia, suggerimento;
    } tasti[] = {
        {16, s + verso + t, da + s + a + t},
        {18, t + verso + s, da + t + a + s},
        {20, t + verso + o + kelvin, da + t + a + o + kelvin},
    };
    for (const auto& tasto : tasti) {
        Lab_Num[tasto.tasto]->setText(tasto.didascalia);
        Lab_Num[tasto.tasto]->setToolTip(tasto.suggerimento);
        Lab_Num[tasto.tasto]->update();
    }
}

} // namespace velistra
