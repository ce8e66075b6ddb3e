// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentfolders.h"
#include "contentpath.h"

#include <QTest>

// Where a picture named in the content is found, in a folder "content" holding
// the content file and a folder "cur" that is the current one.
class tst_ContentPath : public QObject
{
    Q_OBJECT

private slots:
    void resolvePicture_data()
    {
        QTest::addColumn<QStringList>("inCurrent"); // files made in the current folder
        QTest::addColumn<QStringList>("inContent"); // and beside the content file
        QTest::addColumn<QString>("name");          // "@" stands for the temporary root
        QTest::addColumn<QString>("found");         // relative to the root

        QTest::newRow("beside the content file first") << QStringList{"mapa.png"} << QStringList{"mapa.png"}
                                                       << "mapa.png" << "content/mapa.png";
        QTest::newRow("then the current folder") << QStringList{"mapa.png"} << QStringList{} << "mapa.png"
                                                 << "cur/mapa.png";
        QTest::newRow("a backslash separates folders") << QStringList{} << QStringList{"obrazky/mapa.png"}
                                                       << "obrazky\\mapa.png" << "content/obrazky/mapa.png";
        QTest::newRow("letter case is forgiven in every part")
            << QStringList{} << QStringList{"Obrazky/Mapa.PNG"} << "OBRAZKY\\mapa.png" << "content/Obrazky/Mapa.PNG";
        QTest::newRow("an absolute name, letter case forgiven")
            << QStringList{} << QStringList{"List.png"} << "@/content/list.png" << "content/List.png";
        QTest::newRow("a folder of that name is passed over for a file")
            << QStringList{"mapa.png"} << QStringList{"mapa.png/x"} << "mapa.png" << "cur/mapa.png";
        QTest::newRow("a folder alone is given, to be reported")
            << QStringList{} << QStringList{"mapa.png/x"} << "mapa.png" << "content/mapa.png";
        QTest::newRow("none: the name beside the content file") << QStringList{} << QStringList{} << "obrazky\\mapa.png"
                                                                << "content/obrazky/mapa.png";
    }

    void resolvePicture()
    {
        QFETCH(QStringList, inCurrent);
        QFETCH(QStringList, inContent);
        QFETCH(QString, name);
        QFETCH(QString, found);
        const QString resolved = ResolvedBetweenFolders(inCurrent, inContent, [&name](const QString &root, const QString &content) {
            return ResolvePicture(QString(name).replace(u'@', root), content);
        });
        QCOMPARE(resolved, found);
    }
};

QTEST_GUILESS_MAIN(tst_ContentPath)
#include "tst_contentpath.moc"
