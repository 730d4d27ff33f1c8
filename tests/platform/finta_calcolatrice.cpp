// A stand-in for the program and for the desktop's calculator under a real X
// server; what each receives is written to a file in the folder named by
// $VELISTRA_REGISTRO.
//
// Started under the name "xcalc" (the calculator that TrovaCalcolatrice
// finds) it is the calculator: a window with a text box, whose text goes to
// calcolatrice.txt at every change. With $VELISTRA_CALCOLATRICE_MUTA set it
// shows no window at all. It writes its process id to calcolatrice.pid.
//
// Started under any other name it is the program: a window with a text box
// (its text to programma.txt) that takes the input focus, then sends its
// first argument with InviaACalcolatrice. esito.txt then says "attiva" when
// its window had the focus at the sending, and "finito" once the sending has
// ended (typed or given up).

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QTimer>

#include "platform/desktop.h"

namespace {

void Registra(const QString& nome, const QString& testo) {
    QSaveFile file(QDir(qEnvironmentVariable("VELISTRA_REGISTRO")).filePath(nome));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(testo.toUtf8());
    file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    const bool calcolatrice =
        QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() == QLatin1String("xcalc");
    if (calcolatrice)
        Registra(QStringLiteral("calcolatrice.pid"),
                 QString::number(QCoreApplication::applicationPid()));
    if (calcolatrice && qEnvironmentVariableIsSet("VELISTRA_CALCOLATRICE_MUTA")) {
        QTimer::singleShot(60000, &applicazione, &QCoreApplication::quit);
        return applicazione.exec();
    }

    const QString registro =
        calcolatrice ? QStringLiteral("calcolatrice.txt") : QStringLiteral("programma.txt");
    QLineEdit casella;
    casella.setWindowTitle(calcolatrice ? QStringLiteral("Calcolatrice finta")
                                        : QStringLiteral("Programma finto"));
    casella.resize(300, 40);
    QObject::connect(&casella, &QLineEdit::textChanged,
                     [&registro](const QString& testo) { Registra(registro, testo); });
    casella.show();
    // The stand-ins end by themselves should the test not end them.
    QTimer::singleShot(60000, &applicazione, &QCoreApplication::quit);
    if (calcolatrice) return applicazione.exec();

    const QString testo = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    casella.activateWindow();
    QDeadlineTimer attesa(20000);
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        // A window manager may pass over a request made before it managed
        // the window: asked again until the window is active.
        if (!casella.isActiveWindow() && !attesa.hasExpired()) {
            casella.activateWindow();
            return;
        }
        controllo.stop();
        QString esito = casella.isActiveWindow() ? QStringLiteral("attiva\n") : QString();
        velistra::desktop::InviaACalcolatrice(testo);
        auto* fine = new QTimer(&applicazione);
        QObject::connect(fine, &QTimer::timeout, [fine, esito] {
            if (qApp->findChild<QObject*>(QStringLiteral("InvioCalcolatrice"))) return;
            fine->stop();
            Registra(QStringLiteral("esito.txt"), esito + QStringLiteral("finito\n"));
        });
        fine->start(50);
    });
    controllo.start(50);
    return applicazione.exec();
}
