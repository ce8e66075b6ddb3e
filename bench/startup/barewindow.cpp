// The reference of the start-up benchmark: a bare Qt Widgets window of the
// player's client size, centred, filled with the colour of the demo's topic
// buttons, so the observer can see its first frame as it sees the player's.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(255, 230, 0)); }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(1016, 741);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
