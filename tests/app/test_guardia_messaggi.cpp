// The guard of the window tests: a modal box that no test answers fails the
// running test at once with the box's text and is closed, and the program
// goes on to its end instead of waiting for the test library's watchdog.

#include <QElapsedTimer>
#include <QProcess>

#include "aiuto.h"

namespace {

const char* const VariabileProva = "VELISTRA_PROVA_GUARDIA";

} // namespace

class TestGuardiaMessaggi : public QObject {
    Q_OBJECT
  private slots:
    // Run by fallisceSubito in a child process: a box nobody answers.
    void boxSenzaRisposta() {
        if (!qEnvironmentVariableIsSet(VariabileProva)) QSKIP("run by fallisceSubito only");
        QMessageBox::information(nullptr, QStringLiteral("Prova"),
                                 QStringLiteral("Nessuno risponde"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A box answered by the test is the test's business.
    void boxConRisposta() {
        bool visto = false;
        aiuto::RispondiAlMessaggio([&visto](QWidget* box) {
            visto = true;
            box->close();
        });
        QMessageBox::information(nullptr, QStringLiteral("Prova"),
                                 QStringLiteral("Risposta attesa"));
        QVERIFY(visto);
    }

    void fallisceSubito() {
        QProcess figlio;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(VariabileProva), QStringLiteral("1"));
        figlio.setProcessEnvironment(ambiente);
        figlio.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer tempo;
        tempo.start();
        figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("boxSenzaRisposta")});
        QVERIFY(figlio.waitForFinished(60000));
        const QString uscita = QString::fromUtf8(figlio.readAll());
        QCOMPARE(figlio.exitStatus(), QProcess::NormalExit);
        QVERIFY2(figlio.exitCode() != 0, qPrintable(uscita));
        QVERIFY2(
            uscita.contains(QStringLiteral("FAIL!  : TestGuardiaMessaggi::boxSenzaRisposta()")),
            qPrintable(uscita));
        QVERIFY2(uscita.contains(QStringLiteral("Nessuno risponde")), qPrintable(uscita));
        // Far from the watchdog's 300 s.
        QVERIFY(tempo.elapsed() < 60000);
    }
};

QTEST_MAIN(TestGuardiaMessaggi)
#include "test_guardia_messaggi.moc"
