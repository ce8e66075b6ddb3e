// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to its end; its exit code, or -1 when it did not run or end.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    // Error output joins standard output in one stream, so the text a failed check prints also
    // holds what the program complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait ends after 120000 ms, two minutes, and also returns false when the program could
    // not be started. A crash does finish the process, but not as NormalExit, so it becomes -1 as
    // well. On this path *output is left as it was: a variable used for an earlier run still holds
    // that run's text.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    // Filled in whatever the exit code is, so that a caller can show why a program returned
    // something else than 0.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitCode();
}

} // namespace

// cmake --install into a fresh prefix gives a runnable player, the demo quiz and
// a valid desktop entry with its icons.
class tst_Install : public QObject
{
    Q_OBJECT

private:
    // One prefix for the whole run: initTestCase() fills it and the tests after it read from it.
    // The folder is deleted with this object.
    QTemporaryDir m_prefix;

    // Joins the paths and does not look whether anything is there.
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

private slots:
    // Qt Test calls this before the first test and runs none of them when it fails, so the tests
    // can take the installed files for granted.
    void initTestCase()
    {
        QString output;
        QCOMPARE(run(QStringLiteral(CMAKE), {QStringLiteral("--install"), TestPath("BUILD_DIR"),
                                             QStringLiteral("--prefix"), m_prefix.path()}, &output), 0);
    }

    // Paths are relative to the prefix. A newly installed file that users or the player depend on
    // needs a row here; debianPackage() compares whole lists but does not know which files are a
    // must.
    void files_data()
    {
        QTest::addColumn<QString>("file");
        // Checked in both directions: a data file installed with the execute bit fails just as a
        // player without it does.
        QTest::addColumn<bool>("executable");
        QTest::newRow("the player") << "bin/vortena" << true;
        // Where the installed player looks for it, relative to its own folder.
        QTest::newRow("the sound module") << QDir::cleanPath(QStringLiteral("bin/" SOUND_MODULE_FROM_BIN)) << false;
        // The macro holds a path as seen from bin/ and must be a string literal to be joined to
        // "bin/". cleanPath takes out the step up: a value of "../lib/x.so" would make
        // "bin/../lib/x.so" and then "lib/x.so".
        QTest::newRow("the controllers' module") << QDir::cleanPath(QStringLiteral("bin/" CONTROLLERS_MODULE_FROM_BIN)) << false;
        QTest::newRow("the phones' module") << QDir::cleanPath(QStringLiteral("bin/" PHONES_MODULE_FROM_BIN)) << false;
        QTest::newRow("the demo quiz") << "share/vortena/nastaveni.dat" << false;
        QTest::newRow("a demo recording") << "share/vortena/PRIBEH/4.wav" << false;
        QTest::newRow("the demo for teams") << "share/vortena/tymy/nastaveni.dat" << false;
        QTest::newRow("the spreadsheet template") << "share/vortena/sablona.csv" << false;
        QTest::newRow("the menu entry") << "share/applications/vortena.desktop" << false;
        QTest::newRow("the scalable icon") << "share/icons/hicolor/scalable/apps/vortena.svg" << false;
        QTest::newRow("the 48 px icon") << "share/icons/hicolor/48x48/apps/vortena.png" << false;
        QTest::newRow("the 256 px icon") << "share/icons/hicolor/256x256/apps/vortena.png" << false;
        QTest::newRow("the manual page") << "share/man/man1/vortena.1.gz" << false;
        QTest::newRow("the AppStream metadata") << "share/metainfo/" APPSTREAM_ID ".metainfo.xml" << false;
    }

    void files()
    {
        QFETCH(QString, file);
        QFETCH(bool, executable);
        const QFileInfo info(installed(file));
        // An empty file fails too, which a test for existence alone would let through.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
        QCOMPARE(info.isExecutable(), executable);
    }

    // The sound libraries are loaded with the module on first use, not at every
    // start; SDL with the controllers' module, only for a show of teams; the
    // network's with the phones' module, only when phones are turned on.
    void playerStartsWithoutTheSoundLibraries()
    {
        QString output;
        // ldd lists the libraries that come in through other libraries as well, so a link made
        // indirectly is found too.
        QCOMPARE(run(QStringLiteral("ldd"), {installed(QStringLiteral("bin/vortena"))}, &output), 0);
        // The one library that must be there comes first: it shows that the list was really read,
        // without which the absences below would prove nothing.
        QVERIFY2(output.contains(QLatin1String("libQt6Widgets")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("libQt6Multimedia")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("libpulse")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("libSDL2")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("libQt6Network")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("libqrencode")), qPrintable(output));
        // run() replaces the output, so from here the text is about the module alone and no longer
        // about the player.
        QCOMPARE(run(QStringLiteral("ldd"), {installed(QDir::cleanPath(QStringLiteral("bin/" CONTROLLERS_MODULE_FROM_BIN)))}, &output), 0);
        QVERIFY2(output.contains(QLatin1String("libSDL2")), qPrintable(output));
        // The counterpart of the absences above: the library has to turn up in the module, or the
        // player's clean list could just mean that nothing links it.
        QCOMPARE(run(QStringLiteral("ldd"), {installed(QDir::cleanPath(QStringLiteral("bin/" PHONES_MODULE_FROM_BIN)))}, &output), 0);
        QVERIFY2(output.contains(QLatin1String("libQt6WebSockets")), qPrintable(output));
    }

    void desktopEntryIsValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing validator fails the test instead of skipping it, so the entry cannot go
        // unchecked unnoticed.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
        QString output;
        QCOMPARE(run(validator, {installed(QStringLiteral("share/applications/vortena.desktop"))}, &output), 0);
        // The validator exits 0 on hints too; an entry we ship has none.
        QCOMPARE(output.trimmed(), QString());
    }

    // The manual page documents every option --help lists, in the page's own escaping.
    void manualPageNamesEveryOption()
    {
        QString help;
        QCOMPARE(run(installed(QStringLiteral("bin/vortena")), {QStringLiteral("--help")}, &help), 0);
        QStringList options;
        // Matches lines indented by exactly two spaces; the deeper indented rest of a long
        // description is passed over. "  -h, --help" fills groups 1 and 2, "  --render" group 2
        // alone, and a short option without a long name group 3.
        static const QRegularExpression option(QStringLiteral("^  (?:(-\\w), )?(--[\\w-]+)|^  (-\\w) "));
        for (const QString &line : help.split(u'\n')) {
            const QRegularExpressionMatch match = option.match(line);
            // A group that took no part in the match is captured as an empty string, and so is
            // every group of a line that did not match.
            for (int group = 1; group <= 3; ++group) {
                if (!match.captured(group).isEmpty())
                    options.append(match.captured(group));
            }
        }
        // Guards the loop below: were the help laid out differently, the list could come out empty
        // and the test would pass with nothing compared.
        QVERIFY2(options.size() >= 10, qPrintable(help));

        QString page;
        // With -dc the text goes to standard output and the installed file stays compressed, as
        // files() and debianPackage() expect it.
        QCOMPARE(run(QStringLiteral("gzip"), {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/vortena.1.gz"))}, &page), 0);
        // The order of the two escapings matters: first groff's, "--help" to "\-\-help", then the
        // one for the pattern, so that the backslashes are matched as characters.
        for (const QString &name : std::as_const(options)) {
            // In bold on a line of its own, as groff escapes it: "\-\-help", not inside "\-\-helpful".
            const QString escaped = QRegularExpression::escape(QString(name).replace(u'-', QLatin1String("\\-")));
            // Takes .B, .BI and .BR lines, with the option first or after a space, so one line
            // such as .BR \-h ", " \-\-help serves both names. A space, a quote or the line's end
            // must follow. MultilineOption lets ^ and $ match at each line instead of just at the
            // ends of the page.
            const QRegularExpression described(QStringLiteral("^\\.B[IR]? (.* )?%1([ \"]|$)").arg(escaped),
                                               QRegularExpression::MultilineOption);
            QVERIFY2(page.contains(described), qPrintable(QStringLiteral("%1 is not in the manual page").arg(name)));
        }
        // Two of the headings have letters outside ASCII, so they are read as UTF-8; QLatin1String
        // would turn each such letter into two wrong ones.
        for (const char *section : {".SH KLÁVESY", ".SH NÁVRATOVÁ HODNOTA", ".SH SOUBORY"})
            QVERIFY2(page.contains(QString::fromUtf8(section)), section);
    }

    // What software centres list: the id, the texts in both languages and the menu entry's id.
    void appStreamMetadataIsValid()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        QVERIFY2(!validator.isEmpty(), "appstreamcli (appstream) is not installed");
        const QString metainfo = installed(QStringLiteral("share/metainfo/" APPSTREAM_ID ".metainfo.xml"));
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Looked for before the validator runs, so these parts are checked even in a build where
        // the validator is expected to refuse the file.
        for (const char *part : {"<summary xml:lang=\"cs\">", "<p xml:lang=\"cs\">", "vortena.desktop</launchable>",
                                 "<content_rating type=\"oars-1.1\"/>"})
            QVERIFY2(text.contains(QLatin1String(part)), part);

        QString findings;
        // Run ahead of the check because QEXPECT_FAIL has to stand between the two. With --no-net
        // the result does not depend on a network connection.
        const int result = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}, &findings);
        // Applies to the next check alone. An id without a dot must then really be refused: a
        // result of 0 would be reported as an unexpected pass, which counts as a failure.
        if (!QStringLiteral(APPSTREAM_ID).contains(u'.'))
            QEXPECT_FAIL("", "no homepage is set (VORTENA_HOMEPAGE), so the id is not a reversed host name", Continue);
        QVERIFY2(result == 0, qPrintable(findings));
    }

    void installedPlayerSpeaksCzech_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // run() gives -1 for a crash or a timeout, which equals neither 0 nor 2, so both rows
        // catch those too.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("czech");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Použití: vortena [volby] [SOUBOR]";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << "Neznámá volba";
    }

    // Qt's own words too, in a real process started as a user starts it.
    void installedPlayerSpeaksCzech()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, czech);
        QString output;
        QCOMPARE(run(installed(QStringLiteral("bin/vortena")), arguments, &output), exitCode);
        QVERIFY2(output.contains(czech), qPrintable(output));
        // One English word left among Czech ones is enough to fail, as when the program's own
        // texts are translated and those of Qt's command line parser are not.
        for (const char *english : {"Usage", "Options", "Arguments", "[options]", "Unknown option"})
            QVERIFY2(!output.contains(QLatin1String(english)), qPrintable(output));
    }

    void installedPlayerRunsTheDemo()
    {
        QString output;
        QCOMPARE(run(installed(QStringLiteral("bin/vortena")), {QStringLiteral("--version")}, &output), 0);
        QVERIFY(output.startsWith(QStringLiteral("vortena ")));

        // A folder apart from the prefix: pages rendered into the prefix would later be missing
        // from the package in debianPackage().
        QTemporaryDir pages;
        QCOMPARE(run(installed(QStringLiteral("bin/vortena")),
                     {QStringLiteral("--render"), pages.path(), installed(QStringLiteral("share/vortena/nastaveni.dat"))},
                     &output),
                 0);
        // The exit code alone does not show that anything was drawn, so one picture from inside
        // the quiz is looked for.
        QVERIFY2(QFileInfo(pages.filePath(QStringLiteral("04-povesti/004-story-revealed.png"))).isFile(),
                 qPrintable(output));
    }

    // make package: what cmake --install installs, under /usr, with its copyright
    // and changelog, depending on the libraries its binaries link.
    void debianPackage()
    {
        const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        QVERIFY2(!dpkgDeb.isEmpty(), "dpkg-deb is not installed");
        QTemporaryDir folder;
        QString output;
        // -B sends the package to the empty folder, so a package left in the build folder by an
        // earlier build cannot be counted below.
        QCOMPARE(run(QStringLiteral(CPACK), {QStringLiteral("--config"), TestPath("BUILD_DIR", "/CPackConfig.cmake"),
                                             QStringLiteral("-B"), folder.path()}, &output), 0);
        const QStringList debs = QDir(folder.path()).entryList({QStringLiteral("vortena_*.deb")}, QDir::Files);
        QVERIFY2(debs.size() == 1, qPrintable(output));
        const QString deb = folder.filePath(debs.first());

        QString architecture;
        QCOMPARE(run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, &architecture), 0);
        QString fields;
        // Asked for several fields, dpkg-deb prints each as a "Name: value" line; asked for one,
        // it would print the bare value and the checks below would not match.
        QCOMPARE(run(dpkgDeb, {QStringLiteral("--field"), deb, QStringLiteral("Package"), QStringLiteral("Version"),
                               QStringLiteral("Architecture"), QStringLiteral("Depends")}, &fields), 0);
        QVERIFY2(fields.contains(QLatin1String("Package: vortena\n")), qPrintable(fields));
        // The line feed makes the match exact: a version with something added after it fails.
        QVERIFY2(fields.contains(QLatin1String("Version: " VORTENA_VERSION "\n")), qPrintable(fields));
        QVERIFY2(fields.contains(QLatin1String("Architecture: ") + architecture.trimmed()), qPrintable(fields));
        // Worked out from the binaries: the player's libraries and the sound module's.
        for (const char *library : {"libqt6widgets6", "libqt6multimedia6", "libjpeg62-turbo", "libc6"})
            QVERIFY2(fields.contains(QLatin1String(library)), qPrintable(fields));

        QString listing;
        QCOMPARE(run(dpkgDeb, {QStringLiteral("--contents"), deb}, &listing), 0);
        QStringList packaged;
        for (const QString &line : listing.split(u'\n', Qt::SkipEmptyParts)) {
            // The path is the last piece of a line parted by spaces, so this relies on packaged
            // names without spaces. Folders end in a slash and are left out, since the prefix is
            // listed by files alone.
            const QString path = line.section(u' ', -1);
            if (!path.endsWith(u'/'))
                packaged.append(path);
        }
        // The lists are compared whole below, so these two must come from cmake --install as well,
        // not from the packaging step alone.
        QVERIFY(packaged.contains(QStringLiteral("./usr/share/doc/vortena/copyright")));
        QVERIFY(packaged.contains(QStringLiteral("./usr/share/doc/vortena/changelog.gz")));
        QStringList expected;
        // A file at bin/vortena under the prefix is expected as ./usr/bin/vortena. The iterator
        // promises no order, hence the sorting of both lists.
        for (QDirIterator it(m_prefix.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            expected.append(QStringLiteral("./usr/") + QDir(m_prefix.path()).relativeFilePath(it.next()));
        packaged.sort();
        expected.sort();
        QCOMPARE(packaged, expected);

        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        // Comes last on purpose of order: everything above has been checked by the time the test
        // is marked as skipped.
        if (lintian.isEmpty())
            QSKIP("lintian is not installed: the package was not linted");
        QString findings;
        // The exit code is not used; the lines decide. Errors and the two named tags fail the
        // test, other warnings pass.
        run(lintian, {deb}, &findings);
        for (const QString &line : findings.split(u'\n')) {
            QVERIFY2(!line.startsWith(QLatin1String("E:")), qPrintable(findings));
            QVERIFY2(!line.contains(QLatin1String("no-manual-page")), qPrintable(findings));
            // The modules are loaded by their path: nothing for ldconfig to do.
            QVERIFY2(!line.contains(QLatin1String("maintscript-calls-ldconfig")), qPrintable(findings));
        }
    }
};

// No window system is needed: the player runs in processes of its own, and this one makes no
// widgets.
QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
