#include "editor/casella.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace velistra {

CasellaCoefficiente::CasellaCoefficiente(QWidget* genitore) : QLineEdit(genitore) {
    setMaxLength(LunghezzaCasella);
}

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

namespace {

// The text box's own shortcuts that change or select text without typing a
// character. Paste is not among them: pasted text is filtered.
bool ScorciatoiaDiModifica(const QKeyEvent* evento) {
    for (const QKeySequence::StandardKey tasto :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::SelectAll, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (evento->matches(tasto)) return true;
    return false;
}

} // namespace

void CasellaCoefficiente::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Paste)) {
        evento->accept();
        // Ctrl+Shift+Insert pastes the selection where the system keeps one.
        const bool selezione = evento->key() == Qt::Key_Insert &&
                               evento->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        Inserisci(QGuiApplication::clipboard()->text(selezione ? QClipboard::Selection
                                                               : QClipboard::Clipboard));
        return;
    }
    // Keys that type no character (arrows, Home, End, Delete) and the edit
    // shortcuts act as usual; every other typed character goes through the
    // filter, control characters (Ctrl with another letter, Enter, Escape)
    // included.
    const bool indietro = evento->key() == Qt::Key_Backspace;
    const bool carattere = !evento->text().isEmpty() && evento->key() != Qt::Key_Delete;
    if ((!indietro && !carattere) || ScorciatoiaDiModifica(evento)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    evento->accept();
    QChar tasto = indietro ? TastoIndietro : evento->text().front();
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) tasto = QChar(1);
    Scrivi(tasto);
}

void CasellaCoefficiente::Scrivi(QChar tasto) {
    const EsitoTasto esito = FiltraTasto(text(), tasto);
    if (esito.testo) {
        // Written over the whole text, so that undo can bring the old text back.
        selectAll();
        insert(*esito.testo);
        setCursorPosition(static_cast<int>(esito.testo->size()));
    }
    if (isReadOnly() || esito.tasto.isNull()) return;
    if (esito.tasto == TastoIndietro)
        backspace();
    else
        insert(QString(esito.tasto));
}

void CasellaCoefficiente::Inserisci(const QString& testo) {
    if (isReadOnly()) return;
    // The text and caret the box would have after each character, worked out
    // here and written to the box once: writing each character to the box
    // lays it out again every time.
    QString risultato = text();
    qsizetype cursore = cursorPosition();
    if (hasSelectedText()) {
        cursore = selectionStart();
        risultato.remove(cursore, selectionLength());
    }
    bool cambiato = false;
    for (const QChar carattere : testo) {
        if (risultato.size() >= maxLength()) break;
        const EsitoTasto esito = FiltraTasto(risultato, carattere);
        if (esito.testo) {
            risultato = *esito.testo;
            cursore = risultato.size();
            cambiato = true;
        }
        if (esito.tasto.isNull()) continue;
        cambiato = true;
        if (esito.tasto != TastoIndietro)
            risultato.insert(cursore++, esito.tasto);
        else if (cursore > 0)
            risultato.remove(--cursore, 1);
    }
    if (!cambiato) return;
    // Written over the whole text, so that one undo brings the old text back.
    selectAll();
    insert(risultato);
    setCursorPosition(static_cast<int>(cursore));
}

void CasellaCoefficiente::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste filters the clipboard's text as typed text. The item
    // is the one the toolkit connected to paste(), by function or by name
    // depending on its version.
    for (QAction* voce : menu->actions())
        if (disconnect(voce, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(voce, SIGNAL(triggered()), this, SLOT(paste())))
            connect(voce, &QAction::triggered, this,
                    [this] { Inserisci(QGuiApplication::clipboard()->text()); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void CasellaCoefficiente::mouseReleaseEvent(QMouseEvent* evento) {
    // A middle click pastes the system's selection at the caret the press placed.
    if (evento->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        evento->accept();
        deselect();
        Inserisci(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void CasellaCoefficiente::dropEvent(QDropEvent* evento) {
    const QString testo = evento->mimeData()->text();
    if (testo.isNull() || isReadOnly()) {
        QLineEdit::dropEvent(evento);
        return;
    }
    evento->acceptProposedAction();
    setCursorPosition(cursorPositionAt(evento->position().toPoint()));
    Inserisci(testo);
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
