#pragma once
// The equation window of the thermistors: a small white tool window that
// shows the NTC or the KTY equation as a formula.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace velistra {

// The pictures of the equation window: 1, the NTC equation
// R = R0 · e^[B · (1/T − 1/T0)] (234 × 66); 2, the KTY equation
// R = R0 · [1 + α · (T − T0) + β · (T − T0)²] (255 × 66). A null pixmap for
// any other number.
QPixmap DisegnaEquazione(int numero);

class Frm_Help1 : public QWidget {
    Q_OBJECT
  public:
    explicit Frm_Help1(QWidget* parent = nullptr);

    // Shows picture `numero` of the two.
    void ImpostaImmagine(int numero);
    int Immagine() const { return immagine; }

  signals:
    // The user closed the window with its close box; it is now hidden.
    void chiusa();

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    QLabel* Img_NTC = nullptr;
    int immagine = 0;
};

} // namespace velistra
