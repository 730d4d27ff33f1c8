#pragma once
// Window tests answer the modal boxes a command opens, as a user would. A
// modal box that no test is waiting for fails the running test at once with
// its text and is closed, so that the test goes on instead of hanging.
// Every test program that includes this header is guarded so.

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>

namespace aiuto {

// How many answers the test has armed and not yet given.
inline int& RisposteArmate() {
    static int armate = 0;
    return armate;
}

// While it lives, the test answers the modal boxes its own way.
class MessaggiAttesi {
  public:
    MessaggiAttesi() { ++RisposteArmate(); }
    ~MessaggiAttesi() { --RisposteArmate(); }
    MessaggiAttesi(const MessaggiAttesi&) = delete;
    MessaggiAttesi& operator=(const MessaggiAttesi&) = delete;
};

namespace dettaglio {

inline void RispondiQuandoAppare(std::function<void(QWidget*)> risposta, int tentativi) {
    QTimer::singleShot(10, [risposta, tentativi] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            --RisposteArmate();
            risposta(box);
        } else if (tentativi > 0) {
            RispondiQuandoAppare(risposta, tentativi - 1);
        } else {
            --RisposteArmate();
        }
    });
}

inline QString TestoDelBox(const QWidget& box) {
    if (const auto* messaggio = qobject_cast<const QMessageBox*>(&box)) return messaggio->text();
    if (const auto* domanda = qobject_cast<const QInputDialog*>(&box)) return domanda->labelText();
    return box.windowTitle();
}

// Watches every window that is shown: a modal one that no answer awaits
// fails the test with its text and is closed.
class GuardiaMessaggi : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || !oggetto->isWidgetType()) return false;
        auto* box = static_cast<QWidget*>(oggetto);
        if (!box->isWindow() || box->windowModality() == Qt::NonModal || RisposteArmate() > 0)
            return false;
        const QByteArray testo = QStringLiteral("Unexpected modal box \"%1\": %2")
                                     .arg(box->windowTitle(), TestoDelBox(*box))
                                     .toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(testo.constData(), __FILE__, __LINE__);
        else
            qCritical("%s", testo.constData());
        QTimer::singleShot(0, [chiudi = QPointer<QWidget>(box)] {
            if (auto* dialogo = qobject_cast<QDialog*>(chiudi.data()))
                dialogo->reject();
            else if (chiudi)
                chiudi->close();
        });
        return false;
    }
};

inline void InstallaGuardiaMessaggi() {
    static bool installata = false;
    if (installata) return;
    installata = true;
    qApp->installEventFilter(new GuardiaMessaggi(qApp));
}

} // namespace dettaglio

// Answers the next modal box when it appears.
inline void RispondiAlMessaggio(std::function<void(QWidget*)> risposta, int tentativi = 200) {
    ++RisposteArmate();
    dettaglio::RispondiQuandoAppare(std::move(risposta), tentativi);
}

} // namespace aiuto

// The guard starts with the application object of the test program.
static void VelistraGuardiaMessaggi() {
    aiuto::dettaglio::InstallaGuardiaMessaggi();
}
Q_COREAPP_STARTUP_FUNCTION(VelistraGuardiaMessaggi)
