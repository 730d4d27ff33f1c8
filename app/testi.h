#pragma once
// Texts the window writes in more than one place: the failure word, the unit
// and standard names, the history lines of settings, and the rule that turns
// a number text built with the user's decimal sign into one with ".".

#include <QString>

#include <string_view>

#include "engine/stato.h"

namespace velistra {

// A UTF-8 text of the program's tables.
inline QString Testo(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// The display and the history say this where a number has no value.
inline const QString Errore = QStringLiteral("Errore");

// Every "," of the text turned into ".": the display and most history lines
// show "." as decimal sign whatever the user's locale.
inline QString ConPunti(QString testo) {
    return testo.replace(QLatin1Char(','), QLatin1Char('.'));
}

// The unit of the display: "°C" or "°F".
inline QString UnitaGradiTesto() {
    return Calcolatore.UnitaGradi == UnitaCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
}

// Display names of the standard states, as the history reports them.
enum class StatoStandard { Ipts68, Its90, CstNonDefinito, Personalizzato };
inline QString NomeStandard(StatoStandard stato) {
    switch (stato) {
    case StatoStandard::Ipts68:
        return QStringLiteral("IPTS 68");
    case StatoStandard::Its90:
        return QStringLiteral("ITS 90");
    case StatoStandard::CstNonDefinito:
        return QStringLiteral("ITS 90 (CST non definito)");
    case StatoStandard::Personalizzato:
        return QStringLiteral("Personalizzato (CST)");
    }
    return {};
}

// The history line of the basis of the conversions: "Standard: ITS 90".
inline QString RigaStandard(const QString& nome) {
    return QStringLiteral("Standard: ") + nome;
}
inline QString RigaStandard(StatoStandard stato) {
    return RigaStandard(NomeStandard(stato));
}

// The history line of the cold junction: "Impostazione giunto freddo: " and
// what follows it (the value and its unit, "Cancellata", a failure).
inline QString RigaGiuntoFreddo(const QString& seguito) {
    return QStringLiteral("Impostazione giunto freddo: ") + seguito;
}

} // namespace velistra
