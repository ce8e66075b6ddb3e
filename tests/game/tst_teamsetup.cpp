// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "teamsetup.h"
#include "ttinistring.h"

#include <QTest>

// Checks how the teams of a game are read from a quiz's settings text and how many points a cube
// is worth. ReadTeams turns the TYMY list and the optional TYMY_BARVY list into names and colours,
// and ReadableTextColour picks black or white text for each colour. CubePoints chooses between the
// cube's value, the topic's and a default. Each test takes its cases from the table before it.
class tst_TeamSetup : public QObject
{
    Q_OBJECT

private slots:
    void teams_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("colours");

        // Teams take these in order, and there are as many colours as teams allowed. The high byte
        // is blue and the low byte red, as navy, 0x800000, shows further down.
        const QList<int> palette{0x009FE6, 0xE9B456, 0x739E00, 0x42E4F0, 0xB27200, 0x005ED5, 0xA779CC, 0x000000};
        QTest::newRow("no TYMY: no game") << "[Téma]\r\nTYMY=Červení\r\n" << QStringList() << QList<int>();
        QTest::newRow("empty TYMY: no game") << "TYMY=\r\n" << QStringList() << QList<int>();
        QTest::newRow("three teams in the palette's colours")
            << "TYMY=Červení;Modří;Zelení\r\n" << QStringList{"Červení", "Modří", "Zelení"} << palette.mid(0, 3);
        // An escaped semicolon belongs to the name and a doubled backslash gives one. Empty names
        // use up no colour: "C\" is the second team kept and gets the second colour.
        QTest::newRow("escapes, blanks and empty names")
            << "TYMY= A\\;B ;;  ;C\\\\\r\n" << QStringList{"A;B", "C\\"} << palette.mid(0, 2);
        QTest::newRow("the ninth team and after are left out")
            << "TYMY=1;2;3;4;5;6;7;8;9;10\r\n" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << palette;
        // A bad or empty entry falls back to the palette colour at its own position, so the fourth
        // entry still belongs to D. $1000000 is one above the largest 24-bit colour.
        QTest::newRow("own colours, unreadable ones from the palette")
            << "TYMY=A;B;C;D;E\r\nTYMY_BARVY=$0000FF;modrá;;0x00FF00;$1000000\r\n" << QStringList{"A", "B", "C", "D", "E"}
            << QList<int>{0x0000FF, palette.at(1), palette.at(2), 0x00FF00, palette.at(4)};
    }

    void teams()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, colours);
        TTIniString ini(settings);
        QStringList seenNames;
        QList<int> seenColours;
        for (const TTeamSetup &team : ReadTeams(ini)) {
            seenNames.append(team.Name);
            seenColours.append(team.Colour);
            // The text colour has to follow from the team's final colour, whether that was set or
            // taken from the palette.
            QCOMPARE(team.TextColour, ReadableTextColour(team.Colour));
        }
        QCOMPARE(seenNames, names);
        QCOMPARE(seenColours, colours);
    }

    void readableText_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("text");
        // Worked out by WCAG's contrast ratio; each pair has at least 4.5:1.
        QTest::newRow("orange") << 0x009FE6 << 0x000000;
        QTest::newRow("sky blue") << 0xE9B456 << 0x000000;
        QTest::newRow("bluish green") << 0x739E00 << 0x000000;
        QTest::newRow("yellow") << 0x42E4F0 << 0x000000;
        QTest::newRow("blue") << 0xB27200 << 0xFFFFFF;
        QTest::newRow("vermillion") << 0x005ED5 << 0x000000;
        QTest::newRow("reddish purple") << 0xA779CC << 0x000000;
        QTest::newRow("black") << 0x000000 << 0xFFFFFF;
        QTest::newRow("white") << 0xFFFFFF << 0x000000;
        QTest::newRow("navy") << 0x800000 << 0xFFFFFF;
    }

    void readableText()
    {
        QFETCH(int, colour);
        QFETCH(int, text);
        QCOMPARE(ReadableTextColour(colour), text);
    }

    void points_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("cube");
        QTest::addColumn<qint64>("points");
        QTest::newRow("neither: the default") << "" << "" << qint64(1);
        QTest::newRow("the topic's") << "100" << "" << qint64(100);
        QTest::newRow("the cube's over the topic's") << "100" << "500" << qint64(500);
        QTest::newRow("zero is points") << "100" << "0" << qint64(0);
        QTest::newRow("blanks around") << " 200 " << "" << qint64(200);
        QTest::newRow("the most") << "1000000" << "" << qint64(1000000);
        // A value out of range counts as not given, so the next one is tried: cube, then topic,
        // then 1.
        QTest::newRow("too many: the topic's") << "100" << "1000001" << qint64(100);
        QTest::newRow("negative: the default") << "-5" << "" << qint64(1);
        // Neither text is a whole number, so both are passed over and the default remains.
        QTest::newRow("not whole: the default") << "2.5" << "abc" << qint64(1);
    }

    void points()
    {
        QFETCH(QString, topic);
        QFETCH(QString, cube);
        QFETCH(qint64, points);
        QCOMPARE(CubePoints(topic, cube), points);
    }
};

QTEST_GUILESS_MAIN(tst_TeamSetup)
#include "tst_teamsetup.moc"
