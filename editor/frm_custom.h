#pragma once
// The custom sensor editor: one window for the whole run, once created only
// shown and hidden. The user picks a sensor, edits the editable coefficients
// of its custom set, ticks its series and its "CST" switch, names it and saves
// it to the settings file.
//
// The main window shows it as a secondary window (FinestreSecondarie), which
// disables the main window while the editor is shown and enables it again
// when "Chiudi" or a close request hides the editor. Hiding keeps the chosen
// sensor and the unsaved texts; showing loads nothing. Create the editor
// without a parent: a disabled parent would disable it as well.

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "engine/finestra.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velistra {

class CasellaCoefficiente;
class Frm_Help1;

inline constexpr int NumeroCaselle = 42;

class Frm_Custom : public QWidget {
    Q_OBJECT
  public:
    // `titoloMessaggi` is the main window's caption, the title of the
    // editor's message boxes. Reads the "TC B" block from the settings file.
    explicit Frm_Custom(const QString& titoloMessaggi, QWidget* parent = nullptr);
    ~Frm_Custom() override;

    // The equation window of the thermistors, and whether it is meant to be shown.
    Frm_Help1* FinestraEquazione() const { return finestraEquazione.get(); }
    bool FinestraEquazioneAperta() const { return finestraEquazioneAperta; }
    // The name that the next save writes under "Nome".
    const QString& NomeSensore() const { return nomeSensore; }

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void CreaControlli();
    void CreaCaselle(const std::array<QGroupBox*, 5>& serie);
    void OrdinaTabulazione();

    void Frm_Custom_Form_Load();
    void Frm_Custom_Cmb_Sensore_Click();
    void Frm_Custom_Cmd_Funzione_Click();
    void Frm_Custom_Cmd_Applica_Click();
    void Frm_Custom_Cmd_Chiudi_Click();
    void Frm_Custom_Cmb_Info_Click();
    void Frm_Custom_Cmd_Nome_Click();

    // Coefficient blocks (blocchi.cpp).
    void CaricaCoefficienti(const std::string& codice);
    // False when the settings file could not be written; it is left as it was.
    bool SalvaCoefficienti(const std::string& codice);
    void ImpostaCasella(int indice, bool inUso, const QString& testo = {});
    void ImpostaSerie(QCheckBox* casella, bool inUso, const std::string& codice,
                      const char* chiave);

    // Definition ranges and sensor name (nome_intervalli.cpp).
    void MostraIntervalli(const QString& indice);
    void ImpostaNome(const QString& indice);
    void Messaggio(const QString& testo, Stile stile);

    void NascondiEquazione();
    QString IndiceScelto() const;

    QString titoloMessaggi;
    QString nomeSensore;
    bool finestraEquazioneAperta = false;
    std::unique_ptr<Frm_Help1> finestraEquazione;

    QComboBox* Cmb_Sensore = nullptr;
    QPushButton* Cmb_Info = nullptr;
    QPushButton* Cmd_Nome = nullptr;
    QPushButton* Cmd_Funzione = nullptr;
    QPushButton* Cmd_Chiudi = nullptr;
    QPushButton* Cmd_Applica = nullptr;
    QCheckBox* Chk_UsaSensore = nullptr;
    QCheckBox* Chk_SerieA = nullptr;
    QCheckBox* Chk_SerieB = nullptr;
    QCheckBox* Chk_SerieC = nullptr;
    std::array<CasellaCoefficiente*, NumeroCaselle> Txt_A{};
    std::array<QLabel*, NumeroCaselle> Lab_A{};
};

} // namespace velistra
