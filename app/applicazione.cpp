#include "app/applicazione.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

#include "app/disegni.h"
#include "engine/numeri.h"

namespace velistra {

void ImpostaIdentita(QApplication& applicazione) {
    QApplication::setApplicationName(QStringLiteral("Velistra TC/RTD"));
    // The desktop entries of the program (autostart) carry the executable's
    // name; the desktop matches its windows to them by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("velistra_tc_rtd"));
    applicazione.setWindowIcon(IconaProgramma());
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

} // namespace velistra
