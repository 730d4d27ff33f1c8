#include "app/applicazione.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/disegni_pronti.h"
#include "engine/numeri.h"

namespace velistra {

namespace {

// Ends the process on the turn of the event loop after the first paint of
// the widget it watches, once the frame has gone to the screen: nothing of
// the program's end is measured.
class FineAlPrimoFrame : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            oggetto->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }
};

// A style icon fetched from the style the first time it is drawn.
class IconaAlBisogno : public QIconEngine {
  public:
    IconaAlBisogno(const QStyle* stile, QStyle::StandardPixmap quale)
        : stile(stile), quale(quale) {}

    void paint(QPainter* pittore, const QRect& area, QIcon::Mode modo,
               QIcon::State stato) override {
        Vera().paint(pittore, area, Qt::AlignCenter, modo, stato);
    }
    QPixmap pixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return Vera().pixmap(misura, modo, stato);
    }
    QSize actualSize(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return Vera().actualSize(misura, modo, stato);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override {
        return Vera().availableSizes(modo, stato);
    }
    bool isNull() override { return Vera().isNull(); }
    QIconEngine* clone() const override { return new IconaAlBisogno(stile, quale); }
    QString key() const override { return QStringLiteral("IconaAlBisogno"); }

  private:
    const QIcon& Vera() {
        if (!letta && stile) {
            vera = stile->standardIcon(quale);
            letta = true;
        }
        return vera;
    }

    // The style may go before a copy of the icon: then the icon is empty.
    QPointer<const QStyle> stile;
    QStyle::StandardPixmap quale;
    QIcon vera;
    bool letta = false;
};

// The platform's style, except that the menu bar's extension button (shown
// only when the menus do not fit in the bar) gets its arrow on first use:
// the style decodes it from a picture file, loading the toolkit's image
// plug-ins, while the window starts.
class Stile : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap quale, const QStyleOption* opzione,
                       const QWidget* widget) const override {
        if (quale == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget))
            return QIcon(new IconaAlBisogno(baseStyle(), quale));
        return QProxyStyle::standardIcon(quale, opzione, widget);
    }
};

} // namespace

void ImpostaStile() {
    QApplication::setStyle(new Stile);
}

void ImpostaIdentita(QApplication& applicazione) {
    QApplication::setApplicationName(QStringLiteral("Velistra TC/RTD"));
    // The desktop entries of the program (autostart) carry the executable's
    // name; the desktop matches its windows to them by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("velistra_tc_rtd"));
    applicazione.setWindowIcon(IconaDipinta());
}

void CaricaTraduzioneItaliana(QApplication& applicazione) {
    auto* traduttore = new QTranslator(&applicazione);
    if (traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduttore);
    else
        delete traduttore;
}

void ImpostaSeparatoriDiSistema() {
    // The number texts of the program choose their decimal sign themselves;
    // the C library keeps the point.
    std::setlocale(LC_NUMERIC, "C");
    const QLocale sistema = QLocale::system();
    ImpostaSeparatori(sistema.decimalPoint().toStdString(), sistema.groupSeparator().toStdString());
}

void FineAlPrimoFrameSeRichiesta(QWidget& finestra) {
    if (!qEnvironmentVariableIsSet("VELISTRA_FINE_AL_PRIMO_FRAME")) return;
    auto* principale = qobject_cast<QMainWindow*>(&finestra);
    QWidget* osservato =
        principale && principale->centralWidget() ? principale->centralWidget() : &finestra;
    osservato->installEventFilter(new FineAlPrimoFrame(&finestra));
}

} // namespace velistra
