#include "app/finestre_secondarie.h"

#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

namespace velistra {

FinestreSecondarie::FinestreSecondarie(QWidget& principale)
    : QObject(&principale), principale(principale) {}

void FinestreSecondarie::Registra(QWidget& secondaria) {
    secondaria.hide();
    secondaria.installEventFilter(this);
    // Kept above its owner and out of the task bar, as a dialog of the main
    // window is.
    secondaria.winId();
    principale.winId();
    if (QWindow* finestra = secondaria.windowHandle())
        finestra->setTransientParent(principale.windowHandle());
}

void FinestreSecondarie::Mostra(QWidget& secondaria) {
    principale.setEnabled(false);
    principale.update();
    aperta = &secondaria;
    secondaria.show();
    secondaria.raise();
    secondaria.activateWindow();
    secondaria.update();
}

bool FinestreSecondarie::PortaAvantiAperta() {
    if (!aperta || !aperta->isVisible()) return false;
    aperta->raise();
    aperta->activateWindow();
    return true;
}

bool FinestreSecondarie::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* secondaria = qobject_cast<QWidget*>(oggetto);
    if (!secondaria) return false;
    switch (evento->type()) {
    case QEvent::Close:
        // The close box and the system menu only hide the window.
        evento->ignore();
        secondaria->hide();
        return true;
    case QEvent::Hide:
        if (!evento->spontaneous()) Ripristina();
        break;
    default:
        break;
    }
    return false;
}

void FinestreSecondarie::Ripristina() {
    aperta = nullptr;
    principale.setEnabled(true);
    principale.activateWindow();
    principale.setFocus();
    principale.update();
}

} // namespace velistra
