// The start-up baseline: a Qt window of the program's size that paints once and ends.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

const QSize kWindowSize(1120, 860);

class OnePaintWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        // Queued, so the frame is flushed to the screen before the loop ends.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    OnePaintWindow window;
    if (QScreen* screen = window.screen())
        window.resize(kWindowSize.boundedTo(screen->availableSize() * 0.9));
    window.show();
    return QApplication::exec();
}
