// "Fine Programma" chosen in the notification-area menu as a user chooses
// it, with the keys and with a click: the program's event loop returns 0, the
// icon is gone and the menu is destroyed once control has left it.

#include <QPointer>
#include <QSystemTrayIcon>

#include "aiuto.h"

using aiuto::Banco;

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
};

QTEST_MAIN(TestFineProgramma)
#include "test_fine_programma.moc"
