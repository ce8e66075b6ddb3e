// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamearchive.h"
#include "gamefile.h"
#include "tgame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

namespace {

// The last argument of Award() and Penalise() is an index into this list: 0 or 1.
const QStringList Teams{QStringLiteral("Červení"), QStringLiteral("Modří")};
// The space and the inner dot are there for the file name, which must leave them out.
const QString Quiz = QStringLiteral("/kvizy/Zeměpis pro 6.A.dat");

// A game started at the minute given, a cube opened and a point awarded.
TGame playedGame(int minute, qint64 points = 100)
{
    TGame game(Teams);
    const qint64 start = QDateTime(QDate(2027, 1, 5), QTime(9, minute)).toMSecsSinceEpoch();
    // Set before the cube is opened, so that the start is the minute given and not the real time.
    // Minute 7 gives 09:07:00, seen in the file name as 090700.
    game.SetClock([start] { return start; });
    game.Open({QStringLiteral("Zeměpis"), 1});
    game.Award({QStringLiteral("Zeměpis"), 1}, points, 0);
    return game;
}

void setModified(const QString &path, qint64 secondsSinceEpoch)
{
    // The first value is the time of access, the second that of modification, both in whole
    // seconds.
    const utimbuf times{secondsSinceEpoch, secondsSinceEpoch};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

} // namespace

// The games are kept in temporary folders passed to Keep() and Kept(), so the user's own archive
// is not touched; Folder(), which names that archive, is only asked for its path.
class tst_GameArchive : public QObject
{
    Q_OBJECT

private slots:
    void tenGamesInARowKeepTen()
    {
        QTemporaryDir folder;
        // The quiz is the same ten times and only the start differs, so it alone must keep the
        // names apart.
        for (int minute = 0; minute < 10; ++minute) {
            const TResult<QString> kept = GameArchive::Keep(playedGame(minute), Quiz, folder.path());
            QVERIFY2(kept.Ok(), qPrintable(kept.Reason()));
            // The quiz's name in plain characters, the start, the hash of the quiz's path.
            const QRegularExpression name(QStringLiteral("/Zeměpispro6A-2027-01-05-09") + QString::number(minute).rightJustified(2, u'0')
                                          + QStringLiteral("00-[0-9a-f]{8}\\.json$"));
            QVERIFY2(name.match(*kept).hasMatch(), qPrintable(*kept));
            // The file is read back with the game's own reader, which shows that a whole game was
            // written and not just a file of that name.
            const TGameFile read = ReadGameFile(*kept);
            QCOMPARE(read.Status, TGameFile::Read);
        }
        QCOMPARE(GameArchive::Kept(folder.path()).size(), 10);
    }

    void whatIsKept_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("kept");
        QTest::newRow("a game whose only point was taken back is kept") << "undone" << 1;
        QTest::newRow("a game without an awarded point is not") << "penalty only" << 0;
        QTest::newRow("nor an empty one") << "empty" << 0;
        QTest::newRow("the same game twice is one file") << "twice" << 1;
    }

    void whatIsKept()
    {
        QFETCH(QString, game);
        QFETCH(int, kept);
        QTemporaryDir folder;
        TGame played = playedGame(1);
        if (game == QLatin1String("undone"))
            QVERIFY(played.Undo());
        // The game with a point is replaced by a new one that has only a penalty, for the team at
        // index 1.
        if (game == QLatin1String("penalty only")) {
            played = TGame(Teams);
            played.Open({QStringLiteral("Zeměpis"), 2});
            played.Penalise({QStringLiteral("Zeměpis"), 2}, 100, 1);
        }
        if (game == QLatin1String("empty"))
            played = TGame(Teams);
        // Keep() reports success for a game not worth keeping too; that nothing was written shows
        // only in the count below.
        QVERIFY(GameArchive::Keep(played, Quiz, folder.path()).Ok());
        if (game == QLatin1String("twice")) {
            // The game has gone on since it was first kept, but its start and quiz are the same,
            // so the second file takes the name and place of the first.
            played.Award({QStringLiteral("Zeměpis"), 1}, 100, 1);
            QVERIFY(GameArchive::Keep(played, Quiz, folder.path()).Ok());
        }
        QCOMPARE(GameArchive::Kept(folder.path()).size(), kept);
    }

    // Past the bound the oldest goes, the one kept now never, and nothing a link points to.
    void theOldestGoFirst()
    {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("cizi.json"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The link has the ending of a kept game but leads out of the folder. Neither it nor the
        // file behind it may be removed.
        QVERIFY(QFile::link(outside, folder.filePath(QStringLiteral("odkaz.json"))));
        const qint64 longAgo = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).toSecsSinceEpoch();
        // Fills the folder exactly to the bound, so the one game kept below is one too many.
        for (int i = 0; i < GameArchive::MostKeptGames; ++i) {
            const QString path = folder.filePath(QStringLiteral("stara-%1.json").arg(i, 3, 10, QChar(u'0')));
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("{}");
            old.close();
            // Done after the file is closed, since writing sets the time to now. The files are a
            // minute apart, stara-000 being the oldest.
            setModified(path, longAgo + i * 60);
        }
        const TResult<QString> kept = GameArchive::Keep(playedGame(5), Quiz, folder.path());
        QVERIFY(kept.Ok());
        const QStringList all = GameArchive::Kept(folder.path());
        // The old files and the new one make one more than the bound, and one is removed. The link
        // is not counted, or the size would not fit.
        QCOMPARE(all.size(), GameArchive::MostKeptGames);
        // The list begins with the newest: the game was written just now, the others bear times of
        // 2020.
        QCOMPARE(all.constFirst(), *kept);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("stara-000.json"))));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("stara-001.json"))));
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("odkaz.json"))).isSymLink());
    }

    void theQuizIsNamedForAPerson_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("name");
        // Only the last ending goes; the dot in "6.A" belongs to the name.
        QTest::newRow("by its file") << "/kvizy/Zeměpis 6.A.dat" << "Zeměpis 6.A";
        QTest::newRow("the file beside the program, by its folder") << "/kvizy/Dějepis/nastaveni.dat" << "Dějepis";
        QTest::newRow("in any letter case") << "/kvizy/Dějepis/NASTAVENI.DAT" << "Dějepis";
    }

    void theQuizIsNamedForAPerson()
    {
        QFETCH(QString, content);
        QFETCH(QString, name);
        QCOMPARE(GameArchive::QuizName(content), name);
    }

    void theFolderFollowsTheStandard_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME set") << "/data" << "/data/vortena/hry";
        QTest::newRow("unset") << "" << QDir::homePath() + "/.local/share/vortena/hry";
        QTest::newRow("relative, which the standard ignores") << "data" << QDir::homePath() + "/.local/share/vortena/hry";
    }

    void theFolderFollowsTheStandard()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        const QString seen = GameArchive::Folder();
        // Put back before the check, because a failing QCOMPARE returns at once and the variable
        // holds for the whole process.
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(seen, folder);
    }
};

QTEST_GUILESS_MAIN(tst_GameArchive)
#include "tst_gamearchive.moc"
