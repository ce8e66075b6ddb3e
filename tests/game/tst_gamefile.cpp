// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "filebytes.h"
#include "testpaths.h"
#include "gamefile.h"
#include "strangefile.h"
#include "tgamewriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opening with WriteOnly truncates what was there. A short write counts as a failure too, since
// the count returned must equal the full size. The file is closed when the local QFile goes, so
// callers can read the bytes back straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Follows a saved game on disk through its life: where it lies, how it is read, how a file that
// cannot be used is moved aside, and how it is written, directly or through the queued writer.
// Tests that write get a fresh QTemporaryDir each, so they share no files; reading uses fixtures
// that are not changed.
class tst_GameFile : public QObject
{
    Q_OBJECT

private slots:
    void stateFolder_data()
    {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/srv/stav") << "/srv/stav/vortena";
        QTest::newRow("not set") << QByteArray() << QDir::homePath() + "/.local/state/vortena";
        QTest::newRow("relative, which the standard ignores") << QByteArray("stav") << QDir::homePath() + "/.local/state/vortena";
    }

    void stateFolder()
    {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QString, folder);
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. The last line relies on that difference to put the environment back as it was.
        const QByteArray old = qgetenv("XDG_STATE_HOME");
        // A null value in the row means the variable is unset, not set to an empty string.
        xdgStateHome.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", xdgStateHome);
        QCOMPARE(GameStateFolder(), folder);
        old.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", old);
    }

    void onePathPerContentFile()
    {
        const QString a = GameFilePath(QStringLiteral("/kvizy/nastaveni.dat"), QStringLiteral("/stav"));
        QVERIFY(a.startsWith(QStringLiteral("/stav/nastaveni-")));
        QVERIFY(a.endsWith(QStringLiteral(".json")));
        // The same file spelled with a redundant "/./" must lead to the same saved game.
        QCOMPARE(GameFilePath(QStringLiteral("/kvizy/./nastaveni.dat"), QStringLiteral("/stav")), a);
        // The base name alone is not enough: two quizzes both called nastaveni.dat in different
        // folders would overwrite each other's game.
        QVERIFY(GameFilePath(QStringLiteral("/jine/nastaveni.dat"), QStringLiteral("/stav")) != a);
        // Nothing of the name that a file name should not hold.
        const QString odd = QFileInfo(GameFilePath(QStringLiteral("/k/../a b;c*d.dat"), QStringLiteral("/stav"))).fileName();
        // The base name "a b;c*d" loses its space, semicolon and asterisk and becomes "abcd",
        // before the dash and the part that tells paths apart.
        QVERIFY2(odd.startsWith(QStringLiteral("abcd-")), qPrintable(odd));
    }

    void readingAFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("status");
        // Holds only the start of the expected message, so a parser's own details may follow it.
        QTest::addColumn<QString>("problem");
        QTest::newRow("a game") << "game.json" << int(TGameFile::Read) << "";
        QTest::newRow("none") << "missing.json" << int(TGameFile::Missing) << "";
        QTest::newRow("cut short") << "cut-short.json" << int(TGameFile::Broken) << "není to JSON";
        // A file that exists but holds nothing is Broken, not Missing, so it is not mistaken for a
        // first start.
        QTest::newRow("empty") << "empty.json" << int(TGameFile::Broken) << "není to JSON";
        QTest::newRow("a list, not a game") << "a-list.json" << int(TGameFile::Broken) << "není v něm uložená hra";
        QTest::newRow("another version") << "version-2.json" << int(TGameFile::Broken)
                                         << "je ve verzi 2, tento program čte verzi 1";
    }

    void readingAFile()
    {
        QFETCH(QString, fixture);
        QFETCH(int, status);
        QFETCH(QString, problem);
        const TGameFile file = ReadGameFile(TestPath("FIXTURES", "/") + fixture);
        QCOMPARE(int(file.Status), status);
        // The next check passes whenever no problem is expected, so this one is what catches a
        // message that should not be there.
        QCOMPARE(file.Problem.isEmpty(), problem.isEmpty());
        QVERIFY2(problem.isEmpty() || file.Problem.startsWith(problem), qPrintable(file.Problem));
        if (status == TGameFile::Read)
            QCOMPARE(file.Object.value(QStringLiteral("content")).toString(), QStringLiteral("/kvizy/nastaveni.dat"));
    }

    // What lies where the game should be may be anything a stranger put there:
    // it is refused without being waited on or read whole.
    void notAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        // Opening a pipe for reading normally waits until someone opens it for writing, so the
        // kind of file has to be found out before such an open.
        QTest::newRow("a named pipe, which would block the start") << "pipe" << "není to obyčejný soubor";
        QTest::newRow("a link to /dev/zero, which never ends") << "device" << "je to odkaz";
        QTest::newRow("a link to a file of the user's") << "link" << "je to odkaz";
        QTest::newRow("a link to nothing") << "dangling" << "je to odkaz";
        QTest::newRow("a file of 17 MB") << "large:17" << "soubor je příliš velký";
    }

    void notAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hra.json"));
        const QString own = folder.filePath(QStringLiteral("moje.txt"));
        // Stands for a file of the user's that a link may point to; its bytes are compared at the
        // end.
        QVERIFY(writeFile(own, "moje data"));
        QVERIFY(PlaceStrangeFile(kind, path, own));

        QElapsedTimer clock;
        clock.start();
        const TGameFile file = ReadGameFile(path);
        // A second is ample for a refusal, but not for waiting on a pipe or reading a device on
        // and on.
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(int(file.Status), int(TGameFile::Broken));
        QVERIFY2(file.Problem.startsWith(problem), qPrintable(file.Problem));

        // What is set aside is the link itself; what it points to stays as it was.
        const QString aside = KeepBrokenAside(path);
        QCOMPARE(aside, folder.filePath(QStringLiteral("hra.json.broken")));
        // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is asked
        // as well to prove that the link itself has gone.
        QVERIFY(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path));
        // The three link kinds must still be links under the new name, which shows they were
        // renamed and not copied. The pipe and the large file were never links.
        QCOMPARE(QFileInfo(aside).isSymLink(), kind == QLatin1String("device") || kind == QLatin1String("link")
                                                   || kind == QLatin1String("dangling"));
        QCOMPARE(FileBytes(own), QByteArray("moje data"));
    }

    // A link where the game is written is set aside, and the game written in
    // its place: nothing the link points to is ever replaced.
    void writesNeverFollowALink()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hra.json"));
        const QString own = folder.filePath(QStringLiteral("moje.txt"));
        QVERIFY(writeFile(own, "moje data"));
        // The first argument is the target and the second the new link, so the game's path now
        // leads to the user's file.
        QVERIFY(QFile::link(own, path));
        const TDone written = WriteGameFile(path, "{}");
        QVERIFY2(written, qPrintable(written.Reason()));
        QCOMPARE(FileBytes(own), QByteArray("moje data"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(FileBytes(path), QByteArray("{}"));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("hra.json.broken"))).isSymLink());
    }

    void brokenFilesAreKeptAside()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hra.json"));
        // The second round finds hra.json.broken taken and must number its own file, so the
        // earlier one is not lost.
        for (const char *expected : {"hra.json.broken", "hra.json.broken.2"}) {
            // QFile::copy refuses to overwrite, so the second round also depends on the first
            // having freed the path.
            QVERIFY(QFile::copy(TestPath("FIXTURES", "/cut-short.json"), path));
            QCOMPARE(KeepBrokenAside(path), folder.filePath(QLatin1String(expected)));
            QVERIFY(!QFile::exists(path));
        }
        QCOMPARE(FileBytes(folder.filePath(QStringLiteral("hra.json.broken"))), FileBytes(TestPath("FIXTURES", "/cut-short.json")));
    }

    void writesReplaceWhole()
    {
        QTemporaryDir folder;
        // Neither stav nor vortena exists yet, so the first write has to make both folders.
        const QString path = folder.filePath(QStringLiteral("stav/vortena/hra.json"));
        // The second contents are shorter, 2 bytes after 14, so writing over the old bytes without
        // cutting the file would leave a tail behind.
        for (const QByteArray &contents : {QByteArray("{\"version\": 1}"), QByteArray("{}")}) {
            const TDone written = WriteGameFile(path, contents);
            QVERIFY2(written, qPrintable(written.Reason()));
        }
        QCOMPARE(FileBytes(path), QByteArray("{}"));
        // Nothing left beside it: no temporary file.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"hra.json"});
    }

    void anUnwritableFolderSaysWhy()
    {
        QTemporaryDir folder;
        // A file where the folder should be: no one, root included, makes a folder there.
        QFile blocker(folder.filePath(QStringLiteral("vortena")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const TDone written = WriteGameFile(folder.filePath(QStringLiteral("vortena/hra.json")), "{}");
        QVERIFY(!written);
        QVERIFY2(written.Reason().contains(QStringLiteral("nelze vytvořit složku")), qPrintable(written.Reason()));

        // The same failure through the writer is reported by a signal instead of a returned value.
        TGameWriter writer(folder.filePath(QStringLiteral("vortena/hra.json")));
        QSignalSpy failed(&writer, &TGameWriter::Failed);
        writer.Save("{}");
        // Keeps processing events until the signal has come or the time is up, so the failure may
        // be reported after Save has returned.
        QTRY_COMPARE(failed.size(), 1);
    }

    void theWriterWritesTheLatest()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hra.json"));
        {
            TGameWriter writer(path);
            // Saves may come faster than the disk takes them. Values in between may be skipped,
            // but the last one, 200, must be what the file holds.
            for (int i = 0; i <= 200; ++i)
                writer.Save(QByteArray::number(i));
            writer.WaitForIdle();
            QCOMPARE(FileBytes(path), QByteArray("200"));
            // No WaitForIdle follows: the end of this block destroys the writer, and its
            // destructor has to finish the save.
            writer.Save("konec");
        }
        // What was waiting is written before the writer goes.
        QCOMPARE(FileBytes(path), QByteArray("konec"));
    }
};

QTEST_GUILESS_MAIN(tst_GameFile)
#include "tst_gamefile.moc"
