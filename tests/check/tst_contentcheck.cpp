#include "contentcheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString CheckFixtures = QStringLiteral(FIXTURES);

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_ContentCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each broken file beside the exact output expected for it, compared whole.
    void goldenOutput_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList files = QDir(CheckFixtures).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void goldenOutput()
    {
        QFETCH(QString, name);
        const QString expected = readText(QDir(CheckFixtures).filePath(QFileInfo(name).completeBaseName() + ".expected"));
        QVERIFY2(!expected.isEmpty(), "no .expected file beside the fixture");
        const TCheckReport report = CheckContent(QDir(CheckFixtures).filePath(name));
        QCOMPARE(FormatCheckReport(report, name), expected);
    }

    void czechCounts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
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
