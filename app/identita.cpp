/*
 * Builds the program's texts about itself from the UTF-8 constants of versione.h. The version
 * number is the major number, a dot, then the minor and revision numbers run together. The tray
 * tip joins title, version and legal note, then keeps only its first 64 characters.
 */
#include "app/identita.h"

#include "app/versione.h"

namespace velistra {

namespace {

// The room the notification area gives the tip.
constexpr qsizetype LunghezzaSuggerimento = 64;

QString NumeriVersione() {
    return QStringLiteral("%1.%2%3")
        .arg(versione::Maggiore)
        .arg(versione::Minore)
        .arg(versione::Revisione);
}

} // namespace

QString TestoVersione() {
    return QStringLiteral("Versione ") + NumeriVersione();
}

QString TitoloApplicazione() {
    return QString::fromUtf8(versione::Titolo);
}

QString NotaLegale() {
    return QString::fromUtf8(versione::NotaLegale);
}

QString AvvertenzaLegale() {
    return QString::fromUtf8(versione::Avvertenza);
}

QString IndirizzoContatto() {
    return QString::fromUtf8(versione::IndirizzoContatto);
}

QString SuggerimentoIconaTray() {
    return SuggerimentoIconaTray(TitoloApplicazione(), NumeriVersione(), NotaLegale());
}

QString SuggerimentoIconaTray(const QString& titolo, const QString& versione,
                              const QString& notaLegale) {
    // A joined text of 70 characters loses its last 6, so a long legal note is the part that gets
    // cut.
    return (titolo + QStringLiteral(" Versione ") + versione + QStringLiteral(" - ") + notaLegale)
        .left(LunghezzaSuggerimento);
}

} // namespace velistra
