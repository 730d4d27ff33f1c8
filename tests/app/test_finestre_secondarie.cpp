// The secondary windows, the about box and the custom sensor editor: made
// the first time their menu item is chosen; while one is shown the main
// window takes no input and its close box only brings that window forward;
// the about box stands centred on the main window.

#include <QProcess>
#include <QSystemTrayIcon>
#include <QWindow>

#include "aiuto.h"
#include "engine/stato.h"
#include "tests/server_x.h"

using aiuto::Banco;

namespace {

QWidget* FinestraPrincipale(const char* nome) {
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == QLatin1String(nome)) return finestra;
    return nullptr;
}

// The two windows and the menu items that show them.
void Finestre() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("finestra");
    QTest::newRow("informazioni") << "MenuAbout2"
                                  << "Frm_About";
    QTest::newRow("editor") << "MenuTermoElementi"
                            << "Frm_Custom";
}

// Chooses the row's menu item; gives the window it shows.
QWidget* Apri(const Banco& banco) {
    QFETCH(QString, voce);
    QFETCH(QString, finestra);
    banco.ScegliVoce(voce.toLatin1().constData());
    QWidget* secondaria = FinestraPrincipale(finestra.toLatin1().constData());
    if (secondaria) (void)QTest::qWaitForWindowActive(secondaria);
    return secondaria;
}

// Runs the test function `prova` of this program again in a child process
// under an X server with a window manager (Xvfb and openbox); skips when
// either is not installed.
void SottoX(const QString& prova) {
    const QString manca = server_x::Mancante({"Xvfb", "openbox"});
    if (!manca.isEmpty()) QSKIP(qPrintable(manca + QStringLiteral(" is not installed")));
    server_x::ServerX server;
    QVERIFY2(server.Avvia(QStringLiteral("1280x1024x24")), qPrintable(server.Errore()));
    QVERIFY2(server.AvviaGestore(), qPrintable(server.Errore()));

    QProcess figlio;
    figlio.setProcessEnvironment(server.Ambiente());
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(), {prova});
    const bool finito = figlio.waitForFinished(60000);
    const QString uscita = QString::fromUtf8(figlio.readAll());
    QVERIFY(finito);
    QVERIFY2(figlio.exitCode() == 0, qPrintable(uscita));
}

} // namespace

class TestFinestreSecondarie : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { aiuto::FissaSeparatori(false); }

    // Start-up makes neither window (nor the editor's equation window); the
    // first choice of the item does, and later choices show the same one.
    void fatteAlPrimoUso_data() { Finestre(); }
    void fatteAlPrimoUso() {
        QFETCH(QString, finestra);
        Banco banco;
        for (const char* nome : {"Frm_About", "Frm_Custom", "Frm_Help1"})
            QVERIFY2(!FinestraPrincipale(nome), nome);

        QWidget* secondaria = Apri(banco);
        QVERIFY(secondaria);
        QVERIFY(secondaria->isVisible());
        QVERIFY(!banco->isEnabled());
        QVERIFY(!secondaria->close());
        QVERIFY(!secondaria->isVisible());
        QVERIFY(banco->isEnabled());

        QCOMPARE(Apri(banco), secondaria);
        QVERIFY(secondaria->isVisible());
        QVERIFY(!secondaria->close());
    }

    // While the window is shown, keys typed into the main window (to the
    // window itself or to the control that has its focus) do nothing: no
    // digit, no map key, no menu shortcut.
    void nessunTastoNellaPrincipale_data() { Finestre(); }
    void nessunTastoNellaPrincipale() {
        Banco banco;
        banco.Scrivi(QStringLiteral("12"));
        QWidget* fuoco = banco.Controllo(QStringLiteral("txt_Focus"));
        QVERIFY(fuoco);
        QWidget* secondaria = Apri(banco);
        QVERIFY(secondaria);
        QVERIFY(!banco->isEnabled());
        const QStringList storico = banco.Storico();
        const velistra::StatoCalcolatore stato = velistra::Calcolatore;

        const struct {
            Qt::Key tasto;
            Qt::KeyboardModifiers modificatori;
        } tasti[] = {
            {Qt::Key_5, Qt::NoModifier},         {Qt::Key_Comma, Qt::NoModifier},
            {Qt::Key_Minus, Qt::NoModifier},     {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_F3, Qt::NoModifier},
            {Qt::Key_F5, Qt::NoModifier},        {Qt::Key_F6, Qt::NoModifier},
            {Qt::Key_F7, Qt::NoModifier},        {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_J, Qt::NoModifier},
            {Qt::Key_X, Qt::NoModifier},         {Qt::Key_F12, Qt::NoModifier},
            {Qt::Key_F12, Qt::ShiftModifier},    {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_T, Qt::ControlModifier},    {Qt::Key_F9, Qt::NoModifier},
            {Qt::Key_F1, Qt::ControlModifier},
        };
        for (QWidget* ricevente : {static_cast<QWidget*>(banco.Finestra()), fuoco})
            for (const auto& t : tasti)
                QTest::keyClick(ricevente, t.tasto, t.modificatori);
        QCoreApplication::processEvents();

        QCOMPARE(banco.Display(), QStringLiteral("12"));
        QCOMPARE(banco.Storico(), storico);
        QCOMPARE(velistra::Calcolatore.IndiceSensore, stato.IndiceSensore);
        QCOMPARE(velistra::Calcolatore.Standard, stato.Standard);
        QCOMPARE(velistra::Calcolatore.UnitaGradi, stato.UnitaGradi);
        QCOMPARE(velistra::Calcolatore.GiuntoFreddoMv, stato.GiuntoFreddoMv);
        QVERIFY(secondaria->isVisible());

        // Once the window is closed the keys act again.
        QVERIFY(!secondaria->close());
        QVERIFY(banco->isEnabled());
        banco.Scrivi(QStringLiteral("5"));
        QCOMPARE(banco.Display(), QStringLiteral("125"));
    }

    // The main window's close box, while the window is shown, ends nothing:
    // the icon stays, the window stays shown and comes forward.
    void chiusuraPortaAvantiLaSecondaria_data() { Finestre(); }
    void chiusuraPortaAvantiLaSecondaria() {
        Banco banco;
        auto* icona = banco->findChild<QSystemTrayIcon*>(QStringLiteral("IconaTray"));
        QVERIFY(icona);
        QWidget* secondaria = Apri(banco);
        QVERIFY(secondaria);
        banco->activateWindow();
        QVERIFY(!banco->close());
        QVERIFY(banco->isVisible());
        QVERIFY(icona->isVisible());
        QVERIFY(icona->contextMenu());
        QVERIFY(secondaria->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), secondaria);
        QVERIFY(!banco->isEnabled());
        QVERIFY(!secondaria->close());
        QVERIFY(banco->isEnabled());
    }

    // The window opened through its menu item is a transient window of the
    // main one, and on X the desktop is told so (WM_TRANSIENT_FOR), which
    // keeps it above the main window and out of the task bar.
    void transitoriaDellaPrincipale_data() { Finestre(); }
    void transitoriaDellaPrincipale() {
        // The X display, read before the bench clears it for the program.
        const int display = qEnvironmentVariable("DISPLAY").section(u':', 1).toInt();
        Banco banco;
        QWidget* secondaria = Apri(banco);
        QVERIFY(secondaria);
        QVERIFY(secondaria->windowHandle());
        QCOMPARE(secondaria->windowHandle()->transientParent(), banco->windowHandle());
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            server_x::Domande x(display);
            QTRY_COMPARE(x.Valore(xcb_window_t(secondaria->winId()), "WM_TRANSIENT_FOR"),
                         std::uint32_t(banco->winId()));
        }
        QVERIFY(!secondaria->close());
        QCOMPARE(Apri(banco), secondaria);
        QCOMPARE(secondaria->windowHandle()->transientParent(), banco->windowHandle());
        QVERIFY(!secondaria->close());
    }

    // The same under an X server with a window manager (Xvfb and openbox):
    // the test runs itself there in a child process.
    void transitoriaDellaPrincipaleSottoX() {
        SottoX(QStringLiteral("transitoriaDellaPrincipale"));
    }

    // The about box stands centred on the main window. Measured on the two
    // windows' areas inside their frames, which the window manager reports
    // with every move: the frames it draws around both are alike, and the
    // toolkit's cached frame sizes can be wrong for good when they were read
    // while the manager was still putting its frame round the main window.
    void informazioniCentrate() {
        Banco banco;
        banco.ScegliVoce("MenuAbout2");
        QWidget* about = FinestraPrincipale("Frm_About");
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const auto scarto = [&] { return about->geometry().center() - banco->geometry().center(); };
        QTRY_VERIFY2_WITH_TIMEOUT(
            qAbs(scarto().x()) <= 2 && qAbs(scarto().y()) <= 2,
            qPrintable(QStringLiteral("%1, %2").arg(scarto().x()).arg(scarto().y())), 10000);
        QVERIFY(!about->close());
    }

    // The same under an X server with a window manager (Xvfb and openbox),
    // where the fault showed: the test runs itself there in a child process.
    void informazioniCentrateSottoX() { SottoX(QStringLiteral("informazioniCentrate")); }
};

QTEST_MAIN(TestFinestreSecondarie)
#include "test_finestre_secondarie.moc"
