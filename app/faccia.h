#pragma once
// The calculator face: the picture under the controls, with the etched rule
// under the sensor plate.

#include <QPixmap>
#include <QWidget>

namespace velistra {

class Faccia : public QWidget {
    Q_OBJECT
  public:
    explicit Faccia(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QPixmap immagine;
};

} // namespace velistra
