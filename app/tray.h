#pragma once
// The notification-area icon and its menu, the hiding and showing of the
// main window, and the program's end.

#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace velistra {

// Whether the desktop offers a notification area; by default the toolkit's
// answer. Tests pretend one (or none); nullptr restores the toolkit's answer.
void ImpostaVerificaAreaNotifica(std::function<bool()> verifica);
bool AreaNotificaDisponibile();

class TrayIcona : public QObject {
  public:
    // Works on the main window `finestra`.
    explicit TrayIcona(QWidget& finestra);
    ~TrayIcona() override;

    // The icon's menu: "Apri Velistra TC/RTD", a separator, "Fine Programma".
    void CreaMenuTray();
    // The icon with the main window's icon and the build's tip.
    void AggiungiIconaTray();
    // Removes the icon and its menu.
    void RimuoviIconaTray();

    // Hides (minimised, not visible) or shows in its normal size the main
    // window. The window is hidden only where a notification area can bring
    // it back; elsewhere it stays in sight.
    void NascondiFinestra(bool Nascondi);

    // Removes the icon, then ends the program: every event loop returns and
    // nothing is saved or asked.
    void FineProgramma();

  private:
    void Attivata(QSystemTrayIcon::ActivationReason motivo);
    void AttivaFinestra();

    QWidget& finestra;
    QSystemTrayIcon* icona = nullptr;
    // Not a child of the main window: it works while that window is disabled.
    std::unique_ptr<QMenu> HandleMenuTray;
    bool IconaTrayRimossa = false;
};

} // namespace velistra
