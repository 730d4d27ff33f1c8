// "Fine Programma" chosen in the notification-area menu as a user chooses
// it, with the keys and with a click: the program's event loop returns 0, the
// icon is gone and the menu is destroyed once control has left it. Where an
// X server (Xvfb), a notification area (trayer) and xdotool are installed,
// the real program is started on them and ended through its icon's menu.

#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>

#include "aiuto.h"
#include "tests/server_x.h"

using aiuto::Banco;

namespace {

// A program of the X session, ended with the test.
class Processo {
  public:
    Processo() = default;
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;
    ~Processo() {
        if (processo.state() == QProcess::NotRunning) return;
        processo.kill();
        processo.waitForFinished(5000);
    }
    QProcess processo;
};

// What xdotool prints for `argomenti` on `display`.
QString Xdotool(const QString& display, const QStringList& argomenti) {
    QProcess xdotool;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(ambiente);
    xdotool.start(QStringLiteral("xdotool"), argomenti);
    xdotool.waitForFinished(5000);
    return QString::fromUtf8(xdotool.readAllStandardOutput());
}

// The windows of process `pid` no larger than `massimo` pixels a side, with
// their geometry.
QList<std::pair<QString, QRect>> FinestreDi(const QString& display, qint64 pid, int massimo) {
    QList<std::pair<QString, QRect>> finestre;
    const QStringList trovate =
        Xdotool(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(pid)})
            .split(u'\n', Qt::SkipEmptyParts);
    static const QRegularExpression posizione(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
    static const QRegularExpression misura(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    for (const QString& finestra : trovate) {
        const QString testo =
            Xdotool(display, {QStringLiteral("getwindowgeometry"), finestra.trimmed()});
        const auto p = posizione.match(testo);
        const auto m = misura.match(testo);
        if (!p.hasMatch() || !m.hasMatch()) continue;
        const QRect area(p.captured(1).toInt(), p.captured(2).toInt(), m.captured(1).toInt(),
                         m.captured(2).toInt());
        if (area.width() <= massimo && area.height() <= massimo)
            finestre.append({finestra.trimmed(), area});
    }
    return finestre;
}

} // namespace

class TestFineProgramma : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { aiuto::FissaSeparatori(false); }

    void fineDalMenuTray_data() {
        QTest::addColumn<bool>("tasti");
        QTest::addColumn<bool>("editorAperto");
        QTest::newRow("Giù, Giù, Invio") << true << false;
        QTest::newRow("clic") << false << false;
        QTest::newRow("Giù, Giù, Invio con l'editor aperto") << true << true;
        QTest::newRow("clic con l'editor aperto") << false << true;
    }
    void fineDalMenuTray() {
        QFETCH(bool, tasti);
        QFETCH(bool, editorAperto);
        Banco banco;
        auto* icona = banco->findChild<QSystemTrayIcon*>(QStringLiteral("IconaTray"));
        QVERIFY(icona);
        QPointer<QMenu> menu = icona->contextMenu();
        QVERIFY(menu);
        if (editorAperto) {
            banco.Premi(Qt::Key_F12, Qt::ControlModifier);
            QVERIFY(!banco->isEnabled());
        }

        bool scelta = false;
        QTimer::singleShot(0, [&] {
            menu->popup(banco->geometry().center());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QAction* fine = menu->findChild<QAction*>(QStringLiteral("MenuTrayFine"));
            QVERIFY(fine);
            if (tasti) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Down);
                QCOMPARE(menu->activeAction(), fine);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(fine).center());
            }
            scelta = true;
        });
        QTimer guardia;
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guardia.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(scelta);
        QVERIFY(!icona->isVisible());
        QVERIFY(!icona->contextMenu());
        QVERIFY(menu.isNull());
    }

    // The real program under an X server with a notification area: a right
    // click on its icon, then "Fine Programma" with Down, Down, Enter or with
    // a click; the process ends with status 0.
    void fineDelProgrammaVero_data() {
        QTest::addColumn<bool>("tasti");
        QTest::newRow("Giù, Giù, Invio") << true;
        QTest::newRow("clic") << false;
    }
    void fineDelProgrammaVero() {
        QFETCH(bool, tasti);
        const QString manca = server_x::Mancante({"Xvfb", "trayer", "xdotool"});
        if (!manca.isEmpty()) QSKIP(qPrintable(manca + QStringLiteral(" is not installed")));
        server_x::ServerX server;
        QVERIFY2(server.Avvia(QStringLiteral("1024x768x24")), qPrintable(server.Errore()));
        QVERIFY2(server.AvviaAreaNotifiche(), qPrintable(server.Errore()));
        const QString display = server.Display();

        QTemporaryDir casa;
        QProcessEnvironment ambiente = server.Ambiente();
        ambiente.insert(QStringLiteral("HOME"), casa.path());
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral("config")));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("dati")));

        Processo velistra;
        velistra.processo.setProcessEnvironment(ambiente);
        velistra.processo.start(QStringLiteral(VELISTRA_PROGRAMMA), {});
        QVERIFY(velistra.processo.waitForStarted());
        const qint64 pid = velistra.processo.processId();

        // The icon: the program's window of icon size.
        QString icona;
        QDeadlineTimer attesa(10000);
        while (icona.isEmpty() && !attesa.hasExpired()) {
            const auto finestre = FinestreDi(display, pid, 64);
            if (!finestre.isEmpty())
                icona = finestre.first().first;
            else
                QThread::msleep(100);
        }
        QVERIFY2(!icona.isEmpty(), "no notification-area icon");
        Xdotool(display, {QStringLiteral("mousemove"), QStringLiteral("--window"), icona,
                          QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("click"),
                          QStringLiteral("3")});
        QThread::msleep(700);
        if (tasti) {
            Xdotool(display, {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                              QStringLiteral("Return")});
        } else {
            // The menu: the program's new window, wider than the icon; its last
            // item is "Fine Programma".
            QRect menu;
            attesa.setRemainingTime(5000);
            while (menu.isNull() && !attesa.hasExpired()) {
                for (const auto& voce : FinestreDi(display, pid, 400))
                    if (voce.second.width() > 64) menu = voce.second;
                if (menu.isNull()) QThread::msleep(100);
            }
            QVERIFY2(!menu.isNull(), "no tray menu");
            Xdotool(display, {QStringLiteral("mousemove"), QString::number(menu.center().x()),
                              QString::number(menu.bottom() - 8), QStringLiteral("click"),
                              QStringLiteral("1")});
        }
        QVERIFY2(velistra.processo.waitForFinished(10000), "the program did not end");
        QCOMPARE(velistra.processo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velistra.processo.exitCode(), 0);
    }
};

QTEST_MAIN(TestFineProgramma)
#include "test_fine_programma.moc"
