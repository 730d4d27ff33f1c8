#pragma once
// The history list and the focus sink beneath it.

#include <QListWidget>

namespace velistra {

// The history: every key it is given is its last stop (the window has seen
// the key before it), and a mouse button is reported before the list acts.
class ListaStorico : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  signals:
    void pulsantePremuto(Qt::MouseButton pulsante, const QPoint& globale);

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

// Takes the keyboard focus after every change of the history, so that typed
// keys reach no visible control; it lies beneath the list.
class CampoFuoco : public QWidget {
    Q_OBJECT
  public:
    explicit CampoFuoco(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace velistra
