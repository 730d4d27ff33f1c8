#pragma once
// A text label that reacts to a click, as the keys and the display of the
// calculator face do: the keys are captions lying over frames painted in the
// face, not buttons.

#include <QLabel>

namespace velistra {

class Etichetta : public QLabel {
    Q_OBJECT
  public:
    explicit Etichetta(QWidget* parent = nullptr);

    // Caption colour while enabled; a disabled key keeps its etched look.
    void ImpostaColoreTesto(const QColor& colore);

  signals:
    // Left button pressed and released over the label.
    void cliccata();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    bool premuta_ = false;
};

} // namespace velistra
