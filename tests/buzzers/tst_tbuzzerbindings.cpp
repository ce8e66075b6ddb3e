// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "bindingsfile.h"
#include "testpaths.h"
#include "tbuzzerbindings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests the table that ties buzzers to places, first in memory and then through the JSON file that
// stores it. The memory tests bind, move, clear and overfill places; the file tests write and read
// back, find the path, and check what reading does with odd entries, broken files and links. Tests
// that write, or that expect a file to be moved aside, work in a temporary folder of their own, on
// copies of the fixtures. They share only the constant buzzers below and the helper that reads raw
// bytes.
const TBuzzer KeyQ = TBuzzer::OfKey('Q');
const TBuzzer KeyW = TBuzzer::OfKey('W');
// This button and the next have the same number and differ only in the "#2" at the end of the id,
// so both the id and its ending have to count when buzzers are compared.
const TBuzzer PadButton3 = TBuzzer::OfButton(QStringLiteral("0300a1b2"), 3);
const TBuzzer SecondPadButton3 = TBuzzer::OfButton(QStringLiteral("0300a1b2#2"), 3);

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that can't be opened yields empty bytes, so comparing it with a fixture that has
    // content fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_TBuzzerBindings : public QObject
{
    Q_OBJECT

private slots:
    void bindingMovesABuzzerBetweenPlaces()
    {
        TBuzzerBindings bindings;
        // Bind returns the place the buzzer was taken from, or -1 if it was taken from none.
        QCOMPARE(bindings.Bind(0, KeyQ), -1);
        QCOMPARE(bindings.Bind(0, PadButton3), -1);
        QCOMPARE(bindings.Bind(1, SecondPadButton3), -1);
        // Two identical controllers are two buzzers.
        QCOMPARE(bindings.PlaceOf(PadButton3), 0);
        QCOMPARE(bindings.PlaceOf(SecondPadButton3), 1);
        // KeyQ was at place 0, so 0 comes back and the key leaves that place: a buzzer belongs to
        // one place at a time. The checks below show it joining the end of place 1's list, after
        // the buttons already there.
        QCOMPARE(bindings.Bind(1, KeyQ), 0);
        QCOMPARE(bindings.Buzzers(0), QList<TBuzzer>{PadButton3});
        QCOMPARE(bindings.Buzzers(1), (QList<TBuzzer>{SecondPadButton3, KeyQ}));
        // Binding a buzzer again to the place it already has moves nothing and adds no second
        // copy.
        QCOMPARE(bindings.Bind(1, KeyQ), -1);
        QCOMPARE(bindings.Buzzers(1).size(), 2);
        bindings.Clear(1);
        QCOMPARE(bindings.PlaceOf(KeyQ), -1);
        QCOMPARE(bindings.Buzzers(0), QList<TBuzzer>{PadButton3});
        // Places is one past the last valid index, so this bind is refused. The refusal also
        // returns -1, the same as a first binding, which is why PlaceOf is asked afterwards.
        QCOMPARE(bindings.Bind(TBuzzerBindings::Places, KeyW), -1);
        QCOMPARE(bindings.PlaceOf(KeyW), -1);
    }

    void aPlaceHoldsABoundedNumber()
    {
        TBuzzerBindings bindings;
        for (int key = 'A'; key < 'A' + TBuzzerBindings::MostPerPlace; ++key)
            bindings.Bind(7, TBuzzer::OfKey(key));
        // The loop binds letters up to 'A' + MostPerPlace - 1. This keeps 'Z' out of them;
        // otherwise the bind below would repeat an existing one and prove nothing about the limit.
        static_assert('A' + TBuzzerBindings::MostPerPlace <= 'Z');
        QCOMPARE(bindings.Bind(7, TBuzzer::OfKey('Z')), -1);
        QCOMPARE(bindings.PlaceOf(TBuzzer::OfKey('Z')), -1);
        QCOMPARE(bindings.Buzzers(7).size(), TBuzzerBindings::MostPerPlace);
    }

    void writtenAndReadBack()
    {
        QTemporaryDir dir;
        // The vortena folder does not exist yet in the temporary folder, so writing has to create
        // it. Until then, reading reports Missing and not Broken.
        const QString path = dir.filePath(QStringLiteral("vortena/bzucaky.json"));
        QCOMPARE(ReadBuzzerBindings(path).Status, TBindingsFile::Missing);
        TBuzzerBindings bindings;
        bindings.Bind(0, KeyQ);
        bindings.Bind(0, PadButton3);
        bindings.Bind(5, SecondPadButton3);
        const TDone written = WriteBuzzerBindings(bindings, path);
        QVERIFY2(written, qPrintable(written.Reason()));
        const TBindingsFile read = ReadBuzzerBindings(path);
        QCOMPARE(read.Status, TBindingsFile::Read);
        QVERIFY(read.Bindings == bindings);
        // The folder lists only the finished file, so saving leaves no visible helper file beside
        // it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("vortena"))).entryList(QDir::Files), QStringList{"bzucaky.json"});
    }

    void thePathFollowsXdgConfigHome_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("path");
        QTest::newRow("set") << QByteArray("/srv/room/config") << QStringLiteral("/srv/room/config/vortena/bzucaky.json");
        // A default QByteArray is null, and the test takes null to mean that the variable is
        // removed, not set to an empty value.
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + QStringLiteral("/.config/vortena/bzucaky.json");
        QTest::newRow("relative, which the standard ignores")
            << QByteArray("config") << QDir::homePath() + QStringLiteral("/.config/vortena/bzucaky.json");
    }

    void thePathFollowsXdgConfigHome()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, path);
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
        const QString actual = BuzzerBindingsPath();
        // The environment belongs to the whole process. The earlier value is written back before
        // the comparison, because a failing QCOMPARE returns at once and would leave the row's
        // value behind.
        qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(actual, path);
    }

    void oddEntriesAreSkipped()
    {
        const TBindingsFile read = ReadBuzzerBindings(TestPath("FIXTURES", "/odd-entries.json"));
        // Bad entries do not make the file Broken: the status stays Read and the good entries are
        // kept.
        QCOMPARE(read.Status, TBindingsFile::Read);
        QCOMPARE(read.Bindings.Buzzers(0), QList<TBuzzer>{KeyQ});
        QCOMPARE(read.Bindings.Buzzers(1), QList<TBuzzer>{TBuzzer::OfButton(QStringLiteral("0300a1b2#2"), 4)});
        // The other places must be empty, so a skipped entry has not landed somewhere else.
        for (int place = 2; place < TBuzzerBindings::Places; ++place)
            QVERIFY(read.Bindings.Buzzers(place).isEmpty());
    }

    void aBrokenFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("fixture");
        // Only the beginning of the message, since the test uses startsWith; the rest may vary.
        QTest::addColumn<QString>("problem");
        QTest::newRow("cut short") << QStringLiteral("cut-short.json") << QStringLiteral("není to JSON");
        QTest::newRow("another version") << QStringLiteral("version-2.json") << QStringLiteral("není ve verzi 1");
        QTest::newRow("not an object") << QStringLiteral("a-list.json") << QStringLiteral("nejsou v něm bzučáky týmů");
    }

    void aBrokenFileIsKeptAside()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bzucaky.json"));
        // Reading a broken file moves it away, so the test works on a copy and leaves the fixture
        // where it is.
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/") + fixture, path));
        const TBindingsFile read = ReadBuzzerBindings(path);
        QCOMPARE(read.Status, TBindingsFile::Broken);
        QVERIFY2(read.Problem.startsWith(problem), qPrintable(read.Problem));
        QCOMPARE(read.SetAside, path + QStringLiteral(".broken"));
        // The same bytes under the new name and nothing under the old one: the file was moved,
        // neither altered nor copied.
        QCOMPARE(fileBytes(read.SetAside), fileBytes(TestPath("FIXTURES", "/") + fixture));
        QVERIFY(!QFile::exists(path));
        // The next write makes a new file and leaves the broken one alone.
        QVERIFY(WriteBuzzerBindings(TBuzzerBindings(), path));
        QCOMPARE(fileBytes(read.SetAside), fileBytes(TestPath("FIXTURES", "/") + fixture));
    }

    void aLinkIsNeitherFollowedNorWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere.json"));
        QVERIFY(QFile::copy(TestPath("FIXTURES", "/odd-entries.json"), target));
        const QString path = dir.filePath(QStringLiteral("bzucaky.json"));
        // The target is the fixture that oddEntriesAreSkipped reads successfully, so the Broken
        // status below comes from the link and not from the content.
        QVERIFY(QFile::link(target, path));
        const TBindingsFile read = ReadBuzzerBindings(path);
        QCOMPARE(read.Status, TBindingsFile::Broken);
        // What is set aside is the link itself, not the file it points to.
        QVERIFY(QFileInfo(read.SetAside).isSymLink());
        QVERIFY(WriteBuzzerBindings(TBuzzerBindings(), path));
        // After the write the target still has its old bytes, so the bindings went into a new file
        // at the path.
        QCOMPARE(fileBytes(target), fileBytes(TestPath("FIXTURES", "/odd-entries.json")));
    }
};

QTEST_APPLESS_MAIN(tst_TBuzzerBindings)
#include "tst_tbuzzerbindings.moc"
