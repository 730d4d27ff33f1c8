#pragma once
// The calculator's main window. It builds the face and its collaborators,
// wires them, runs start-up, and is the window the engine talks to (display,
// key captions, history, message boxes). A key press flows:
//   key label or keyboard → CodaPressioni → Velistra_Lab_Num_Click →
//   Tastierino (branch, engine cores) → ListaStorico and the display.

#include <QMainWindow>

#include <memory>

#include "app/pressione.h"
#include "engine/finestra.h"

namespace velistra {

class CampoFuoco;
class Frm_Custom;
class ClassiTolleranza;
class CodaPressioni;
class Comandi;
class ComandiNumeri;
class ComandiDesktop;
class FinestreSecondarie;
class Indicatori;
class Informazioni;
class ListaStorico;
class MappaTastiera;
class Modi;
class Regolazioni;
class SelezioneSensore;
class SensoriSpeciali;
class Tastierino;
class TrayIcona;
class VistaTasti;

class Velistra : public QMainWindow, public Finestra, public Pulsantiera {
    Q_OBJECT
  public:
    explicit Velistra(QWidget* parent = nullptr);
    ~Velistra() override;

    // The engine's window interface.
    std::string TestoDisplay() const override;
    std::string DidascaliaSensore(int indice) const override;
    void AggiungiStorico(const std::string& riga) override;
    int MostraMessaggio(const std::string& testo, Stile stile, const std::string& titolo) override;

    // The two hubs: a click on a keypad key or a press of it by start-up, the
    // keyboard or a mode (also of a disabled or hidden key); a click on a
    // sensor key or a selection by start-up, the keyboard or a mode.
    void Velistra_Lab_Num_Click(TastoNum tasto) override;
    void Velistra_Lab_TC_Click(int sensore) override;

    void CancellaStorico();

  protected:
    void showEvent(QShowEvent* evento) override;
    // Closing the main window ends the program; while a secondary window is
    // shown it brings that window forward instead.
    void closeEvent(QCloseEvent* evento) override;

  private:
    void Velistra_Form_Load();
    void MostraVociSistema();

    std::unique_ptr<CodaPressioni> coda;
    // The custom sensor editor, made on first use: a window of its own, so
    // that it works while the main window is disabled.
    std::unique_ptr<Frm_Custom> editor;
    std::unique_ptr<Comandi> comandi;
    CampoFuoco* campoFuoco = nullptr;
    ListaStorico* storico = nullptr;
    std::unique_ptr<Indicatori> indicatori;
    std::unique_ptr<VistaTasti> tasti;
    std::unique_ptr<Modi> modi;
    std::unique_ptr<Regolazioni> regolazioni;
    std::unique_ptr<ClassiTolleranza> tolleranza;
    std::unique_ptr<SensoriSpeciali> speciali;
    std::unique_ptr<SelezioneSensore> selezione;
    std::unique_ptr<Tastierino> tastierino;
    std::unique_ptr<ComandiNumeri> numeri;
    MappaTastiera* tastiera = nullptr;
    FinestreSecondarie* secondarie = nullptr;
    std::unique_ptr<Informazioni> informazioni;
    std::unique_ptr<ComandiDesktop> comandiDesktop;
    TrayIcona* tray = nullptr;

    // The sensor of start-up and of the end of a special-sensor mode.
    static constexpr int TCIniziale = TcK;
    bool CaricamentoInCorso = false;
    bool centrata = false;
};

} // namespace velistra
