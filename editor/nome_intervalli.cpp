// The buttons "?" (the temperature ranges of each coefficient series of the
// selected sensor) and "N" (the name of the custom sensor).

#include <array>

#include "editor/casella.h"
#include "editor/frm_custom.h"
#include "engine/catalogo.h"
#include "engine/finestra.h"
#include "engine/impostazioni.h"
#include "engine/numeri.h"
#include "servizi/servizi.h"

namespace velistra {

namespace {

constexpr const char* NonItc90 = "Termoelemento non definito dallo standard ITS-90";
constexpr const char* Pt = "Parametri: da -200.0 [°C] a 850.0 [°C]";
constexpr const char* Termistori = "Parametri: da -100.0 [°C] a 500.0 [°C]";
constexpr const char* RS = "Prima serie: da -50.0 [°C] a 1064.2 [°C]\r"
                           "Seconda serie: da 1064.2 [°C] a 1664.5 [°C]\r"
                           "Terza serie: da 1664.5 [°C] a 1768.0 [°C]";

// Ranges of the series by sensor index; lines end in a carriage return.
constexpr std::array<const char*, NumeroSensori> Intervalli{
    "Prima serie: da -50.0 [°C] a 630.6 [°C]\rSeconda serie: da 630.6 [°C] a 1820.0 [°C]",
    "Prima serie: da -270.0 [°C] a 0.0 [°C]\rSeconda serie: da 0.0 [°C] a 1000.0 [°C]",
    "Prima serie: da -210.0 [°C] a 760.0 [°C]\rSeconda serie: da 760.0 [°C] a 1200.0 [°C]",
    "Prima serie: da -200.0 [°C] a 0.0 [°C]\rSeconda serie: da 0.0 [°C] a 1370.1 [°C]",
    NonItc90,
    "Prima serie: da -270.0 [°C] a 0.0 [°C]\rSeconda serie: da 0.0 [°C] a 1410.0 [°C]",
    "Prima serie: da -50.0 [°C] a 370.8 [°C]\rSeconda serie: da 370.8 [°C] a 1410.0 [°C]",
    "Prima serie: da -100.0 [°C] a 747.0 [°C]\rSeconda serie: da 747.0 [°C] a 1400.0 [°C]",
    RS,
    RS,
    "Prima serie: da -270.0 [°C] a 0.0 [°C]\rSeconda serie: da 0.0 [°C] a 400.0 [°C]",
    NonItc90,
    "Prima serie: da -5.0 [°C] a 630.6 [°C]\rSeconda serie: da 630.6 [°C] a 2315.0 [°C]",
    // The second series of W3 begins at 783.6.
    "Prima serie: da -10.0 [°C] a 783.0 [°C]\rSeconda serie: da 783.6 [°C] a 2315.0 [°C]",
    "Prima serie: da -10.0 [°C] a 630.6 [°C]\rSeconda serie: da 630.6 [°C] a 2315.0 [°C]",
    Pt,
    Pt,
    NonItc90,
    Termistori,
    Termistori,
};

constexpr Stile StileInformazione = Stile::Informazione | Stile::SoloOk | Stile::InPrimoPiano;

} // namespace

void Frm_Custom::Messaggio(const QString& testo, Stile stile) {
    servizi::MostraMessaggio(testo, stile, titoloMessaggi, this);
}

void Frm_Custom::MostraIntervalli(const QString& indice) {
    const double n = LeggiNumero(indice.toStdString());
    QString testo;
    for (int i = 0; i < NumeroSensori; ++i)
        if (n == i) testo = QString::fromUtf8(Intervalli[i]);
    Messaggio(testo, StileInformazione);
}

void Frm_Custom::ImpostaNome(const QString& indice) {
    const double n = LeggiNumero(indice.toStdString());
    const int sensore = n >= 0 && n < NumeroSensori && n == static_cast<int>(n)
                            ? static_cast<int>(n)
                            : static_cast<int>(NessunSensore);
    if (sensore == TcL || sensore == TcU || sensore == Ni100) {
        // The message depends on the text of the index itself.
        if (indice == QStringLiteral("4") || indice == QStringLiteral("11"))
            Messaggio(QStringLiteral("Termocoppia non definita dallo standard ITS-90"),
                      StileInformazione);
        else if (indice == QStringLiteral("17"))
            Messaggio(QStringLiteral("Termoelemento non personalizzabile"), StileInformazione);
        nomeSensore.clear();
        return;
    }
    // The name stored in the file is proposed, not one given since the last load.
    const std::string codice = sensore == NessunSensore ? std::string() : CodiceSensore(sensore);
    const QString salvato =
        servizi::RifilaSpazi(QString::fromStdString(LeggiIni(codice, "Nome", "")));
    const QString risposta = servizi::RifilaSpazi(servizi::ChiediTesto(
        QStringLiteral("Nome del sensore:"),
        QStringLiteral("Definizione del sensore personalizzato"), salvato, this));
    // Cut to what the settings file gives back, so that the name saved is the
    // name read back.
    nomeSensore = servizi::RifilaSpazi(risposta.left(LunghezzaCasella));
}

} // namespace velistra
