// The calculator as it first appears: face, keys, indicators, menus, history.

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolButton>

#include "aiuto.h"
#include "app/identita.h"
#include "engine/catalogo.h"
#include "engine/stato.h"

using aiuto::Banco;
using velistra::TastoNum;

// Each slot builds its own `Banco`, so every check starts from a freshly created window over a new
// temporary settings folder and starts no real program.
class TestAvvio : public QObject {
    Q_OBJECT
  private slots:
    // Set before any bench is built, so the decimal key and the number format are seen with "." as
    // the user's decimal sign.
    void initTestCase() { aiuto::FissaSeparatori(false); }

    // Equal minimum and maximum sizes and no maximize hint together make the window's size fixed,
    // with the face and the central widget both at 536 x 384.
    void faccia() {
        Banco banco;
        QCOMPARE(banco->windowTitle(), QStringLiteral("Velistra TC/RTD"));
        QCOMPARE(banco.Controllo(QStringLiteral("Faccia"))->size(), QSize(536, 384));
        QCOMPARE(banco->centralWidget()->size(), QSize(536, 384));
        QVERIFY(!(banco->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(banco->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(banco->minimumSize(), banco->maximumSize());
        QVERIFY(!banco->windowIcon().isNull());
    }

    // The face picture is 535 x 383; its last column and row show the
    // system's button-shadow colour.
    void sfondoDellaFaccia() {
        Banco banco;
        QWidget* faccia = banco.Controllo(QStringLiteral("Faccia"));
        // The palette's Dark colour is set to a green of the test's own choosing, so pixels
        // painted with it can be told apart from the picture's.
        const QColor ombra(10, 200, 30);
        QPalette tavolozza = faccia->palette();
        tavolozza.setColor(QPalette::Dark, ombra);
        faccia->setPalette(tavolozza);
        // The widget is 536 x 384 while the picture is 535 x 383, so column 535 and row 383 lie
        // outside the picture and show only the Dark colour.
        const QImage immagine = faccia->grab().toImage();
        QCOMPARE(immagine.size(), QSize(536, 384));
        for (const QPoint& punto :
             {QPoint(535, 0), QPoint(535, 200), QPoint(0, 383), QPoint(400, 383), QPoint(535, 383)})
            QCOMPARE(immagine.pixelColor(punto), ombra);
        // These points are inside the picture, (534, 200) and (400, 382) being just within its
        // last column and row, so they must not show the shadow colour.
        for (const QPoint& punto : {QPoint(534, 200), QPoint(400, 382), QPoint(0, 0)})
            QVERIFY(immagine.pixelColor(punto) != ombra);
    }

    void displayEStorico() {
        Banco banco;
        auto* display = banco.Controllo<QLabel>(QStringLiteral("Display"));
        QCOMPARE(display->font().family(), QStringLiteral("Arial"));
        QCOMPARE(display->font().pointSizeF(), 9.75);
        QCOMPARE(display->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(64, 0, 0));
        QVERIFY(display->alignment() & Qt::AlignRight);
        QVERIFY(!display->autoFillBackground());

        velistra::ListaStorico* lista = banco.Lista();
        QCOMPARE(lista->font().family(), QStringLiteral("Arial"));
        QCOMPARE(lista->font().pointSizeF(), 8.25);
        QCOMPARE(lista->palette().color(QPalette::Text), QColor(0, 0, 64));

        // The focus sink lies beneath the list, never seen, after it in the
        // tab order.
        QWidget* fuoco = banco.Controllo(QStringLiteral("txt_Focus"));
        QCOMPARE(fuoco->palette().color(QPalette::Window), QColor(255, 192, 128));
        // `childAt` at the sink's centre gives whatever is painted on top there; it must be the
        // list or one of its own children, such as its viewport.
        QWidget* sopra = fuoco->parentWidget()->childAt(fuoco->geometry().center());
        QVERIFY(sopra == lista || lista->isAncestorOf(sopra));
        // Walks the focus chain onward from the list and skips widgets that never take the focus,
        // so the first one that can take it must be the sink.
        QWidget* dopo = lista;
        do
            dopo = dopo->nextInFocusChain();
        while (dopo->focusPolicy() == Qt::NoFocus);
        QCOMPARE(dopo, fuoco);
    }

    void centrataNelloSchermo() {
        Banco banco;
        // The available area leaves out the desktop's panels; a difference of one pixel is allowed
        // because an odd width or height cannot be halved exactly.
        const QRect schermo = banco->screen()->availableGeometry();
        QVERIFY(qAbs(banco->frameGeometry().center().x() - schermo.center().x()) <= 1);
        QVERIFY(qAbs(banco->frameGeometry().center().y() - schermo.center().y()) <= 1);
    }

    // Each row names a child widget and the geometry it must have within its parent. Rows 17 and
    // 18 share one rectangle, and row 19 has the same rectangle as Lab_TC_16, so those keys lie on
    // top of one another.
    void posizioniControlli_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("area");
        QTest::newRow("storico") << "Lst_Storico" << QRect(280, 16, 241, 354);
        QTest::newRow("display") << "Display" << QRect(16, 111, 233, 20);
        QTest::newRow("piastra") << "Img_TC" << QRect(24, 22, 204, 42);
        QTest::newRow("standard") << "Img_Standard" << QRect(24, 71, 110, 21);
        QTest::newRow("gradi") << "Img_Gradi" << QRect(137, 72, 48, 21);
        QTest::newRow("segnale") << "Img_mV" << QRect(192, 72, 47, 21);
        QTest::newRow("sensore B") << "Lab_TC_0" << QRect(14, 148, 34, 17);
        QTest::newRow("sensore PT1000") << "Lab_TC_16" << QRect(198, 200, 54, 17);
        QTest::newRow("Ni100 sul PT100") << "Lab_TC_17" << QRect(137, 200, 54, 17);
        QTest::newRow("NTC sul PT100") << "Lab_TC_18" << QRect(137, 200, 54, 17);
        QTest::newRow("KTY sul PT1000") << "Lab_TC_19" << QRect(198, 200, 54, 17);
        QTest::newRow("tasto 0") << "Lab_Num_0" << QRect(14, 343, 34, 20);
        QTest::newRow("tasto mV > °C") << "Lab_Num_16" << QRect(178, 275, 73, 17);
        QTest::newRow("tasto CST") << "Lab_Num_19" << QRect(136, 344, 35, 20);
    }
    // Each data row runs with a bench of its own.
    void posizioniControlli() {
        QFETCH(QString, nome);
        QFETCH(QRect, area);
        Banco banco;
        QCOMPARE(banco.Controllo(nome)->geometry(), area);
    }

    // A start with no settings file: three history lines with the last one selected, a display of
    // "0", and the K thermocouple, ITS 90 and Celsius pictures.
    void primoAvvio() {
        Banco banco;
        QCOMPARE(banco.Storico(), (QStringList{QStringLiteral("Termocoppia: K  (Ni-Cr/Ni-Al)"),
                                               QStringLiteral("Standard: ITS 90"),
                                               QStringLiteral("Temperatura predefinita: °C")}));
        QCOMPARE(banco.RigheSelezionate(),
                 QStringList{QStringLiteral("Temperatura predefinita: °C")});
        QCOMPARE(banco.Display(), QStringLiteral("0"));
        QCOMPARE(banco.Immagine("Img_TC"), velistra::PiastraSensore(velistra::TcK));
        QCOMPARE(banco.Immagine("Img_Standard"), velistra::Immagine::Its90);
        QCOMPARE(banco.Immagine("Img_Gradi"), velistra::Immagine::Celsius);
        QCOMPARE(banco.Immagine("Img_mV"), velistra::Immagine::Millivolt);

        using namespace velistra;
        // `Calcolatore` is the engine's shared state, read directly here, so the new window must
        // have set it to these start-up values.
        QCOMPARE(Calcolatore.IndiceSensore, int(TcK));
        QCOMPARE(Calcolatore.Standard, StandardIts90);
        QCOMPARE(Calcolatore.UnitaGradi, UnitaCelsius);
        QVERIFY(!Calcolatore.ModoCST);
        QCOMPARE(Calcolatore.FormatoGradi, std::string("####0.0##"));
        QCOMPARE(Calcolatore.DecimaliMv, 6);
        QCOMPARE(Calcolatore.GiuntoFreddoMv, 0.0);

        // Keys 17 to 19 are hidden, and they are the ones that lie over the PT100 and PT1000 keys.
        QVERIFY(!banco.Sensore(TcL)->isEnabled());
        QVERIFY(!banco.Sensore(TcU)->isEnabled());
        QVERIFY(banco.Tasto(TastoNum::Cst)->isEnabled());
        for (int i : {17, 18, 19})
            QVERIFY(banco.Sensore(i)->isHidden());
        // At start-up the focus rests on the unseen sink, not on any key or on the list.
        QCOMPARE(QApplication::focusWidget(), banco.Controllo(QStringLiteral("txt_Focus")));
    }

    void tastiConversione() {
        Banco banco;
        // The captions and tips contain "°" and are stored as UTF-8, so they are read with
        // `fromUtf8`.
        const struct {
            TastoNum tasto;
            const char* didascalia;
            const char* suggerimento;
        } attesi[] = {
            {TastoNum::VersoGradi, "mV > °C", "Conversione da mV a °C"},
            {TastoNum::VersoSegnale, "°C > mV", "Conversione da °C a mV"},
            {TastoNum::GradiKelvin, "°C > °F / K", "Conversione da °C a °F / K"},
        };
        for (const auto& a : attesi) {
            QCOMPARE(banco.Tasto(a.tasto)->text(), QString::fromUtf8(a.didascalia));
            QCOMPARE(banco.Tasto(a.tasto)->toolTip(), QString::fromUtf8(a.suggerimento));
        }
    }

    void tastiDelTastierino() {
        Banco banco;
        // Digit, point and sign keys are dark blue; command keys are dark red. Every key uses a
        // 9.75-point font and is centred horizontally.
        const struct {
            TastoNum tasto;
            const char* didascalia;
            const char* suggerimento;
            QColor colore;
        } attesi[] = {
            {TastoNum::Zero, "0", "0", QColor(0, 0, 64)},
            {TastoNum::Punto, ".", "Decimali", QColor(0, 0, 64)},
            {TastoNum::Segno, "+/-", "Cambio segno", QColor(0, 0, 64)},
            {TastoNum::Indietro, "Back", "Cancella ultima cifra inserita", QColor(192, 0, 0)},
            {TastoNum::Clear, "Clear", "Cancella lista", QColor(192, 0, 0)},
            {TastoNum::Unita, "°C/°F", "Impostazione °C o °F", QColor(192, 0, 0)},
            {TastoNum::Std, "STD", "Impostazione standard (IPTS68 / ITS90)", QColor(192, 0, 0)},
            {TastoNum::Cst, "CST", "Elemento personalizzato", QColor(192, 0, 0)},
        };
        for (const auto& a : attesi) {
            QLabel* tasto = banco.Tasto(a.tasto);
            QCOMPARE(tasto->text(), QString::fromUtf8(a.didascalia));
            QCOMPARE(tasto->toolTip(), QString::fromUtf8(a.suggerimento));
            QCOMPARE(tasto->palette().color(QPalette::Active, QPalette::WindowText), a.colore);
            QCOMPARE(tasto->font().pointSizeF(), 9.75);
            QVERIFY(tasto->alignment() & Qt::AlignHCenter);
        }
    }

    // The twenty sensor keys, by index, hidden ones included.
    void tastiDeiSensori_data() {
        QTest::addColumn<int>("sensore");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("suggerimento");
        const struct {
            int sensore;
            const char* didascalia;
            const char* suggerimento;
        } righe[] = {
            {velistra::TcB, "B", "Termocoppia tipo B"},
            {velistra::TcE, "E", "Termocoppia tipo E"},
            {velistra::TcJ, "J", "Termocoppia tipo J"},
            {velistra::TcK, "K", "Termocoppia tipo K"},
            {velistra::TcL, "L", "Termocoppia tipo L"},
            {velistra::TcN, "N", "Termocoppia tipo N"},
            {velistra::TcNi, "M", "Termocoppia tipo M"},
            {velistra::TcPl2, "P", "Termocoppia tipo P"},
            {velistra::TcR, "R", "Termocoppia tipo R"},
            {velistra::TcS, "S", "Termocoppia tipo S"},
            {velistra::TcT, "T", "Termocoppia tipo T"},
            {velistra::TcU, "U", "Termocoppia tipo U"},
            {velistra::TcW, "W", "Termocoppia tipo W (G)"},
            {velistra::TcW3, "W3", "Termocoppia tipo W3 (D)"},
            {velistra::TcW5, "W5", "Termocoppia tipo W5 (C)"},
            {velistra::Pt100, "PT100", "Termoresistenza tipo PT100"},
            {velistra::Pt1000, "PT1000", "Termoresistenza tipo PT1000"},
            {velistra::Ni100, "Ni100", "Termoresistenza tipo Ni100"},
            {velistra::Ntc, "NTC", "Termistore NTC"},
            {velistra::Kty, "KTY", "Termistore KTY"},
        };
        for (const auto& r : righe)
            QTest::newRow(r.didascalia) << r.sensore << QString::fromUtf8(r.didascalia)
                                        << QString::fromUtf8(r.suggerimento);
    }
    // Every sensor key, hidden or not, has its own caption and tip and the same brown text.
    void tastiDeiSensori() {
        QFETCH(int, sensore);
        QFETCH(QString, didascalia);
        QFETCH(QString, suggerimento);
        Banco banco;
        QCOMPARE(banco.Sensore(sensore)->text(), didascalia);
        QCOMPARE(banco.Sensore(sensore)->toolTip(), suggerimento);
        QCOMPARE(banco.Sensore(sensore)->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(128, 64, 0));
    }

    // The menu titles keep their "&" mnemonics. An empty shortcut string gives an empty
    // `QKeySequence`, so those items must have no shortcut. No item is ticked at start-up.
    void barraDeiMenu() {
        Banco banco;
        QStringList titoli;
        for (QAction* a : banco->menuBar()->actions())
            titoli << a->text();
        QCOMPARE(titoli, (QStringList{"&Visualizza", "&Modifica", "&Sensori speciali", "&?"}));

        const struct {
            const char* nome;
            const char* didascalia;
            const char* scorciatoia;
            bool spunta;
        } voci[] = {
            {"MenuGrassetto", "Caratteri in grassetto", "", true},
            {"MenuSottolinea", "Sottolinea al passaggio", "", true},
            {"MenuVelistra", "Velistra", "", false},
            {"MenuDoppiaPresisione", "Dati in precisione aumentata", "", true},
            {"Menu_V_mV", "Trasforma da V a mV", "", false},
            {"Menu_uV_mV", "Trasforma da µV a mV", "", false},
            {"MenuCopia", "Copia", "Ctrl+C", false},
            {"MenuIncolla", "Incolla", "Ctrl+V", false},
            {"MenuAvvioAuto", "Avvio automatico", "", true},
            {"MenuCreaCollegamento", "Crea collegamento sul desktop", "", false},
            {"MenuEliminaCollegamento", "Elimina collegamento dal desktop", "", false},
            {"MenuInviaCalc", "Invia alla velistra", "Ctrl+I", false},
            {"MenuNTC", "Termistori", "F9", true},
            {"MenuNi100", "Termoresistenze", "F11", true},
            {"MenuTermoElementi", "Definizione termoelementi", "Ctrl+F12", false},
            {"MenuImpostaCJ", "Imposta giunto freddo", "F12", false},
            {"MenuAnnullaCJ", "Annulla giunto freddo", "Shift+F12", false},
            {"MenuClassiTolleranza", "Classi di tolleranza", "Ctrl+T", true},
            {"MenuAbout1", "Guida in linea", "F1", false},
            {"MenuAbout2", "Informazioni su ...", "", false},
            {"MenuVersioneOS", "Versione del sistema operativo", "", false},
            {"MenuAbout3", "Elenco termoelementi personalizzati", "Ctrl+F1", false},
        };
        for (const auto& v : voci) {
            QAction* azione = banco.Azione(QLatin1String(v.nome));
            QVERIFY2(azione, v.nome);
            QCOMPARE(azione->text(), QString::fromUtf8(v.didascalia));
            QCOMPARE(azione->shortcut(), QKeySequence(QLatin1String(v.scorciatoia)));
            QCOMPARE(azione->isCheckable(), v.spunta);
            QVERIFY2(!azione->isChecked(), v.nome);
            // A hidden item reads as disabled; those shown are all enabled.
            if (azione->isVisible()) QVERIFY2(azione->isEnabled(), v.nome);
        }
    }

    // Only "Copia", "Incolla" and "Avvio automatico" show under "&Modifica".
    void menuModifica() {
        // Hidden actions are skipped and separators are listed as "-". The expected list has no
        // "-", so any separator in this menu must be hidden.
        Banco banco;
        auto* modifica = banco->findChild<QMenu*>(QStringLiteral("MenuModifica"));
        QStringList visibili;
        for (QAction* a : modifica->actions())
            if (a->isVisible()) visibili << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(visibili, (QStringList{"Copia", "Incolla", "Avvio automatico"}));
    }

    void separatoriDeiMenu() {
        Banco banco;
        // Lists every action by object name, hidden ones included, with separators as "-", so the
        // whole menu layout is checked and not only what is shown.
        const auto elenco = [&](const char* nome) {
            QStringList voci;
            for (QAction* a : banco->findChild<QMenu*>(QLatin1String(nome))->actions())
                voci << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            return voci;
        };
        QCOMPARE(elenco("MenuVisualizza"),
                 (QStringList{"MenuGrassetto", "MenuSottolinea", "MenuVelistra", "-",
                              "MenuDoppiaPresisione", "-", "Menu_V_mV", "Menu_uV_mV"}));
        QCOMPARE(elenco("MenuSensoriSpeciali"),
                 (QStringList{"MenuNTC", "MenuNi100", "-", "MenuTermoElementi", "-",
                              "MenuImpostaCJ", "MenuAnnullaCJ", "-", "MenuClassiTolleranza"}));
        QCOMPARE(elenco("MenuAbout0"), (QStringList{"MenuAbout1", "-", "MenuAbout2",
                                                    "MenuVersioneOS", "-", "MenuAbout3"}));
    }

    // View options and tolerance mode itself leave no line in the history;
    // their ticks show the state.
    void comandiSenzaRigaNelloStorico() {
        // The first pass ticks all three items, the last choice turns tolerance mode off again,
        // and after both the history is unchanged and the conversion key shows its start-up
        // caption.
        Banco banco;
        const QStringList prima = banco.Storico();
        for (const char* nome : {"MenuGrassetto", "MenuSottolinea", "MenuClassiTolleranza"}) {
            banco.ScegliVoce(nome);
            QVERIFY2(banco.Azione(QLatin1String(nome))->isChecked(), nome);
        }
        QCOMPARE(banco.Storico(), prima);
        banco.ScegliVoce("MenuClassiTolleranza");
        QCOMPARE(banco.Storico(), prima);
        QCOMPARE(banco.Tasto(TastoNum::VersoGradi)->text(), QStringLiteral("mV > °C"));
    }

    // Each choice of an item with a tick changes the tick once, to the state
    // the command brings, and back again the second time.
    void spuntaCambiaUnaVolta_data() {
        QTest::addColumn<QString>("voce");
        for (const char* voce : {"MenuGrassetto", "MenuSottolinea", "MenuDoppiaPresisione",
                                 "MenuAvvioAuto", "MenuNTC", "MenuNi100", "MenuClassiTolleranza"})
            QTest::newRow(voce) << QString::fromLatin1(voce);
    }
    void spuntaCambiaUnaVolta() {
        QFETCH(QString, voce);
        Banco banco;
        QAction* azione = banco.Azione(voce);
        QVERIFY(azione);
        // The first choice must tick the item and the second must untick it. A new spy in each
        // round counts exactly one `toggled` signal per choice, so a handler that set the tick
        // again would show up as two.
        for (bool attesa : {true, false}) {
            QSignalSpy cambi(azione, &QAction::toggled);
            banco.ScegliVoce(voce.toLatin1().constData());
            QCOMPARE(cambi.size(), 1);
            QCOMPARE(azione->isChecked(), attesa);
        }
    }

    // The tip of the notification-area icon shows the build's legal-notice
    // line whole (the default line fits the 64 characters of the tip).
    void suggerimentoIntero() {
        // The icon is found by its object name. Its tip must fit in 64 characters and end with " -
        // " followed by the build's legal notice.
        Banco banco;
        auto* icona = banco->findChild<QSystemTrayIcon*>(QStringLiteral("IconaTray"));
        QVERIFY(icona);
        const QString suggerimento = icona->toolTip();
        QVERIFY(suggerimento.size() <= 64);
        QVERIFY2(suggerimento.endsWith(QStringLiteral(" - ") + velistra::NotaLegale()),
                 qPrintable(suggerimento));
    }

    // The window is what the engine talks to while it lives.
    void finestraRegistrata() {
        {
            // The bench lives in an inner block, so its window is destroyed before the check after
            // the block.
            Banco banco;
            QCOMPARE(velistra::FinestraRegistrata(),
                     static_cast<velistra::Finestra*>(banco.Finestra()));
            // Engine calls reach the registered window: the caption of the W key and the display
            // text.
            QCOMPARE(velistra::DidascaliaSensore(velistra::TcW), std::string("W"));
            QCOMPARE(velistra::TestoDisplay(), std::string("0"));
        }
        QCOMPARE(velistra::FinestraRegistrata(), nullptr);
    }

    // A menu bar too narrow for its menus shows the style's own arrow on its
    // extension button.
    void frecciaDellaBarraDeiMenu() {
        // A bare `QMainWindow` without a bench: eight menus with long titles on a 120-pixel window
        // cannot fit, so the bar must show its extension button.
        QMainWindow finestra;
        QMenuBar* barra = finestra.menuBar();
        for (int n = 0; n < 8; ++n)
            barra->addMenu(QStringLiteral("Menu numero %1").arg(n))->addAction(QStringLiteral("x"));
        finestra.resize(120, 80);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // "qt_menubar_ext_button" is the object name the toolkit gives the menu bar's extension
        // button.
        auto* pulsante = barra->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(pulsante);
        // `QTRY_VERIFY` keeps trying because the bar may lay out its items only after the window
        // is exposed.
        QTRY_VERIFY(pulsante->isVisible());
        const QIcon atteso = QApplication::style()->standardIcon(
            QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, barra);
        QVERIFY(!atteso.isNull());
        QVERIFY(!pulsante->icon().isNull());
        // Icons have no equality test, so the 16 x 16 pixmaps of both icons are compared as
        // images.
        QCOMPARE(pulsante->icon().pixmap(QSize(16, 16)).toImage(),
                 atteso.pixmap(QSize(16, 16)).toImage());
        // The button looks as it does with the style's own icon.
        const QImage disegnato = pulsante->grab().toImage();
        // The button is grabbed before and after it is given the style's icon; equal images mean
        // the drawn button was already what the style's icon gives.
        pulsante->setIcon(atteso);
        QCOMPARE(disegnato, pulsante->grab().toImage());
    }
};

// Creates the application and runs every slot once, with the "." decimal sign set in
// `initTestCase`.
QTEST_MAIN(TestAvvio)
#include "test_avvio.moc"
