#pragma once
// A scroll bar with a flat look of its own.

#include <QScrollBar>

namespace velistra {

// Acts as the style's scroll bar (its parts lie where the style puts them,
// so clicks, dragging and the wheel behave as everywhere else) but paints
// itself in a few flat fills, and when its value or range changes it paints
// again only the strips where the slider moved: a bar that follows a growing
// history changes on every new line, and that must stay cheap.
class BarraScorrimento : public QScrollBar {
    Q_OBJECT
  public:
    explicit BarraScorrimento(Qt::Orientation orientamento, QWidget* genitore = nullptr);

  protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    // Repaints only where the slider's look changed.
    void sliderChange(SliderChange cambio) override;

  private:
    QRect Cursore() const;
    bool Attiva() const { return isEnabled() && maximum() > minimum(); }

    // What the last paint showed.
    QRect cursoreDipinto;
    bool attivaDipinta = false;
};

} // namespace velistra
