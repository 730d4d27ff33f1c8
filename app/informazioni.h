#pragma once
// The help and information commands: the manual, the about box, the custom
// sensor editor, the list of sensors with a custom set in use, and the
// operating system.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace velistra {

class Collegamenti;
class FinestreSecondarie;
class Frm_About;
class ListaStorico;

class Informazioni {
  public:
    Informazioni(QWidget& finestra, Collegamenti& comandi, ListaStorico& storico,
                 FinestreSecondarie& secondarie);
    ~Informazioni();

    // Creates the about box, hidden; its texts are set once, here. The
    // first "Informazioni su ..." calls it.
    void CaricaFrmAbout();

    // How to make the custom sensor editor that "Definizione termoelementi"
    // shows while the main window takes no input. The first use of the
    // command makes it; it is taken in charge as a secondary window (a window
    // of its own, not a child of the main one) and afterwards only shown and
    // hidden. Until a maker is given the command does nothing.
    void ImpostaEditor(std::function<QWidget*()> creaFrm_Custom);

    // The operating-system text: "N/D", the text for a system that is no
    // Windows platform. With the flag it also decides `OSAnteVista`.
    QString DeterminaOS(bool ImpostaFlag);
    // `OSAnteVista` is true only for the texts of the systems older than
    // Vista: "95", "98", "9x", "ME", "NT4", "NTx", "2000", "2003", "XP"
    // (letter case counts).
    void bVerificaOS(const QString& OS_Inserito);
    bool OSAnteVista() const { return osAnteVista; }

    void Velistra_MenuAbout1_Click();
    void Velistra_MenuAbout2_Click();
    void Velistra_MenuTermoElementi_Click();
    void Velistra_MenuAbout3_Click();
    void Velistra_MenuVersioneOS_Click();

  private:
    QWidget& finestra;
    ListaStorico& storico;
    FinestreSecondarie& secondarie;
    std::unique_ptr<Frm_About> about;
    std::function<QWidget*()> creaEditor;
    QWidget* editor = nullptr;
    bool osAnteVista = false;
};

// The history text of the sensors whose custom set is switched on in the
// settings file, read afresh: "B, PT1000" or "Nessun termoelemento".
QString ElencoTermoelementiPersonalizzati();

} // namespace velistra
