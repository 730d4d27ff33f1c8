// The desktop services of the window: the notification-area icon and the
// program's end, the start behind the icon, autostart, the about box, the
// help and information commands, the system calculator and the desktop
// shortcut. Folders and programs are fakes in the bench's temporary folder.

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWindow>

#include <unistd.h>

#include "aiuto.h"
#include "app/coda.h"
#include "app/comandi.h"
#include "app/finestre_secondarie.h"
#include "app/identita.h"
#include "app/informazioni.h"
#include "app/storico.h"
#include "app/versione.h"
#include "platform/desktop.h"

using aiuto::Banco;
using namespace velistra;

namespace {

// A fake program on the bench's PATH: it writes its name and its arguments,
// each ended by NUL, to <name>.log in the bench's folder, then creates <name>.fatto.
void FintoProgramma(const Banco& banco, const QString& nome) {
    const QString log = banco.Cartella() + u'/' + nome;
    const QString file = banco.Bin() + u'/' + nome;
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s\\0' \"$0\" \"$@\" > '%1.log'\n"
                                ": > '%1.fatto'\n")
                     .arg(log)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The arguments a fake program was started with; nothing when it has not
// run within `attesa` milliseconds.
std::optional<QStringList> Chiamata(const Banco& banco, const QString& nome, int attesa = 10000) {
    const QString base = banco.Cartella() + u'/' + nome;
    QDeadlineTimer scadenza(attesa);
    while (!QFileInfo::exists(base + QLatin1String(".fatto"))) {
        if (scadenza.hasExpired()) return std::nullopt;
        QTest::qWait(20);
    }
    QFile log(base + QLatin1String(".log"));
    if (!log.open(QIODevice::ReadOnly)) return QStringList();
    QStringList argomenti;
    for (const QByteArray& parte : log.readAll().split('\0'))
        argomenti << QString::fromUtf8(parte);
    argomenti.removeLast();
    argomenti.removeFirst();
    return argomenti;
}

// A fake xdotool on the bench's PATH that finds window 4242 for any search
// and reports it as the window with the focus; only its "type" runs are
// recorded, as FintoProgramma records.
void FintoXdotool(const Banco& banco) {
    const QString log = banco.Cartella() + QLatin1String("/xdotool");
    QFile script(banco.Bin() + QLatin1String("/xdotool"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "case \"$1\" in\n"
                                "search|getwindowfocus) echo 4242 ;;\n"
                                "type) printf '%s\\0' \"$0\" \"$@\" > '%1.log'; : > '%1.fatto' ;;\n"
                                "esac\n")
                     .arg(log)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ScriviFile(const QString& file, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

QSystemTrayIcon* IconaTray(const Banco& banco) {
    return banco->findChild<QSystemTrayIcon*>(QStringLiteral("IconaTray"));
}

QAction* VoceTray(const Banco& banco, const char* nome) {
    QMenu* menu = IconaTray(banco)->contextMenu();
    return menu ? menu->findChild<QAction*>(QLatin1String(nome)) : nullptr;
}

QWidget* FinestraPrincipale(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome)) return w;
    return nullptr;
}

// What a message box showed; it is answered with OK.
struct Messaggio {
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QString testo;
    QString titolo;
    bool visto = false;
};
void OsservaMessaggio(Messaggio& messaggio) {
    aiuto::RispondiAlMessaggio([&messaggio](QWidget* finestra) {
        auto* box = qobject_cast<QMessageBox*>(finestra);
        if (!box) return;
        messaggio = {box->icon(), box->text(), box->windowTitle(), true};
        box->button(QMessageBox::Ok)->click();
    });
}

// The start-up behind the tray icon: an autostart entry of this program.
void ConVoceAvvioAutomatico(const Banco&) {
    QCOMPARE(desktop::InserisciAvvioAutomatico(), desktop::EsitoAvvioAutomatico::Fatto);
}

// Keeps a file from being deleted: its folder read-only and, for a user whom
// permissions do not stop, the file immutable. Undone when it goes.
class BloccoRimozione {
  public:
    explicit BloccoRimozione(const QString& file) : file(file) {
        cartella = QFileInfo(file).path();
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner);
        if (geteuid() == 0) immutabile = Chattr(QStringLiteral("+i"));
    }
    ~BloccoRimozione() {
        if (immutabile) Chattr(QStringLiteral("-i"));
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Whether a file in the same place, blocked alike, resists deletion.
    static bool Efficace(const QString& prova) {
        ScriviFile(prova, "x");
        bool resiste = false;
        {
            BloccoRimozione blocco(prova);
            resiste = !QFile::remove(prova);
        }
        QFile::remove(prova);
        return resiste;
    }

  private:
    bool Chattr(const QString& opzione) const {
        const QString chattr = QStandardPaths::findExecutable(
            QStringLiteral("chattr"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
        if (chattr.isEmpty()) return false;
        QProcess p;
        p.start(chattr, {opzione, file});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    QString file;
    QString cartella;
    bool immutabile = false;
};

// The help and information commands over a bare main window.
struct SoloInformazioni {
    QMainWindow finestra;
    CodaPressioni coda;
    Comandi comandi{&finestra, coda};
    CampoFuoco campo{&finestra};
    ListaStorico storico{&finestra, &campo};
    FinestreSecondarie secondarie{finestra};
    Informazioni informazioni{finestra, comandi, storico, secondarie};
};

} // namespace

class TestServiziDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { aiuto::FissaSeparatori(false); }
    void cleanup() { aiuto::FissaSeparatori(false); }

    // The icon shows the program's icon and the build's tip; its menu opens
    // the window or ends the program.
    void iconaTray() {
        Banco banco;
        QSystemTrayIcon* icona = IconaTray(banco);
        QVERIFY(icona);
        QVERIFY(icona->isVisible());
        QVERIFY(!icona->icon().isNull());
        QCOMPARE(icona->toolTip(), SuggerimentoIconaTray());
        QStringList voci;
        for (QAction* a : icona->contextMenu()->actions())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(voci, (QStringList{"Apri Velistra TC/RTD", "-", "Fine Programma"}));
    }

    void suggerimento_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("corto") << "Nota"
                               << "Velistra TC/RTD Versione 4.20 - Nota";
        QTest::newRow("64 caratteri esatti")
            << QString(32, u'x')
            << QStringLiteral("Velistra TC/RTD Versione 4.20 - ") + QString(32, u'x');
        QTest::newRow("tagliato a 64")
            << QString(40, u'x')
            << QStringLiteral("Velistra TC/RTD Versione 4.20 - ") + QString(32, u'x');
    }
    void suggerimento() {
        QFETCH(QString, nota);
        QFETCH(QString, atteso);
        QCOMPARE(
            SuggerimentoIconaTray(QStringLiteral("Velistra TC/RTD"), QStringLiteral("4.20"), nota),
            atteso);
    }

    // The tip and the about box show the same version, from the build.
    void suggerimentoDellaBuild() {
        const QString numeri = QStringLiteral("%1.%2%3")
                                   .arg(versione::Maggiore)
                                   .arg(versione::Minore)
                                   .arg(versione::Revisione);
        QCOMPARE(TestoVersione(), QStringLiteral("Versione ") + numeri);
        const QString intero = TitoloApplicazione() + QStringLiteral(" Versione ") + numeri +
                               QStringLiteral(" - ") + NotaLegale();
        QCOMPARE(SuggerimentoIconaTray(), intero.left(64));
        QVERIFY(SuggerimentoIconaTray().size() <= 64);
    }

    // With the autostart entry the window starts minimised and hidden, but
    // only where a notification area can bring it back.
    void avvioNascosto_data() {
        QTest::addColumn<bool>("voce");
        QTest::addColumn<bool>("area");
        QTest::addColumn<bool>("nascosta");
        QTest::newRow("voce e area di notifica") << true << true << true;
        QTest::newRow("voce senza area di notifica") << true << false << false;
        QTest::newRow("senza voce") << false << true << false;
    }
    void avvioNascosto() {
        QFETCH(bool, voce);
        QFETCH(bool, area);
        QFETCH(bool, nascosta);
        Banco banco({}, [&](const Banco& b) {
            ImpostaVerificaAreaNotifica([area] { return area; });
            if (voce) ConVoceAvvioAutomatico(b);
        });
        QCOMPARE(banco->isVisible(), !nascosta);
        QCOMPARE(banco->isMinimized(), nascosta);
        QCOMPARE(banco.Azione(QStringLiteral("MenuAvvioAuto"))->isChecked(), voce);
        QVERIFY(IconaTray(banco)->isVisible());
        // Start-up ran to its end all the same.
        QCOMPARE(banco.UltimaRiga(), QStringLiteral("Temperatura predefinita: °C"));
    }

    // A left click on the icon, or "Apri Velistra TC/RTD", brings the hidden
    // window back in its normal size.
    void finestraRiportata_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("clic sinistro") << false;
        QTest::newRow("Apri Velistra TC/RTD") << true;
    }
    void finestraRiportata() {
        QFETCH(bool, menu);
        Banco banco({}, [](const Banco& b) {
            ImpostaVerificaAreaNotifica([] { return true; });
            ConVoceAvvioAutomatico(b);
        });
        QVERIFY(!banco->isVisible());
        if (menu)
            aiuto::ScegliDalMenu(IconaTray(banco)->contextMenu(), VoceTray(banco, "MenuTrayApri"));
        else
            emit IconaTray(banco)->activated(QSystemTrayIcon::Trigger);
        QVERIFY(banco->isVisible());
        QVERIFY(!banco->isMinimized());
    }

    // Other events on the icon leave a hidden window hidden.
    void altriEventiDellIcona() {
        Banco banco({}, [](const Banco& b) {
            ImpostaVerificaAreaNotifica([] { return true; });
            ConVoceAvvioAutomatico(b);
        });
        for (auto motivo :
             {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick})
            emit IconaTray(banco)->activated(motivo);
        QVERIFY(!banco->isVisible());
    }

    // "Fine Programma" and the close box end the program: the event loop
    // returns, the icon is gone first; also while the about box is open.
    void fineProgramma_data() {
        QTest::addColumn<QString>("come");
        QTest::newRow("Fine Programma") << "menu";
        QTest::newRow("chiusura della finestra") << "chiusura";
        QTest::newRow("Fine Programma con le informazioni aperte") << "informazioni";
    }
    void fineProgramma() {
        QFETCH(QString, come);
        Banco banco;
        QSystemTrayIcon* icona = IconaTray(banco);
        bool iconaPresenteAllaFine = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                         [&] { iconaPresenteAllaFine = icona->isVisible(); });
        QTimer::singleShot(0, [&] {
            if (come == QLatin1String("chiusura")) {
                banco->close();
                return;
            }
            if (come == QLatin1String("informazioni")) {
                banco.ScegliVoce("MenuAbout2");
                QVERIFY(!banco->isEnabled());
            }
            QAction* fine = VoceTray(banco, "MenuTrayFine");
            QVERIFY(fine && fine->isEnabled());
            aiuto::ScegliDalMenu(IconaTray(banco)->contextMenu(), fine);
        });
        QTimer guardia;
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guardia.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!iconaPresenteAllaFine);
        QVERIFY(!icona->isVisible());
        QVERIFY(!icona->contextMenu());
    }

    // "Avvio automatico" writes the entry and ticks the item, then removes
    // them; no history line.
    void avvioAutomatico() {
        Banco banco;
        QAction* voce = banco.Azione(QStringLiteral("MenuAvvioAuto"));
        const QStringList storico = banco.Storico();
        QVERIFY(!voce->isChecked());
        banco.ScegliVoce("MenuAvvioAuto");
        QVERIFY(voce->isChecked());
        QCOMPARE(desktop::ProgrammaAvvioAutomatico(), QCoreApplication::applicationFilePath());
        QVERIFY(desktop::FileAvvioAutomatico().startsWith(banco.Cartella()));
        banco.ScegliVoce("MenuAvvioAuto");
        QVERIFY(!voce->isChecked());
        QVERIFY(!QFileInfo::exists(desktop::FileAvvioAutomatico()));
        QCOMPARE(banco.Storico(), storico);
    }

    // An entry that cannot be written: the exclamation message, no tick.
    void avvioAutomaticoNonInserito() {
        Banco banco({}, [](const Banco&) {
            ScriviFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1String("/autostart"),
                       "non una cartella");
        });
        QAction* voce = banco.Azione(QStringLiteral("MenuAvvioAuto"));
        Messaggio messaggio;
        OsservaMessaggio(messaggio);
        banco.ScegliVoce("MenuAvvioAuto");
        QVERIFY(messaggio.visto);
        QCOMPARE(messaggio.icona, QMessageBox::Warning);
        QCOMPARE(messaggio.testo, QStringLiteral("Attenzione non è stato possibile inserire il "
                                                 "programma nell'avvio automatico."));
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
        QVERIFY(!voce->isChecked());
        QVERIFY(!desktop::AvvioAutomaticoAttivo());
    }

    // An entry that cannot be deleted: the critical message, the tick stays.
    void avvioAutomaticoNonRimosso() {
        Banco banco({}, [](const Banco& b) {
            ImpostaVerificaAreaNotifica([] { return false; });
            ConVoceAvvioAutomatico(b);
        });
        QAction* voce = banco.Azione(QStringLiteral("MenuAvvioAuto"));
        QVERIFY(voce->isChecked());
        const QString file = desktop::FileAvvioAutomatico();
        if (!BloccoRimozione::Efficace(QFileInfo(file).path() + QLatin1String("/prova")))
            QSKIP("No way to keep a file from being deleted here");
        Messaggio messaggio;
        {
            BloccoRimozione blocco(file);
            OsservaMessaggio(messaggio);
            banco.ScegliVoce("MenuAvvioAuto");
        }
        QVERIFY(messaggio.visto);
        QCOMPARE(messaggio.icona, QMessageBox::Critical);
        QCOMPARE(messaggio.testo, QStringLiteral("Attenzione non è stato possibile rimuovere il "
                                                 "programma dall'avvio automatico."));
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
        QVERIFY(voce->isChecked());
        QVERIFY(desktop::AvvioAutomaticoAttivo());
    }

    // A click that arrives while start-up runs does nothing. Start-up runs
    // waiting events before the window is first shown, so no menu is on the
    // screen to choose from: the item's command is given directly.
    void avvioAutomaticoDuranteLAvvio() {
        bool cliccato = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* finestra = FinestraPrincipale("Velistra")) {
                finestra->findChild<QAction*>(QStringLiteral("MenuAvvioAuto"))->trigger();
                cliccato = true;
            }
        });
        Banco banco;
        QVERIFY(cliccato);
        QVERIFY(!banco.Azione(QStringLiteral("MenuAvvioAuto"))->isChecked());
        QVERIFY(!desktop::AvvioAutomaticoAttivo());
    }

    // The about box: texts of the build; shown modeless while the main window
    // takes no input; OK, the close box and Escape only hide it.
    void informazioni_data() {
        QTest::addColumn<QString>("chiusura");
        QTest::newRow("OK") << "OK";
        QTest::newRow("chiusura") << "chiusura";
        QTest::newRow("Esc") << "Esc";
    }
    void informazioni() {
        QFETCH(QString, chiusura);
        Banco banco;
        // Made, hidden, the first time the command shows it.
        QVERIFY(!FinestraPrincipale("Frm_About"));
        banco.ScegliVoce("MenuAbout2");
        auto* about = qobject_cast<QDialog*>(FinestraPrincipale("Frm_About"));
        QVERIFY(about);
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(!about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni su..."));
        QCOMPARE(about->size(), QSize(413, 219));
        const auto testo = [&](const char* nome) {
            return about->findChild<QLabel*>(QLatin1String(nome))->text();
        };
        QCOMPARE(testo("lblProductName"), QStringLiteral("Velistra TC/RTD"));
        QCOMPARE(testo("lblVersion"), TestoVersione());
        QVERIFY(
            SuggerimentoIconaTray().startsWith(TitoloApplicazione() + u' ' + testo("lblVersion")));
        QCOMPARE(testo("Lab_copy"), QString::fromUtf8(versione::NotaLegale));
        QCOMPARE(testo("Lab_Warning"), QString::fromUtf8(versione::Avvertenza));
        QCOMPARE(testo("Lab_EMail"), QString::fromUtf8(versione::IndirizzoContatto));

        banco.ScegliVoce("MenuAbout2");
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QVERIFY(!banco->isEnabled());
        QVERIFY(about->isEnabled());

        if (chiusura == QLatin1String("OK"))
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        else if (chiusura == QLatin1String("chiusura"))
            QVERIFY(!about->close());
        else
            QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        QVERIFY(banco->isEnabled());
        QCOMPARE(FinestraPrincipale("Frm_About"), about);

        // Shown again as often as asked.
        banco.ScegliVoce("MenuAbout2");
        QVERIFY(about->isVisible());
        QVERIFY(!banco->isEnabled());
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(banco->isEnabled());
    }

    // The pointer on the address underlines it; on the area around, not.
    void indirizzoSottolineato() {
        Banco banco;
        banco.ScegliVoce("MenuAbout2");
        QWidget* about = FinestraPrincipale("Frm_About");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        auto* indirizzo = about->findChild<QLabel*>(QStringLiteral("Lab_EMail"));
        QWidget* area = about->findChild<QWidget*>(QStringLiteral("Img_EMail"));
        QVERIFY(!indirizzo->font().underline());
        // To the box's own window: it stands over the main window, which the
        // offscreen platform may list first at that point of the screen.
        QWindow* finestraAbout = about->windowHandle();
        QTest::mouseMove(finestraAbout, indirizzo->mapTo(about, QPoint(5, 5)));
        QTRY_VERIFY(indirizzo->font().underline());
        QTest::mouseMove(finestraAbout, area->mapTo(about, QPoint(area->width() - 5, 5)));
        QTRY_VERIFY(!indirizzo->font().underline());
    }

    // A click on the address opens a new mail to it.
    void indirizzoApreLaPosta() {
        Banco banco;
        FintoProgramma(banco, QStringLiteral("xdg-open"));
        banco.ScegliVoce("MenuAbout2");
        QWidget* about = FinestraPrincipale("Frm_About");
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Lab_EMail")), Qt::LeftButton);
        const auto chiamata = Chiamata(banco, QStringLiteral("xdg-open"));
        QVERIFY(chiamata);
        QCOMPARE(*chiamata, QStringList{desktop::IndirizzoMailto(IndirizzoContatto())});
    }

    // "Elenco termoelementi personalizzati" reads the switches afresh.
    void elencoPersonalizzati_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("riga");
        QTest::newRow("nessun file") << QByteArray() << "CST: Nessun termoelemento";
        QTest::newRow("nessuno acceso")
            << QByteArray("[TC K]\nCST=NO\n") << "CST: Nessun termoelemento";
        QTest::newRow("minuscole e spazi")
            << QByteArray("[TC B]\nCST= si \n[TC K]\nCST=NO\n[PT1000]\nCST=  Si\n")
            << "CST: B, PT1000";
        QTest::newRow("L, U, Ni100 e termistori esclusi")
            << QByteArray("[TC L]\nCST=SI\n[TC U]\nCST=SI\n[Ni100]\nCST=SI\n[NTC]\nCST=SI\n"
                          "[KTY]\nCST=SI\n")
            << "CST: Nessun termoelemento";
        QByteArray tutti;
        for (const char* codice :
             {"TC B", "TC E", "TC J", "TC K", "TC N", "TC Ni", "TC Pl2", "TC R", "TC S", "TC T",
              "TC W", "TC W3", "TC W5", "PT100", "PT1000"})
            tutti += QByteArray("[") + codice + "]\nCST=SI\n";
        QTest::newRow("tutti")
            << tutti << "CST: B, E, J, K, N, M, P, R, S, T, W(G), W3(D), W5(C), PT100, PT1000";
    }
    void elencoPersonalizzati() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, riga);
        Banco banco;
        banco.ScriviIni(ini);
        banco.Premi(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(banco.UltimaRiga(), riga);
        QCOMPARE(banco.RigheSelezionate(), QStringList{riga});
    }

    // The message names the system the program runs on.
    void versioneSistemaOperativo() {
        Banco banco;
        Messaggio messaggio;
        OsservaMessaggio(messaggio);
        banco.ScegliVoce("MenuVersioneOS");
        QVERIFY(messaggio.visto);
        QCOMPARE(messaggio.icona, QMessageBox::Information);
        QCOMPARE(messaggio.testo,
                 QStringLiteral("Sistema operativo rilevato: ") + desktop::NomeSistemaOperativo());
        QVERIFY(!messaggio.testo.contains(QLatin1String("Windows")));
        QCOMPARE(messaggio.titolo, QStringLiteral("Velistra TC/RTD"));
    }

    // The operating-system check: no Windows platform here, so the commands
    // of the systems older than Vista stay hidden; the check follows the text.
    void determinaOS() {
        SoloInformazioni banco;
        Informazioni& informazioni = banco.informazioni;
        QCOMPARE(informazioni.DeterminaOS(false), QStringLiteral("N/D"));
        QVERIFY(!informazioni.OSAnteVista());
        informazioni.bVerificaOS(QStringLiteral("XP"));
        QVERIFY(informazioni.OSAnteVista());
        QCOMPARE(informazioni.DeterminaOS(false), QStringLiteral("N/D"));
        QVERIFY(informazioni.OSAnteVista());
        QCOMPARE(informazioni.DeterminaOS(true), QStringLiteral("N/D"));
        QVERIFY(!informazioni.OSAnteVista());
        informazioni.bVerificaOS(QStringLiteral("xp"));
        QVERIFY(!informazioni.OSAnteVista());
    }

    // The editor given by its maker is shown by "Definizione termoelementi"
    // as the about box is: the main window takes no input until the editor is
    // closed.
    void definizioneTermoelementi() {
        SoloInformazioni banco;
        QMainWindow& finestra = banco.finestra;
        // Wide enough for the menu bar to show every title.
        finestra.resize(finestra.menuBar()->sizeHint().width(), 200);
        finestra.show();
        QWidget editor;
        editor.show();
        banco.informazioni.ImpostaEditor([&editor] { return &editor; });
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        aiuto::ScegliVoce(&finestra, banco.comandi.Azioni().MenuTermoElementi);
        QVERIFY(editor.isVisible());
        QVERIFY(!finestra.isEnabled());
        QVERIFY(!editor.close());
        QVERIFY(!editor.isVisible());
        QVERIFY(finestra.isEnabled());
    }

    // "Definizione termoelementi" shows the editor while the main window takes
    // no input; closing the editor gives it back.
    void definizioneTermoelementiMostraLEditor() {
        Banco banco;
        banco.Premi(Qt::Key_F12, Qt::ControlModifier);
        QWidget* editor = nullptr;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (finestra->objectName() == QLatin1String("Frm_Custom")) editor = finestra;
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(!banco->isEnabled());
        QVERIFY(editor->isEnabled());
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Cmd_Chiudi")),
                          Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        QVERIFY(banco->isEnabled());
    }

    // "Guida in linea" opens the manual beside the program.
    void guidaInLinea() {
        Banco banco;
        FintoProgramma(banco, QStringLiteral("xdg-open"));
        const QString manuale =
            QCoreApplication::applicationDirPath() + QLatin1String("/Velistra_TC_RTD.pdf");
        const bool creato = !QFileInfo::exists(manuale);
        if (creato) ScriviFile(manuale, "%PDF-1.4\n");
        banco.Premi(Qt::Key_F1);
        const auto chiamata = Chiamata(banco, QStringLiteral("xdg-open"));
        if (creato) QFile::remove(manuale);
        QVERIFY(chiamata);
        QCOMPARE(*chiamata, QStringList{manuale});
    }

    // "Velistra" starts the system calculator, with no arguments.
    void calcolatrice() {
        Banco banco;
        FintoProgramma(banco, QStringLiteral("xcalc"));
        banco.ScegliVoce("MenuVelistra");
        const auto chiamata = Chiamata(banco, QStringLiteral("xcalc"));
        QVERIFY(chiamata);
        QCOMPARE(*chiamata, QStringList());
    }

    // "Invia alla velistra" reads the display by its own rule, "." as the
    // decimal sign, in every locale, and types the value with the user's
    // decimal sign; "Errore" starts nothing.
    void inviaAllaCalcolatrice_data() {
        QTest::addColumn<QString>("decimale");
        QTest::addColumn<QString>("migliaia");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("digitato");
        // Keys: digits and ".", "-" the sign key, ">" the "mV > °C" key.
        const struct {
            const char *nome, *decimale, *migliaia, *tasti, *digitato;
        } casi[] = {
            {"punto", ".", ",", "12.5", "12.5"},
            {"virgola", ",", ".", "12.5", "12,5"},
            {"virgola e spazio", ",", " ", "12.5", "12,5"},
            {"punto e apostrofo", ".", "'", "1234.5", "1234.5"},
            {"negativo", ",", ".", "3-", "-3"},
            {"frazione senza zero", ",", ".", "0.00015-", "-0,00015"},
            {"esponente", ",", ".", "0.000015-", "-1,5E-05"},
            {"Errore", ",", ".", "99999>", ""},
        };
        for (const auto& c : casi)
            QTest::newRow(c.nome) << QString::fromUtf8(c.decimale) << QString::fromUtf8(c.migliaia)
                                  << QString::fromUtf8(c.tasti) << QString::fromUtf8(c.digitato);
    }
    void inviaAllaCalcolatrice() {
        QFETCH(QString, decimale);
        QFETCH(QString, migliaia);
        QFETCH(QString, tasti);
        QFETCH(QString, digitato);
        ImpostaSeparatori(decimale.toStdString(), migliaia.toStdString());
        Banco banco;
        FintoProgramma(banco, QStringLiteral("kcalc"));
        FintoXdotool(banco);
        aiuto::ImpostaVariabile("XDG_SESSION_TYPE", QStringLiteral("x11"));
        aiuto::ImpostaVariabile("DISPLAY", QStringLiteral(":99"));
        for (QChar c : tasti) {
            if (c == u'-')
                banco.ClicTasto(TastoNum::Segno);
            else if (c == u'>')
                banco.ClicTasto(TastoNum::VersoGradi);
            else
                banco.ClicNumero(QString(c));
        }
        banco.ScegliVoce("MenuInviaCalc");
        if (digitato.isEmpty()) {
            QCOMPARE(banco.Display(), QStringLiteral("Errore"));
            QVERIFY(!Chiamata(banco, QStringLiteral("kcalc"), 500));
            return;
        }
        QVERIFY(Chiamata(banco, QStringLiteral("kcalc")));
        const auto xdotool = Chiamata(banco, QStringLiteral("xdotool"));
        QVERIFY(xdotool);
        QCOMPARE(*xdotool, (QStringList{QStringLiteral("type"), QStringLiteral("--"), digitato}));
    }

    // The desktop shortcut: created (also twice) and deleted (also when it is
    // not there) without a message or a history line.
    void collegamentoDesktop() {
        Banco banco;
        const QStringList storico = banco.Storico();
        const QString file = desktop::FileCollegamentoDesktop();
        QVERIFY(file.startsWith(banco.Home()));
        for (int volta = 0; volta < 2; ++volta) {
            banco.ScegliVoce("MenuCreaCollegamento");
            QCOMPARE(desktop::ProgrammaVoceDesktop(file), QCoreApplication::applicationFilePath());
        }
        for (int volta = 0; volta < 2; ++volta) {
            banco.ScegliVoce("MenuEliminaCollegamento");
            QVERIFY(!QFileInfo::exists(file));
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(banco.Storico(), storico);
    }
};

QTEST_MAIN(TestServiziDesktop)
#include "test_servizi_desktop.moc"
