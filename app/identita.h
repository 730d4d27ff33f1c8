#pragma once
// The texts the program shows about itself, from its version information.

#include <QString>

namespace velistra {

// "Versione " and the version: the major number, ".", then the minor and the
// revision numbers one after the other (4, 2, 0 give "Versione 4.20").
QString TestoVersione();
// The application title.
QString TitoloApplicazione();
QString NotaLegale();
QString AvvertenzaLegale();
QString IndirizzoContatto();

// The notification-area tip: title, " Versione ", the version numbers,
// " - " and the legal-notice line, cut to its 64-character field.
QString SuggerimentoIconaTray();
QString SuggerimentoIconaTray(const QString& titolo, const QString& versione,
                              const QString& notaLegale);

} // namespace velistra
