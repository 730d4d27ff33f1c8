#include "app/velistra.h"

namespace velistra {

Velistra::Velistra(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Velistra TC/RTD"));
    setFixedSize(536, 384);
}

} // namespace velistra
