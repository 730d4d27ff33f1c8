#pragma once
// The calculator's main window.

#include <QWidget>

namespace velistra {

class Velistra : public QWidget {
    Q_OBJECT
public:
    explicit Velistra(QWidget* parent = nullptr);
};

} // namespace velistra
