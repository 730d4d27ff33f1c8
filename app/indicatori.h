#pragma once
// The four indicators of the face: sensor plate, standard, temperature unit
// and signal unit. Each shows one numbered picture at a time.

#include <QWidget>

#include <array>

#include "app/disegni.h"

namespace velistra {

// One indicator. It paints its picture when it is shown, from pictures
// painted once for the whole program.
class Spia : public QWidget {
    Q_OBJECT
    // The number of the picture shown, 0 for the unlit picture of creation.
    Q_PROPERTY(int immagine READ Numero)
  public:
    Spia(QWidget* faccia, Indicatore genere);

    void Mostra(Immagine immagine);
    int Numero() const { return static_cast<int>(immagine); }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Indicatore genere;
    Immagine immagine = Immagine::Nessuna;
};

class Indicatori {
  public:
    explicit Indicatori(QWidget* faccia);

    void Mostra(Indicatore indicatore, Immagine immagine);

  private:
    std::array<Spia*, 4> spie{};
};

} // namespace velistra
