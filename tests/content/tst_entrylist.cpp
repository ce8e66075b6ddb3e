// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "entrylist.h"
#include "exceptions.h"

#include <QTest>

// Checks how one variant value is read as text, as a flag and as an integer, strictly or with a
// default. Each row of readings_data gives a value and what five readings make of it; readings
// then expects either the result or an EConvertError from the strict ones, while the ones with a
// default must not throw. The last test ties this to entries: an index outside the entry yields
// null, which a reading with a default turns into that default. The metatype declaration lets the
// variant travel through QTest's data columns and has to come before them.
Q_DECLARE_METATYPE(TDValue)

namespace {

// Null and Empty are not alike: Empty reads as "", false and 0, while Null is refused by every
// strict reading.
const TDValue Null = TDNull{};
const TDValue Empty = TDEmpty{};
const TDValue List = QStringList{"a", "b"};

} // namespace

// -1 in an expected column: the reading refuses the value.
class tst_EntryList : public QObject
{
    Q_OBJECT

private slots:
    void readings_data()
    {
        QTest::addColumn<TDValue>("value");
        QTest::addColumn<QString>("text");   // strict text, or "<refused>"
        QTest::addColumn<int>("flag");       // strict flag 0/1, or -1
        QTest::addColumn<qint64>("integer"); // strict integer, or -999
        QTest::addColumn<QString>("textOr"); // with the default "D"
        QTest::addColumn<bool>("flagOr");    // with the default true

        // The marks for a refusal share their columns with real results, so no row can expect
        // "<refused>" as text or -999 as an integer.
        const QString refused = QStringLiteral("<refused>");
        // The flag is refused for this text, so the true in the last column is the default, not
        // something read from the value.
        QTest::newRow("a caption") << TDValue(QStringLiteral("&OK")) << "&OK" << -1 << qint64(-999) << "&OK" << true;
        // Spaces stay in the text but do not hinder the number: " 2 " is the integer 2, and as a
        // flag it is true, being nonzero.
        QTest::newRow("a number as text") << TDValue(QStringLiteral(" 2 ")) << " 2 " << 1 << qint64(2) << " 2 " << true;
        QTest::newRow("zero as text") << TDValue(QStringLiteral("0")) << "0" << 0 << qint64(0) << "0" << false;
        // The word serves as a flag but not as an integer, unlike the boolean false below, which
        // reads as 0.
        QTest::newRow("false as text") << TDValue(QStringLiteral("False")) << "False" << 0 << qint64(-999) << "False"
                                       << false;
        QTest::newRow("true") << TDValue(true) << "True" << 1 << qint64(1) << "True" << true;
        QTest::newRow("false") << TDValue(false) << "False" << 0 << qint64(0) << "False" << false;
        QTest::newRow("an integer") << TDValue(qint64(7)) << "7" << 1 << qint64(7) << "7" << true;
        // A double without a fraction is written without a decimal point and passes as an integer;
        // 2.5 is refused rather than rounded, yet still counts as true.
        QTest::newRow("a whole double") << TDValue(2.0) << "2" << 1 << qint64(2) << "2" << true;
        QTest::newRow("a fraction is no integer") << TDValue(2.5) << "2.5" << 1 << qint64(-999) << "2.5" << true;
        QTest::newRow("empty") << Empty << "" << 0 << qint64(0) << "" << false;
        QTest::newRow("null") << Null << refused << -1 << qint64(-999) << "D" << true;
        QTest::newRow("a list") << List << refused << -1 << qint64(-999) << "D" << true;
    }

    void readings()
    {
        QFETCH(TDValue, value);
        QFETCH(QString, text);
        QFETCH(int, flag);
        QFETCH(qint64, integer);
        QFETCH(QString, textOr);
        QFETCH(bool, flagOr);

        if (text == QLatin1String("<refused>"))
            QVERIFY_THROWS_EXCEPTION(EConvertError, ReadTextStrict(value));
        else
            QCOMPARE(ReadTextStrict(value), text);
        if (flag < 0)
            QVERIFY_THROWS_EXCEPTION(EConvertError, ReadFlagStrict(value));
        else
            QCOMPARE(ReadFlagStrict(value), flag == 1);
        if (integer == -999)
            QVERIFY_THROWS_EXCEPTION(EConvertError, ReadIntegerStrict(value));
        else
            QCOMPARE(ReadIntegerStrict(value), integer);
        QCOMPARE(ReadTextOr(value, QStringLiteral("D")), textOr);
        QCOMPARE(ReadFlagOr(value, true), flagOr);
    }

    void entryValuePastTheEnd()
    {
        // Three values, so the valid indexes are 0 to 2; 3 is just past the end and -1 just before
        // the start.
        const TDEntry entry{QStringLiteral("&OK"), false, qint64(1)};
        QCOMPARE(ReadTextStrict(EntryValue(entry, 0)), QStringLiteral("&OK"));
        QVERIFY(std::holds_alternative<TDNull>(EntryValue(entry, 3)));
        QVERIFY(std::holds_alternative<TDNull>(EntryValue(entry, -1)));
        // The value at index 1 is false, so getting true shows that the default was used and no
        // neighbour was read.
        QCOMPARE(ReadFlagOr(EntryValue(entry, 3), true), true);
    }
};

QTEST_GUILESS_MAIN(tst_EntryList)
#include "tst_entrylist.moc"
