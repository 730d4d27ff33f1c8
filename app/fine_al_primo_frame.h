#pragma once
// Ends the process on the turn of the event loop after the first paint of the
// widget it watches, once the frame has gone to the screen: nothing of the
// program's end is measured. The start-up benchmark uses it in the program
// and in the bare window it compares the program with.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace velistra {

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

} // namespace velistra
