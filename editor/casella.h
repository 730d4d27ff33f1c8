#pragma once
// A coefficient box of the editor: it takes only text that reads as a decimal
// number with an optional exponent, selects its whole text when entered and
// completes an unfinished exponent when left. Text pasted or dropped into it
// passes the same filter as typed text, one character at a time, and lands in
// the box in one insertion; the edit shortcuts (copy, cut, undo, redo, select
// all) act as in any text box. A box holds at most LunghezzaCasella
// characters, typed or pasted.

#include <QLineEdit>
#include <QString>

#include <optional>

namespace velistra {

// What the filter makes of one typed character.
struct EsitoTasto {
    QChar tasto;                  // the character the box inserts; null: discarded
    std::optional<QString> testo; // text the filter wrote itself, caret at its end
};

inline constexpr QChar TastoIndietro = QChar(8);

// The most characters a box holds: the settings file gives a value back cut
// to this length, so a longer text would be saved whole and read back short.
inline constexpr int LunghezzaCasella = 254;

// Filters a character typed into a box holding `testo`: digits, Backspace and
// "-" pass; "," and "." become "."; "e" and "E" become "E"; everything else is
// discarded. The tests look at the whole text, never at the caret or at a
// selection.
EsitoTasto FiltraTasto(const QString& testo, QChar tasto);

class CasellaCoefficiente : public QLineEdit {
    Q_OBJECT
  public:
    explicit CasellaCoefficiente(QWidget* genitore = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    // One character as if typed at the caret: the filter decides it.
    void Scrivi(QChar tasto);
    // Pasted or dropped text, in place of the selection: each character of
    // `testo` in turn passes the filter as if typed, against the text left
    // once the selection is gone, until the box is full; what passes is
    // inserted at once. Nothing in a read-only box, and nothing at all when
    // no character passes.
    void Inserisci(const QString& testo);
};

} // namespace velistra
