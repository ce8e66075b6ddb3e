// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentcheck.h"
#include "testpaths.h"
#include "quiztable.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The project's examples and tests, copied with their folders, so that a quiz
// and the one made from its table lie side by side and name the same pictures.
bool copyTree(const QString &from, const QString &to)
{
    for (QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isSymLink() || !it.fileInfo().isFile())
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// The pages as the program's --render draws them, each quiz in a process of its own.
bool render(const QString &quiz, const QString &folder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(TestPath("PROGRAM"), {QStringLiteral("--render"), folder, quiz});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("--render %s: %s", qPrintable(quiz), qPrintable(process.readAllStandardOutput()));
        return false;
    }
    return true;
}

QStringList renderedPages(const QString &folder)
{
    QStringList pages;
    for (QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pages.append(QDir(folder).relativeFilePath(it.next()));
    pages.sort();
    return pages;
}

} // namespace

// A quiz through a spreadsheet's table and back, as the commands do it, shows
// what it showed before.
class tst_RoundTrip : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tree;

private slots:
    void roundTripShowsTheSamePages_data()
    {
        QTest::addColumn<QString>("quiz");
        QTest::newRow("the demo") << QStringLiteral("examples/demo/nastaveni.dat");
        QTest::newRow("the teams' demo") << QStringLiteral("examples/teams/nastaveni.dat");
        const QDir root(TestPath("PROJECT_ROOT"));
        for (const char *folder : {"SHOW_FIXTURES", "CHECK_FIXTURES", "FIXTURES"}) {
            for (QDirIterator it(TestPath(folder), {QStringLiteral("*.dat")}, QDir::Files); it.hasNext();) {
                const QString quiz = root.relativeFilePath(it.next());
                QTest::newRow(qPrintable(quiz)) << quiz;
            }
        }
    }

    // A quiz without errors, through a table and back, shows the same pages
    // to the pixel: its pictures too, whose names are read as written.
    void roundTripShowsTheSamePages()
    {
        QFETCH(QString, quiz);
        if (!m_tree) {
            m_tree = std::make_unique<QTemporaryDir>();
            QVERIFY(copyTree(TestPath("PROJECT_ROOT", "/examples"), m_tree->filePath(QStringLiteral("examples"))));
            QVERIFY(copyTree(TestPath("PROJECT_ROOT", "/tests"), m_tree->filePath(QStringLiteral("tests"))));
        }
        const QString original = m_tree->filePath(quiz);
        const TCheckReport check = CheckContent(original);
        if (check.Errors() > 0)
            QSKIP("the checker finds errors in it, so the table may refuse it");
        // A table names a topic once: the second button of a topic named twice,
        // which opens the first one's cubes and which the checker warns of, is not kept.
        if (std::any_of(check.Findings.cbegin(), check.Findings.cend(), [](const TCheckFinding &f) {
                return f.Text.contains(QStringLiteral("jeho tlačítko otevře to první"));
            }))
            QSKIP("a topic is named twice, which a table cannot hold");
        const QString table = original + QStringLiteral(".csv");
        const QString again = QFileInfo(original).dir().filePath(QStringLiteral("z-tabulky-") + QFileInfo(original).fileName());
        QCOMPARE(RunExport(original, table).ExitCode, 0);
        const TQuizTableRun imported = RunImport(table, again);
        QVERIFY2(imported.ExitCode == 0, qPrintable(imported.Errors));

        QTemporaryDir pages;
        const QString before = pages.filePath(QStringLiteral("before"));
        const QString after = pages.filePath(QStringLiteral("after"));
        QVERIFY(render(original, before));
        QVERIFY(render(again, after));
        const QStringList shown = renderedPages(before);
        QCOMPARE(renderedPages(after), shown);
        QStringList differing;
        for (const QString &page : shown) {
            if (QImage(before + u'/' + page).convertToFormat(QImage::Format_RGB32)
                != QImage(after + u'/' + page).convertToFormat(QImage::Format_RGB32))
                differing.append(page);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 pages differ: %3")
                                                     .arg(differing.size())
                                                     .arg(shown.size())
                                                     .arg(differing.join(QStringLiteral(", ")))));
    }
};

QTEST_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
