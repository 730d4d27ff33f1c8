#pragma once
// The key labels of the face: the sensor keys and the keypad, with their
// captions, tooltips, visibility, colours and clicks. What a key does is
// the business of whoever handles its click.

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

#include "app/tasti.h"

class QAction;
class QWidget;

namespace velistra {

class CodaPressioni;
class Collegamenti;
class Etichetta;

// One group of keys, by index.
class FilaTasti {
  public:
    void Aggiungi(Etichetta* tasto, const QColor& normale, const QColor& evidenziato);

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

    // The key under the pointer takes its highlight colour, underlined on
    // request; the key highlighted before gets its normal style back.
    void Evidenzia(int indice, bool sottolineato);
    // The key highlighted last gets its normal style back; it stays the last.
    void Ripristina();
    // Bold captions for every key, shown or not.
    void ImpostaGrassetto(bool grassetto);

  private:
    struct Voce {
        Etichetta* tasto;
        QColor normale;
        QColor evidenziato;
    };
    // Changes the caption's look only where it differs, so that the pointer
    // moving over a key does not make it flicker.
    void Stile(int indice, const QColor& colore, bool sottolineato);

    std::vector<Voce> tasti;
    int evidenziato = 0;
};

class VistaTasti {
  public:
    // Creates the 41 key labels on the face over the two hit areas that end
    // the highlight of their group; a click presses its key through the
    // queue, if the key is still on offer when its turn comes. The pointer
    // leaving the face's window ends the highlight of both groups. Ni100
    // and NTC lie on the PT100 cell and KTY on the PT1000 cell, hidden until
    // a special-sensor mode shows them. Binds "Caratteri in grassetto" and
    // "Sottolinea al passaggio".
    VistaTasti(QWidget* faccia, CodaPressioni& coda, Collegamenti& comandi);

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

    // Sensor keys by sensor index.
    void MostraSensore(int sensore, bool visibile) { sensori.Mostra(sensore, visibile); }
    void AbilitaSensore(int sensore, bool abilitato) { sensori.Abilita(sensore, abilitato); }
    QString DidascaliaSensore(int sensore) const { return sensori.Didascalia(sensore); }

    // Every key in its group's colour at rest.
    void ColoraNormali();

    // The pointer over a sensor key, the sensor hit area, a keypad key, the
    // keypad hit area. Each runs the waiting events first.
    void Velistra_Lab_TC_MouseMove(int indice);
    void Velistra_Img_TC_Null_MouseMove();
    void Velistra_Lab_Num_MouseMove(int indice);
    void Velistra_Img_Num_Null_MouseMove();

  private:
    // "Caratteri in grassetto": bold captions for every key, and the tick.
    void ImpostaGrassetto(bool attivo);
    // "Sottolinea al passaggio": the keys highlighted from now on are
    // underlined, and the tick; a key highlighted already keeps its look.
    void ImpostaSottolinea(bool attivo);

    FilaTasti sensori;    // Lab_TC, by sensor index
    FilaTasti tastierino; // Lab_Num, by keypad index
    QAction* MenuGrassetto = nullptr;
    QAction* MenuSottolinea = nullptr;
    // The two caption options; their ticks only show them.
    bool grassetto = false;
    bool SottolineaPassaggio = false;
    std::function<void(int)> clicSensore;
    std::function<void(TastoNum)> clicTastierino;
};

} // namespace velistra
