#include "app/tray.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "app/identita.h"

namespace velistra {

namespace {

std::function<bool()>& VerificaAreaNotifica() {
    static std::function<bool()> verifica;
    return verifica;
}

} // namespace

void ImpostaVerificaAreaNotifica(std::function<bool()> verifica) {
    VerificaAreaNotifica() = std::move(verifica);
}

bool AreaNotificaDisponibile() {
    const auto& verifica = VerificaAreaNotifica();
    return verifica ? verifica() : QSystemTrayIcon::isSystemTrayAvailable();
}

TrayIcona::TrayIcona(QWidget& finestra) : QObject(&finestra), finestra(finestra) {}

TrayIcona::~TrayIcona() = default;

void TrayIcona::CreaMenuTray() {
    HandleMenuTray = std::make_unique<QMenu>();
    HandleMenuTray->setObjectName(QStringLiteral("MenuTray"));
    QAction* apri = HandleMenuTray->addAction(QStringLiteral("Apri Velistra TC/RTD"));
    apri->setObjectName(QStringLiteral("MenuTrayApri"));
    HandleMenuTray->addSeparator();
    QAction* fine = HandleMenuTray->addAction(QStringLiteral("Fine Programma"));
    fine->setObjectName(QStringLiteral("MenuTrayFine"));
    connect(apri, &QAction::triggered, this, [this] { NascondiFinestra(false); });
    connect(fine, &QAction::triggered, this, [this] { FineProgramma(); });
}

void TrayIcona::AggiungiIconaTray() {
    icona = new QSystemTrayIcon(finestra.windowIcon(), this);
    icona->setObjectName(QStringLiteral("IconaTray"));
    icona->setToolTip(SuggerimentoIconaTray());
    icona->setContextMenu(HandleMenuTray.get());
    connect(icona, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason motivo) { Attivata(motivo); });
    icona->show();
}

void TrayIcona::RimuoviIconaTray() {
    if (icona) {
        icona->hide();
        icona->setContextMenu(nullptr);
    }
    // The menu may be running the very item that ends the program: it is
    // destroyed once control has left it.
    if (QMenu* menu = HandleMenuTray.release()) {
        menu->hide();
        menu->deleteLater();
    }
    IconaTrayRimossa = true;
}

// A click on the icon brings the window back; every event on the icon then
// brings the window to the front, when it is in sight.
void TrayIcona::Attivata(QSystemTrayIcon::ActivationReason motivo) {
    if (motivo == QSystemTrayIcon::Trigger) NascondiFinestra(false);
    AttivaFinestra();
}

void TrayIcona::AttivaFinestra() {
    if (!finestra.isVisible()) return;
    finestra.raise();
    finestra.activateWindow();
}

void TrayIcona::NascondiFinestra(bool Nascondi) {
    // Without a notification area nothing could show a hidden window again.
    const bool nascondi = Nascondi && AreaNotificaDisponibile();
    if (nascondi) {
        finestra.setWindowState(finestra.windowState() | Qt::WindowMinimized);
        finestra.hide();
    } else {
        finestra.setWindowState(finestra.windowState() & ~Qt::WindowMinimized);
        finestra.show();
        AttivaFinestra();
    }
    finestra.update();
}

void TrayIcona::FineProgramma() {
    if (!IconaTrayRimossa) RimuoviIconaTray();
    QCoreApplication::exit(0);
}

} // namespace velistra
