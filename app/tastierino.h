#pragma once
// The keypad: number entry in the display, the conversions, and the unit,
// standard and custom-set keys. Every press runs the same frame: pending
// events, the key's branch, for the conversion keys the completion of a
// leading point, then the common end that leaves "." as the display's only
// decimal sign.

#include <QObject>

#include "app/pressione.h"

class QWidget;

namespace velistra {

class ClassiTolleranza;
class CodaPressioni;
class Etichetta;
class ListaStorico;
class Regolazioni;
class VistaTasti;

class Tastierino : public Schermo {
  public:
    Tastierino(QWidget* faccia, CodaPressioni& coda, const VistaTasti& tasti, ListaStorico& storico,
               Regolazioni& regolazioni, ClassiTolleranza& tolleranza, Pulsantiera& pulsantiera);

    // A press of the key, also of a disabled or hidden one.
    void Premi(TastoNum tasto);

    // The number display.
    QString Testo() const override;
    void ImpostaTesto(const QString& testo) override;
    void ImpostaNuovoNumero(bool nuovo) override { nuovoNumero = nuovo; }

  private:
    Esito Ramo(TastoNum tasto, UnitaPressione& unita);
    Esito TastoCifra(TastoNum tasto);
    Esito TastoPunto();
    Esito TastoCambioSegno();
    Esito TastoIndietro();
    void PreparaConversione(TastoNum tasto, UnitaPressione& unita);
    Esito TastoConversione(TastoNum tasto, UnitaPressione& unita);
    Esito TastoGradiKelvin();
    Esito TastoUnita();
    Esito TastoStandard();
    Esito TastoCST();

    void IniziaNuovoNumero();
    void NormalizzaIngresso();
    void CompletaZeroIniziale();
    bool LeggiDisplay(double& valore) const;
    void RigaErrore(const QString& unita);

    Etichetta* display;
    const VistaTasti& tasti;
    ListaStorico& storico;
    Regolazioni& regolazioni;
    ClassiTolleranza& tolleranza;
    Pulsantiera& pulsantiera;
    bool nuovoNumero = false;
};

} // namespace velistra
