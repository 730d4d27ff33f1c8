#pragma once
// The history list and the focus sink beneath it.

#include <QListWidget>

class QMenu;

namespace velistra {

// Takes the keyboard focus after every change of the history, so that typed
// keys reach no visible control; it lies beneath the list.
class CampoFuoco : public QWidget {
    Q_OBJECT
  public:
    explicit CampoFuoco(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

// The history: every input and result, one line each. Every key it is given
// is its last stop (the window has seen the key before it); the right button
// opens the edit menu and leaves the selection alone.
class ListaStorico : public QListWidget {
    Q_OBJECT
  public:
    ListaStorico(QWidget* faccia, CampoFuoco* campoFuoco);

    // Appends a line and makes it the only selected one.
    void Aggiungi(const QString& riga);
    // The same for a line built with the user's decimal sign that must show ".".
    void AggiungiConPunti(QString riga);
    void Cancella();
    void Deseleziona();
    // The selected lines, in list order.
    QStringList RigheSelezionate() const;

    // The menu a right click opens.
    void ImpostaMenuContestuale(QMenu* menu) { menuContestuale = menu; }

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    CampoFuoco* campoFuoco;
    QMenu* menuContestuale = nullptr;
};

} // namespace velistra
