#pragma once
// Secondary windows (the about box, the custom sensor editor): shown
// modeless while the main window takes no input; a request to close one only
// hides it, and hiding it gives the main window back its input and focus.

#include <QObject>

class QWidget;

namespace velistra {

class FinestreSecondarie : public QObject {
  public:
    explicit FinestreSecondarie(QWidget& principale);

    // Takes a secondary window in charge: a window of its own that the
    // desktop keeps above the main one, out of the task bar, created hidden.
    // It must be a dialog (Qt::Dialog): the desktop is told the transient
    // parent of a dialog only.
    // It is not a child widget of the main window, so that disabling the
    // main window leaves it working.
    void Registra(QWidget& secondaria);

    // Disables the main window, then shows the secondary window modeless.
    void Mostra(QWidget& secondaria);

    // While a secondary window is shown, brings it to the front and answers
    // true; otherwise answers false.
    bool PortaAvantiAperta();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void Ripristina();

    QWidget& principale;
    // The secondary window shown, while one is.
    QWidget* aperta = nullptr;
};

} // namespace velistra
