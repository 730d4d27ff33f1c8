// The yardstick of the start-up benchmark: a bare Qt window as large as the
// calculator's face that paints a line of text once and ends after its
// first frame. The text makes it load the font database, as every window
// that shows a word does.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FinestraNuda : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pittore(this);
        pittore.fillRect(rect(), palette().color(QPalette::Dark));
        pittore.drawText(rect(), Qt::AlignCenter, QStringLiteral("Velistra TC/RTD"));
        if (dipinta) return;
        dipinta = true;
        // Ends as the program does in its start-up measurement: at once.
        QTimer::singleShot(0, qApp, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }

  private:
    bool dipinta = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    FinestraNuda finestra;
    finestra.setFixedSize(536, 384);
    finestra.show();
    return applicazione.exec();
}
