#include "editor/casella.h"

#include <QKeyEvent>
#include <QTimer>

namespace velistra {

EsitoTasto FiltraTasto(const QString& testo, QChar tasto) {
    const QChar punto = QLatin1Char('.');
    const QChar esponente = QLatin1Char('E');
    const QChar meno = QLatin1Char('-');

    if (tasto == QLatin1Char(',')) tasto = punto;
    if (tasto == QLatin1Char('e')) tasto = esponente;
    const bool ammesso = tasto == TastoIndietro || (tasto.isDigit() && tasto.unicode() < 128) ||
                         tasto == meno || tasto == punto || tasto == esponente;
    if (!ammesso) return {};

    EsitoTasto esito{tasto, std::nullopt};
    QString attuale = testo;
    // A discarded key still runs the later steps: the completion of "-." below
    // happens for any key that got past the first test.
    if (esito.tasto == punto && attuale.contains(punto)) esito.tasto = QChar();
    if (esito.tasto == punto && attuale.isEmpty()) esito.testo = attuale = QStringLiteral("0.");
    if (attuale == QStringLiteral("-.")) esito.testo = attuale = QStringLiteral("-0.");
    if (esito.tasto == punto && attuale.contains(punto)) esito.tasto = QChar();
    // No decimal sign in the exponent, and one exponent only.
    if (esito.tasto == punto && attuale.contains(esponente)) esito.tasto = QChar();
    if (esito.tasto == esponente && attuale.contains(esponente)) esito.tasto = QChar();
    // A minus sign only at the start of the number or right after the "E".
    if (esito.tasto == meno) {
        const qsizetype e = attuale.indexOf(esponente);
        const bool ammessoQui = e < 0 ? attuale.isEmpty() : attuale.mid(e) == QStringLiteral("E");
        if (!ammessoQui) esito.tasto = QChar();
    }
    return esito;
}

void CasellaCoefficiente::keyPressEvent(QKeyEvent* evento) {
    // Keys that type no character (arrows, Home, End, Delete) move and delete
    // as usual; every typed character goes through the filter, control
    // characters (Ctrl with a letter, Enter, Escape) included.
    const bool indietro = evento->key() == Qt::Key_Backspace;
    const bool carattere = !evento->text().isEmpty() && evento->key() != Qt::Key_Delete;
    if (!indietro && !carattere) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    evento->accept();
    QChar tasto = indietro ? TastoIndietro : evento->text().front();
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) tasto = QChar(1);

    const EsitoTasto esito = FiltraTasto(text(), tasto);
    if (esito.testo) {
        setText(*esito.testo);
        setCursorPosition(static_cast<int>(esito.testo->size()));
    }
    if (isReadOnly() || esito.tasto.isNull()) return;
    if (esito.tasto == TastoIndietro)
        backspace();
    else
        insert(QString(esito.tasto));
}

void CasellaCoefficiente::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    selectAll();
    // A click that gave the focus places the caret after this handler; the
    // whole text is selected again once the click is done.
    if (evento->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selectAll();
        });
}

void CasellaCoefficiente::focusOutEvent(QFocusEvent* evento) {
    // An exponent begun and not finished reads as "E0".
    if (text().endsWith(QLatin1Char('E'))) setText(text() + QLatin1Char('0'));
    QLineEdit::focusOutEvent(evento);
}

} // namespace velistra
