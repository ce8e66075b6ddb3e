// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// A real player process killed with SIGKILL in the middle of a game, at a
// different moment each round, then the game started again from its file.
#include "dialogrun.h"
#include "gamearchive.h"
#include "gamereport.h"
#include "testpaths.h"
#include "gamefile.h"
#include "gamejson.h"
#include "killedplayer.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "ttlabel.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// The child: plays teams.dat's first question for ever, moving its 100 points
// from team to team, and says "step N" after each move.
int playForever(const QString &content)
{
    int argc = 1;
    char name[] = "player";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TTIFoHlavni *form = Application()->CreateForm<TTIFoHlavni>(content);
    form->Show();
    qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
    qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    int step = 0;
    QTimer moves;
    QObject::connect(&moves, &QTimer::timeout, [&] {
        form->AwardTeam(step % 3);
        std::printf("step %d\n", ++step);
        std::fflush(stdout);
    });
    moves.start(0);
    return app.exec();
}

// Who holds the 100 points in the file's game: a team from 0, 3 for none (no
// award yet, or no file yet), or -1 when the file is no game.
int holderInFile(const QString &path)
{
    const TGameFile file = ReadGameFile(path);
    // Killed before the first write ended: the old state, no game yet.
    if (file.Status == TGameFile::Missing)
        return 3;
    if (file.Status != TGameFile::Read)
        return -1;
    const TResult<TRestoredGame> game = GameFromJson(
        file.Object, {QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")},
        [](const TCubeKey &) { return true; });
    if (!game)
        return -1;
    QList<qint64> scores{game->Game.Score(0), game->Game.Score(1), game->Game.Score(2)};
    // Every saved state holds the points once: with one team, or (before the first award) none.
    if (scores == QList<qint64>{0, 0, 0})
        return 3;
    const qsizetype holder = scores.indexOf(100);
    return scores.count(0) == 2 && holder >= 0 ? int(holder) : -1;
}

} // namespace

class tst_GameCrash : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_data;
    QString m_content;

private slots:
    void initTestCase()
    {
        // The games this test keeps, apart from every other test's.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        m_content = m_folder.filePath(QStringLiteral("nastaveni.dat"));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/teams.dat"), m_content));
    }

    void killedAtAnyMomentLeavesAGame_data()
    {
        QTest::addColumn<int>("steps");
        for (int steps : {1, 7, 23, 60, 151})
            QTest::addRow("killed after %d moves", steps) << steps;
    }

    void killedAtAnyMomentLeavesAGame()
    {
        QFETCH(int, steps);
        const QString game = GameFilePath(m_content);
        QFile::remove(game);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play"), m_content});
        QVERIFY(child.waitForStarted());
        int seen = 0;
        while (seen < steps && child.state() == QProcess::Running) {
            if (!child.canReadLine() && !child.waitForReadyRead(10000))
                break;
            while (child.canReadLine())
                seen = QString::fromLatin1(child.readLine()).section(u' ', 1).toInt();
        }
        QVERIFY2(seen >= steps, qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
        // No goodbye: the process is killed while it goes on moving and writing.
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const int holder = holderInFile(game);
        QVERIFY2(holder >= 0, qPrintable(ReadGameFile(game).Problem));
        // Its report is the game as far as it went: the cube with its holder right, nothing unread.
        if (holder < 3) {
            const TResult<TGameReport> report = ReadGameReport(game);
            QVERIFY2(report.Ok(), qPrintable(report.Reason()));
            QCOMPARE(report->Problems, QStringList());
            QCOMPARE(report->Questions.size(), 1);
            QCOMPARE(report->Questions.constFirst().Teams.at(holder).Verdict, TTeamOutcome::Right);
            QCOMPARE(report->Questions.constFirst().RightCount, 1);
            QCOMPARE(report->Teams.at(holder).Score, 100);
        }
    }

    void restartedAfterTheKill_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Ano restores the game") << "Ano";
        QTest::newRow("Ne starts afresh") << "Ne";
    }

    void restartedAfterTheKill()
    {
        QFETCH(QString, answer);
        const QString game = GameFilePath(m_content);
        QFile::remove(game);
        QVERIFY(KilledWhenReady({QStringLiteral("--play"), m_content}, "step 20"));
        const int holder = holderInFile(game);
        QVERIFY(holder >= 0 && holder < 3);

        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(m_content);
        form->Show();
        QString message;
        WhileShown([&message, answer](TTIFoHlasky *dialog) {
            message = dialog->ILbLZprava->Caption();
            ClickDialogButton(dialog, answer);
        });
        QTRY_COMPARE(message, QStringLiteral("Pokračovat v rozehrané hře?"));
        const bool restored = answer == QLatin1String("Ano");
        QTRY_COMPARE(form->Game->Score(holder), restored ? 100 : 0);
        QCOMPARE(form->Game->IsOpened({QStringLiteral("Zeměpis"), 1}), restored);
        // And the game goes on from there, written again.
        qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
        QCOMPARE(form->CubeButtons->Item(0)->isVisibleTo(form), !restored);
        form->Free();
        QCOMPARE(holderInFile(game), restored ? holder : 3);
        // The game a new one replaced is kept, as far as it went.
        const QStringList kept = GameArchive::Kept();
        QCOMPARE(kept.size(), restored ? 0 : 1);
        if (!restored) {
            const TResult<TGameReport> report = ReadGameReport(kept.constFirst());
            QVERIFY(report.Ok());
            QCOMPARE(report->Teams.at(holder).Score, 100);
            QFile::remove(kept.constFirst());
        }
        QFile::remove(game);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--play") == 0)
        return playForever(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    tst_GameCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamecrash.moc"
