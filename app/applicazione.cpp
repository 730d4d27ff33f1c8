#include "app/applicazione.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

#include <clocale>

#include "app/disegni_pronti.h"
#include "app/fine_al_primo_frame.h"
#include "engine/numeri.h"

namespace velistra {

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
