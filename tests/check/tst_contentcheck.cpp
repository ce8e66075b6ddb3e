// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentcheck.h"
#include "testpaths.h"
#include "picturecheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Namespace-scope constant, so TestPath runs before main and before QTEST_MAIN has created its
// application object.
const QString CheckFixtures = TestPath("FIXTURES");

// An unreadable file and an empty one both come back as an empty string; goldenOutput treats that
// as a missing .expected file.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Runs the content checker over fixture files on disk and compares its whole report, then tries
// two of its helpers alone: the warning about files outside the quiz's folder and the Czech plural
// forms.
class tst_ContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each broken file beside the exact output expected for it, compared whole.
    void goldenOutput_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList files = QDir(CheckFixtures).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        // A missing folder lists as empty, so without this floor a wrong path would leave nothing
        // to compare.
        QVERIFY(files.size() >= 10);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void goldenOutput()
    {
        QFETCH(QString, name);
        // Only the last suffix is replaced: "a.b.dat" is paired with "a.b.expected".
        const QString expected = readText(QDir(CheckFixtures).filePath(QFileInfo(name).completeBaseName() + ".expected"));
        QVERIFY2(!expected.isEmpty(), "no .expected file beside the fixture");
        // The checker opens the full path, but the report is formatted with the bare name, so the
        // expected text does not depend on where the fixtures lie.
        const TCheckReport report = CheckContent(QDir(CheckFixtures).filePath(name));
        QCOMPARE(FormatCheckReport(report, name), expected);
    }

    // A picture or a recording that would not travel with the quiz's folder.
    void leftBehind_data()
    {
        QTest::addColumn<QString>("name"); // as the content names it; the file lies at it from the quiz's folder
        QTest::addColumn<QString>("warning");
        QTest::newRow("inside the folder") << "obrazky/mapa.png" << "";
        QTest::newRow("inside, by a way round") << "obrazky/../obrazky/mapa.png" << "";
        QTest::newRow("a whole path") << "ABSOLUTE" << "je zadaný celou cestou";
        QTest::newRow("a Windows drive") << "C:\\obrazky\\mapa.png" << "je zadaný celou cestou";
        QTest::newRow("beside the folder") << "../mapa.png" << "leží mimo složku kvízu";
    }

    void leftBehind()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QTemporaryDir root;
        const QDir quiz(root.filePath(QStringLiteral("kviz")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("kviz/obrazky")));
        // One picture lies inside the quiz's folder and one beside it, so "../mapa.png" names a
        // file that exists and its warning is about the place, not about absence. The folders must
        // be made first, as opening a QFile creates none.
        for (const QString &file : {quiz.filePath(QStringLiteral("obrazky/mapa.png")), root.filePath(QStringLiteral("mapa.png"))}) {
            QFile picture(file);
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        // The temporary folder is known only at run time, hence the placeholder. The picture it
        // leads to is inside the quiz's folder and is still warned about: the absolute form of the
        // name is enough.
        if (name == QLatin1String("ABSOLUTE"))
            name = quiz.filePath(QStringLiteral("obrazky/mapa.png"));
        const QString path = QDir::isAbsolutePath(name) ? name : quiz.filePath(name);
        const QString said = LeftBehindWarning(QStringLiteral("obrázek"), name, path, quiz.path());
        // Every string contains the empty one, so the check below would pass for any text when no
        // warning is expected; comparing emptiness catches that.
        QCOMPARE(said.isEmpty(), warning.isEmpty());
        QVERIFY2(said.contains(warning), qPrintable(said));
    }

    void czechCounts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // 1 takes the first form, 2 and 4 the second, 0 and 5 the third. The last digit does not
        // decide: 22 ends in 2 and still takes the third.
        QTest::newRow("none") << 0 << QString::fromUtf8("0 kostek");
        QTest::newRow("one") << 1 << QString::fromUtf8("1 kostka");
        QTest::newRow("two") << 2 << QString::fromUtf8("2 kostky");
        QTest::newRow("four") << 4 << QString::fromUtf8("4 kostky");
        QTest::newRow("five") << 5 << QString::fromUtf8("5 kostek");
        QTest::newRow("twenty-two is many in this form") << 22 << QString::fromUtf8("22 kostek");
    }

    void czechCounts()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(CzechCount(n, QStringLiteral("kostka"), QStringLiteral("kostky"), QStringLiteral("kostek")), text);
    }
};

QTEST_MAIN(tst_ContentCheck)
#include "tst_contentcheck.moc"
