// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentfolders.h"
#include "recordingname.h"

#include <QTest>

// Tests the two steps from a topic's pattern to a sound file: FormatRecordingName puts the cube
// number into the pattern, and ResolveRecording looks for the resulting name on the disk.
class tst_RecordingName : public QObject
{
    Q_OBJECT

private slots:
    // An empty name marks a refusal, and the reason is then a fragment the message must contain.
    // Accepted rows leave the reason empty. The doubled backslash in the source is a single one in
    // the pattern.
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("name"); // empty: refused
        QTest::addColumn<QString>("reason"); // part of the reason when refused

        QTest::newRow("the default") << "PRIBEH\\%d.wav" << 12 << "PRIBEH\\12.wav" << "";
        // The width counts characters and pads with spaces: 7 in a width of 3 becomes two spaces
        // and the digit.
        QTest::newRow("a width") << "p%3d.wav" << 7 << "p  7.wav" << "";
        QTest::newRow("leading zeros") << "PRIBEH\\%03d.wav" << 7 << "PRIBEH\\007.wav" << "";
        QTest::newRow("zeros, the number wider") << "%02d.wav" << 123 << "123.wav" << "";
        QTest::newRow("a percent sign") << "100%%_%d.wav" << 1 << "100%_1.wav" << "";
        QTest::newRow("no number at all") << "zvuk.wav" << 5 << "zvuk.wav" << "";
        QTest::newRow("a precision pads with zeros") << "PRIBEH\\%.3d.wav" << 7 << "PRIBEH\\007.wav" << "";
        QTest::newRow("a precision, the number wider") << "%.2d.wav" << 123 << "123.wav" << "";
        // The precision applies first and makes 007, then the width of 5 adds two spaces in front.
        QTest::newRow("a width and a precision") << "[%5.3d].wav" << 7 << "[  007].wav" << "";
        QTest::newRow("left-justified") << "[%-3d].wav" << 7 << "[7  ].wav" << "";
        QTest::newRow("left-justified with a precision") << "[%-5.3d].wav" << 7 << "[007  ].wav" << "";
        // Zeros on the right would change the number from 7 to 700, so left-justifying pads with
        // spaces.
        QTest::newRow("left-justified wins over zeros") << "[%-03d].wav" << 7 << "[7  ].wav" << "";
        QTest::newRow("unsigned") << "PRIBEH\\%u.wav" << 12 << "PRIBEH\\12.wav" << "";
        QTest::newRow("unsigned with a precision") << "%.3u.wav" << 5 << "005.wav" << "";
        QTest::newRow("an empty precision is none") << "%.d.wav" << 5 << "5.wav" << "";
        // A precision counts digits without the sign, so -7 gets three digits. In the next row the
        // width of 4 includes the sign, which leads to the same text.
        QTest::newRow("a negative number keeps its sign before the zeros") << "%.3d" << -7 << "-007" << "";
        QTest::newRow("zeros after the sign") << "%04d" << -7 << "-007" << "";
        // A star takes the width from a further argument, but the cube number is the only one
        // there is.
        QTest::newRow("a star width is refused") << "%*d.wav" << 1 << "" << "%*";
        QTest::newRow("a star precision is refused") << "%.*d.wav" << 1 << "" << "%.*";
        QTest::newRow("an argument index is refused") << "%0:d.wav" << 1 << "" << "%0:";
        QTest::newRow("a plus flag is refused") << "%+d.wav" << 1 << "" << "%+";
        QTest::newRow("a huge precision is refused") << "%.10d.wav" << 1 << "" << "9 číslic";
        // The limit of one number holds across the two kinds, so %u after %d is refused like a
        // second %d.
        QTest::newRow("a number then an unsigned is refused") << "%d_%u.wav" << 1 << "" << "jen jedno";
        QTest::newRow("a string is refused") << "%s.wav" << 1 << "" << "%s";
        QTest::newRow("a write to memory is refused") << "%n.wav" << 1 << "" << "%n";
        QTest::newRow("a pointer is refused") << "%p.wav" << 1 << "" << "%p";
        QTest::newRow("a huge width is refused") << "%999999999d.wav" << 1 << "" << "9 číslic";
        QTest::newRow("two numbers are refused") << "%d_%d.wav" << 1 << "" << "jen jedno";
        QTest::newRow("a percent at the end is refused") << "zvuk%" << 1 << "" << "„%“";
        QTest::newRow("a length modifier is refused") << "%ld.wav" << 1 << "" << "%l";
    }

    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(int, cube);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QString error;
        const std::optional<QString> formatted = FormatRecordingName(pattern, cube, &error);
        // Checks acceptance before looking at the value, so the result is dereferenced only when
        // there is one. For a refusal the whole message is printed if the expected fragment is
        // missing.
        QCOMPARE(formatted.has_value(), !name.isEmpty());
        if (formatted)
            QCOMPARE(*formatted, name);
        else
            QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The two lists are the files to create in each folder. The expected path begins with the
    // folder in which the file should be found, with the backslash of the name turned into a
    // slash.
    void resolve_data()
    {
        QTest::addColumn<QStringList>("inCurrent"); // files made in the current folder
        QTest::addColumn<QStringList>("inContent"); // and in the content file's folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // relative to "cur/" or "content/"

        QTest::newRow("the current folder first") << QStringList{"PRIBEH/7.wav"} << QStringList{"PRIBEH/7.wav"}
                                                  << "PRIBEH\\7.wav" << "cur/PRIBEH/7.wav";
        QTest::newRow("then the content file's folder") << QStringList{} << QStringList{"PRIBEH/7.wav"}
                                                        << "PRIBEH\\7.wav" << "content/PRIBEH/7.wav";
        // The result has the spelling found on the disk, not the one asked for; on a file system
        // that tells letter cases apart no other spelling would open.
        QTest::newRow("another letter case") << QStringList{} << QStringList{"pribeh/7.WAV"} << "PRIBEH\\7.wav"
                                             << "content/pribeh/7.WAV";
        QTest::newRow("none: the name beside the quiz, where its author would put it")
            << QStringList{} << QStringList{} << "PRIBEH\\7.wav" << "content/PRIBEH/7.wav";
    }

    void resolve()
    {
        QFETCH(QStringList, inCurrent);
        QFETCH(QStringList, inContent);
        QFETCH(QString, name);
        QFETCH(QString, found);
        // The current folder is not passed on, as ResolveRecording takes only the name and the
        // content path.
        const QString resolved = ResolvedBetweenFolders(inCurrent, inContent, [&name](const QString &, const QString &content) {
            return ResolveRecording(name, content);
        });
        QCOMPARE(resolved, found);
    }
};

// Only strings and files are involved, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_RecordingName)
#include "tst_recordingname.moc"
