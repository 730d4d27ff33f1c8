#include <QApplication>

#include "app/velistra.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velistra::Velistra finestra;
    finestra.show();
    return app.exec();
}
