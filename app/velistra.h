#pragma once
// The calculator's main window: a fixed face with the indicator panel, the
// number display, the sensor keys, the keypad and the history list. It is
// also the window the engine talks to (display, key captions, history,
// message boxes).
//
// The class is split by concern over several files: velistra.cpp (start-up
// and the engine's window interface), faccia.cpp (controls), tastierino.cpp
// (keypad), selezione.cpp (sensor keys), comandi.cpp (menus), tastiera.cpp
// (keyboard map), storico.cpp (history).

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <array>
#include <deque>
#include <functional>

#include "engine/catalogo.h"
#include "engine/finestra.h"

class QAction;
class QLabel;
class QMenu;

namespace velistra {

class CampoFuoco;
class Etichetta;
class Faccia;
class ListaStorico;

inline constexpr int NumeroTastiTastierino = 21;

class Velistra : public QMainWindow, public Finestra {
    Q_OBJECT
  public:
    explicit Velistra(QWidget* parent = nullptr);
    ~Velistra() override;

    // The engine's window interface.
    std::string TestoDisplay() const override;
    std::string DidascaliaSensore(int indice) const override;
    void AggiungiStorico(const std::string& riga) override;
    int MostraMessaggio(const std::string& testo, int stile, const std::string& titolo) override;

    // Keypad handler: a click on keypad key `indice`, or a press of it by
    // start-up, the keyboard or a mode (also of a disabled or hidden key).
    void Velistra_Lab_Num_Click(int indice);
    // Sensor selection: a click on sensor key `indice` or a call with it.
    void Velistra_Lab_TC_Click(int indice);
    // Captions and tooltips of the conversion keys from sensor kind and unit.
    void AggiornaTastiConversione();

    void CancellaStorico();
    void DeselezionaStorico();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    // How a press of the keypad ended.
    enum class Esito {
        Completo,  // the common end follows
        Fallito,   // run-time failure: the failure line, then the common end
        Interrotto // the press ends at once
    };
    // The two unit texts of one press, empty when it starts.
    struct UnitaPressione {
        QString segnale;
        QString temperatura;
    };

    // Start-up.
    void Velistra_Form_Load();

    // Runs what the user's key, click or command does. The presses let waiting
    // events run; a key or click that arrives meanwhile waits until the press
    // has finished, so that presses act in the order the user gave them.
    void EseguiInOrdine(std::function<void()> pressione);

    // Face and controls (faccia.cpp).
    void CreaControlli();
    void CreaTastiSensori();
    void CreaTastierino();
    void CollegaTasto(Etichetta* tasto, void (Velistra::*gestore)(int), int indice);
    void CreaIndicatori();
    void ColoraTasti();
    void MostraImmagine(QLabel* indicatore, int numero);

    // Menus and commands (comandi.cpp).
    void CreaMenu();
    QAction* Azione(const QString& nome) const;

    // Keypad branches (tastierino.cpp).
    Esito RamoTastierino(int indice, UnitaPressione& unita);
    Esito TastoCifra(int indice);
    Esito TastoPunto();
    Esito TastoCambioSegno();
    Esito TastoIndietro();
    Esito TastoConversione(int indice, UnitaPressione& unita);
    Esito TastoGradiKelvin(UnitaPressione& unita);
    Esito TastoUnita();
    Esito TastoStandard();
    Esito TastoCST();
    Esito TastoInTolleranza(int indice, UnitaPressione& unita);
    void IniziaNuovoNumero();
    void NormalizzaIngresso();
    void CompletaZeroIniziale();
    bool LeggiDisplay(double& valore) const;
    void RigaErrore(const QString& unita);

    // Keyboard map (tastiera.cpp).
    void Velistra_Form_KeyDown(int codice, int maiuscole);
    void Velistra_Form_KeyPress(char16_t carattere);

    // History (storico.cpp).
    void AggiungiRiga(const QString& riga);
    void AggiungiRigaPunti(QString riga);
    void Velistra_Lst_Storico_MouseDown(Qt::MouseButton pulsante, const QPoint& globale);
    void Velistra_Display_Click();

    QString Schermo() const;
    void ImpostaSchermo(const QString& testo);

    // Controls.
    Faccia* faccia = nullptr;
    ListaStorico* Lst_Storico = nullptr;
    CampoFuoco* txt_Focus = nullptr;
    Etichetta* Display = nullptr;
    QLabel* Img_TC = nullptr;
    QLabel* Img_Standard = nullptr;
    QLabel* Img_Gradi = nullptr;
    QLabel* Img_mV = nullptr;
    QWidget* Img_TC_Null = nullptr;
    QWidget* Img_Num_Null = nullptr;
    std::array<Etichetta*, NumeroSensori> Lab_TC{};
    std::array<Etichetta*, NumeroTastiTastierino> Lab_Num{};
    QMenu* MenuModifica = nullptr;
    QHash<QString, QAction*> azioni;

    // Fields of the window.
    int TastoTCEvidenziato = 0;
    int TastoNumEvidenziato = 0;
    bool SottolineaPassaggio = false;
    int TCIniziale = 0;
    bool NuovoNumero = false;
    bool OSAnteVista = false;
    std::array<QString, 4> NomiStandard;
    bool CaricamentoInCorso = false;
    bool centrata = false;
    bool pressioneInCorso = false;
    std::deque<std::function<void()>> pressioniInAttesa;
};

} // namespace velistra
