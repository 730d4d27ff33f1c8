#pragma once
// The keyboard map: keys and typed characters press the keys of the face
// through the same hubs as the mouse. The window sees each key before the
// control that has the focus, which then receives it unchanged.

#include <QObject>

class QWidget;

namespace velistra {

class CodaPressioni;
class Modi;
class Pulsantiera;

class MappaTastiera : public QObject {
    Q_OBJECT
  public:
    MappaTastiera(QWidget* finestra, CodaPressioni& coda, Pulsantiera& pulsantiera,
                  const Modi& modi);

    // Watches the keys that reach this control.
    void Osserva(QObject* controllo) { controllo->installEventFilter(this); }

    // A key without a character, with its modifiers (1 Shift, 2 Ctrl, 4 Alt).
    void Velistra_Form_KeyDown(int codice, int maiuscole);
    // A typed character.
    void Velistra_Form_KeyPress(char16_t carattere);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    QWidget* finestra;
    CodaPressioni& coda;
    Pulsantiera& pulsantiera;
    const Modi& modi;
};

} // namespace velistra
