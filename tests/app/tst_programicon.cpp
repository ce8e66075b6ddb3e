// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "programicon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <QWidget>

// Kept in its own process: whether an image plugin is mapped is a fact of the
// whole process, and other tests read pictures that need them.
class tst_ProgramIcon : public QObject
{
    Q_OBJECT

    static QStringList mappedPlugins()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return {QStringLiteral("/proc/self/maps unreadable")};
        QStringList plugins;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/") || line.contains("/iconengines/"))
                plugins.append(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
        }
        plugins.removeDuplicates();
        return plugins;
    }

private slots:
    void iconComesAfterTheFirstFrame()
    {
        QVERIFY(QApplication::windowIcon().isNull());
        SetProgramIconAfterFirstFrame();
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QCOMPARE(sizes, (QList<QSize>{QSize(48, 48), QSize(256, 256)}));
        QCOMPARE(window.windowIcon().availableSizes(), sizes);
        QCOMPARE(mappedPlugins(), QStringList());
    }
};

QTEST_MAIN(tst_ProgramIcon)
#include "tst_programicon.moc"
