/*
 * Checks the pictures that velistra draws for the window: the face, the indicator legends chosen
 * by number, their unlit forms and the program icon. Sizes are compared with fixed values, and
 * HaBlu tells lit legends from unlit ones by looking for strongly blue pixels. The pictures
 * painted into the program's resources when it was built are compared pixel for pixel with what
 * the drawing functions produce now, so the drawing code and those PNGs must agree. Numbers
 * outside 1 to 29 must give null pictures.
 */
#include <QtTest>

#include <QFile>
#include <QIcon>
#include <QImage>

#include "app/disegni.h"
#include "app/disegni_pronti.h"
#include "tests/risposte.h"

namespace {

// Whether a picture has any clearly blue pixel: the colour of a lit legend.
bool HaBlu(const QPixmap& immagine) {
    // Pixels are read from a QImage because a QPixmap gives no access to single pixels.
    const QImage pixel = immagine.toImage();
    for (int y = 0; y < pixel.height(); ++y) {
        for (int x = 0; x < pixel.width(); ++x) {
            const QColor c = pixel.pixelColor(x, y);
            // Worked example: (40, 80, 200) passes, since 160 > 100 and 120 > 60. Any grey has
            // equal channels and fails, and cyan (0, 255, 255) fails because its blue does not
            // exceed its green.
            if (c.blue() - c.red() > 100 && c.blue() - c.green() > 60) {
                return true;
            }
        }
    }
    // Also reached for a null picture, which has no pixels to test.
    return false;
}

} // namespace

class TestDisegni : public QObject {
    Q_OBJECT
  private slots:
    void facciaSullIntereFinestra() {
        const QImage faccia = velistra::DisegnaFaccia().toImage();
        QCOMPARE(faccia.size(), QSize(536, 384));
        // The face covers 535 x 383; the last column and row keep the button-shadow background.
        const QColor ombra(160, 160, 160);
        // x = 535 and y = 383 lie in the last column and the last row, while 10 keeps each check
        // away from the corner.
        QCOMPARE(faccia.pixelColor(535, 10), ombra);
        QCOMPARE(faccia.pixelColor(10, 383), ombra);
    }

    void immaginiAllaMisuraDelloroIndicatore_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QSize>("misura");
        // Each number maps to one of these four sizes, which are the same ones ImmagineSpenta
        // gives for the unlit forms below.
        const QSize piastra(204, 42), standard(110, 21), gradi(48, 21), segnale(47, 21);
        for (int n = 1; n <= 17; ++n) {
            QTest::addRow("%d targa sensori", n) << n << piastra;
        }
        QTest::newRow("18 IPTS 68") << 18 << standard;
        QTest::newRow("19 ITS 90") << 19 << standard;
        QTest::newRow("20 gradi C") << 20 << gradi;
        QTest::newRow("21 gradi F") << 21 << gradi;
        QTest::newRow("22 mV") << 22 << segnale;
        QTest::newRow("23 ohm") << 23 << segnale;
        QTest::newRow("24 CST") << 24 << standard;
        QTest::newRow("25 Ni100") << 25 << piastra;
        QTest::newRow("26 DIN") << 26 << standard;
        QTest::newRow("27 standard spento") << 27 << standard;
        QTest::newRow("28 NTC") << 28 << piastra;
        QTest::newRow("29 KTY") << 29 << piastra;
    }
    void immaginiAllaMisuraDelloroIndicatore() {
        QFETCH(int, numero);
        QFETCH(QSize, misura);
        QCOMPARE(velistra::ImmagineIndicatore(numero).size(), misura);
    }

    void numeriFuoriElencoSenzaImmagine() {
        // These lie just outside the range 1 to 29 that the other tests draw.
        for (int numero : {-1, 0, 30}) {
            QVERIFY2(velistra::ImmagineIndicatore(numero).isNull(),
                     qPrintable(QString::number(numero)));
        }
    }

    void immaginiSpenteAllaMisura() {
        using velistra::Indicatore;
        QCOMPARE(velistra::ImmagineSpenta(Indicatore::Sensori).size(), QSize(204, 42));
        QCOMPARE(velistra::ImmagineSpenta(Indicatore::Standard).size(), QSize(110, 21));
        QCOMPARE(velistra::ImmagineSpenta(Indicatore::Gradi).size(), QSize(48, 21));
        QCOMPARE(velistra::ImmagineSpenta(Indicatore::Segnale).size(), QSize(47, 21));
    }

    // Lit legends are blue, unlit ones grey: every picture but 27 lights something, and each
    // lights something different.
    void accesoInBluSpentoInGrigio() {
        using velistra::Indicatore;
        for (Indicatore spento :
             {Indicatore::Sensori, Indicatore::Standard, Indicatore::Gradi, Indicatore::Segnale}) {
            QVERIFY(!HaBlu(velistra::ImmagineSpenta(spento)));
        }
        QVERIFY(!HaBlu(velistra::ImmagineIndicatore(27)));
        // Picture 27 equals the unlit Standard picture pixel for pixel, which is why the loop
        // below skips it.
        QCOMPARE(velistra::ImmagineIndicatore(27).toImage(),
                 velistra::ImmagineSpenta(Indicatore::Standard).toImage());
        QList<QImage> viste;
        for (int numero = 1; numero <= 29; ++numero) {
            if (numero == 27) {
                continue;
            }
            const QPixmap immagine = velistra::ImmagineIndicatore(numero);
            QVERIFY2(HaBlu(immagine), qPrintable(QString::number(numero)));
            const QImage pixel = immagine.toImage();
            // QList::contains compares QImages by content, so two numbers that draw the same
            // picture fail here.
            QVERIFY2(!viste.contains(pixel), qPrintable(QString::number(numero)));
            viste.append(pixel);
        }
    }

    // The window shows what the drawing code painted when the program was
    // built, loaded from the PNG files of the program's resources: the same
    // pixels, every picture, nothing for unknown numbers.
    void dipinteAllaCostruzioneComeIlDisegno() {
        using velistra::Immagine;
        using velistra::Indicatore;
        QVERIFY(QFile::exists(QStringLiteral(":/disegni/faccia.png")));
        QCOMPARE(velistra::FacciaDipinta().toImage(), velistra::DisegnaFaccia().toImage());
        // The numbers are cast straight to Immagine, so the enum's values must equal the indicator
        // numbers 1 to 29.
        for (int numero = 1; numero <= 29; ++numero)
            QVERIFY2(velistra::IndicatoreDipinto(static_cast<Immagine>(numero)).toImage() ==
                         velistra::ImmagineIndicatore(numero).toImage(),
                     qPrintable(QString::number(numero)));
        for (int numero : {-1, 0, 30})
            QVERIFY(velistra::IndicatoreDipinto(static_cast<Immagine>(numero)).isNull());
        for (Indicatore indicatore :
             {Indicatore::Sensori, Indicatore::Standard, Indicatore::Gradi, Indicatore::Segnale})
            QCOMPARE(velistra::IndicatoreSpento(indicatore).toImage(),
                     velistra::ImmagineSpenta(indicatore).toImage());
        const QIcon icona = velistra::IconaDipinta();
        // The icon must offer exactly these two sizes, in this order.
        QCOMPARE(icona.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        for (int lato : {16, 32})
            QCOMPARE(icona.pixmap(QSize(lato, lato)).toImage(),
                     velistra::IconaProgramma(lato).toImage());
    }

    void iconaA16e32Pixel() {
        const QIcon icona = velistra::IconaProgramma();
        const QList<QSize> misure = icona.availableSizes();
        QVERIFY(misure.contains(QSize(16, 16)));
        QVERIFY(misure.contains(QSize(32, 32)));
        QCOMPARE(icona.pixmap(QSize(16, 16)).size(), QSize(16, 16));
        QCOMPARE(icona.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }

    // The icon theme's sizes: the window's own pictures at 16 and 32, the
    // large drawing scaled at the others.
    void iconaAOgniLato() {
        const QIcon icona = velistra::IconaProgramma();
        for (int lato : {16, 32})
            QCOMPARE(velistra::IconaProgramma(lato).toImage(),
                     icona.pixmap(QSize(lato, lato)).toImage());
        for (int lato : {22, 24, 48, 64, 128, 256}) {
            const QPixmap immagine = velistra::IconaProgramma(lato);
            QCOMPARE(immagine.size(), QSize(lato, lato));
            // The scaled sizes must keep an alpha channel and must not be fully transparent at the
            // centre.
            QVERIFY(immagine.hasAlphaChannel());
            QVERIFY(immagine.toImage().pixelColor(lato / 2, lato / 2).alpha() > 0);
        }
    }
};

QTEST_MAIN(TestDisegni)
#include "test_disegni.moc"
