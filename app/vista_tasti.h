#pragma once
// The key labels of the face: the sensor keys and the keypad, with their
// captions, tooltips, visibility, colours and clicks. What a key does is
// the business of whoever handles its click.

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

#include "app/tasti.h"

class QWidget;

namespace velistra {

class CodaPressioni;
class Etichetta;

// One group of keys, by index.
class FilaTasti {
  public:
    void Aggiungi(Etichetta* tasto, const QColor& normale);

    Etichetta* Tasto(int indice) const { return tasti[static_cast<std::size_t>(indice)].tasto; }
    int Quanti() const { return static_cast<int>(tasti.size()); }

    QString Didascalia(int indice) const;
    void ImpostaDidascalia(int indice, const QString& testo, const QString& suggerimento);
    void Mostra(int indice, bool visibile);
    void Abilita(int indice, bool abilitato);
    // Enabled and not hidden: a click can press it.
    bool Disponibile(int indice) const;
    // Every key in its group's colour at rest.
    void ColoraNormali();

  private:
    struct Voce {
        Etichetta* tasto;
        QColor normale;
    };
    std::vector<Voce> tasti;
};

class VistaTasti {
  public:
    // Creates the 41 key labels on the face; a click presses its key through
    // the queue, if the key is still on offer when its turn comes.
    VistaTasti(QWidget* faccia, CodaPressioni& coda);

    FilaTasti sensori;    // Lab_TC, by sensor index
    FilaTasti tastierino; // Lab_Num, by keypad index

    // Who handles the clicks.
    void SuClicSensore(std::function<void(int)> gestore) { clicSensore = std::move(gestore); }
    void SuClicTastierino(std::function<void(TastoNum)> gestore) {
        clicTastierino = std::move(gestore);
    }

    // Keypad key captions and visibility by name.
    void ImpostaDidascalia(TastoNum tasto, const QString& testo, const QString& suggerimento) {
        tastierino.ImpostaDidascalia(Indice(tasto), testo, suggerimento);
    }
    void Mostra(TastoNum tasto, bool visibile) { tastierino.Mostra(Indice(tasto), visibile); }
    void Abilita(TastoNum tasto, bool abilitato) { tastierino.Abilita(Indice(tasto), abilitato); }
    QString Didascalia(TastoNum tasto) const { return tastierino.Didascalia(Indice(tasto)); }

  private:
    std::function<void(int)> clicSensore;
    std::function<void(TastoNum)> clicTastierino;
};

} // namespace velistra
