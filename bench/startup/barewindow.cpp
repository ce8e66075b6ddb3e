// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The reference of the start-up benchmark: a bare Qt Widgets window of the
// player's client size, centred, filled with the colour of the demo's topic
// buttons, so the observer can see its first frame as it sees the player's.
// With --text it also draws one word, which loads the fonts as any window
// with text must.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class BareWindow : public QWidget
{
public:
    bool withText = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 230, 0));
        if (!withText)
            return;
        painter.setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("Zeměpis"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.withText = app.arguments().contains(QStringLiteral("--text"));
    window.resize(1016, 741);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
