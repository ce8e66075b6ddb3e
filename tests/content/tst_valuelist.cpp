// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "valuelist.h"

#include <QTest>

// Table-driven tests for the free functions that split, look up, join, compare and convert text
// values. A test whose name has a twin ending in _data runs once for each row the twin adds, and
// reads the row back by column name with QFETCH. The metatype declarations come first because
// ValueList and TDValue travel through those rows as QVariant contents. The rows are the
// specification: they set a null list against a list of empty items, exact text against text in
// another case, and a plain conversion against its fallback.
Q_DECLARE_METATYPE(ValueList)
Q_DECLARE_METATYPE(TDValue)

namespace {

// Relies on the implicit conversion from QStringList. list({}) therefore starts from an empty
// QStringList, while the rows called null use a default-constructed ValueList().
ValueList list(const QStringList &items)
{
    return items;
}

} // namespace

class tst_ValueList : public QObject
{
    Q_OBJECT

private slots:
    // Values are streamed in the order of the addColumn calls, so a new column has to be added to
    // every row at the same place.
    void splitTextEx_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("keepEmpty");
        QTest::addColumn<bool>("joinRest");
        QTest::addColumn<bool>("unescape");
        QTest::addColumn<ValueList>("expected");

        QTest::newRow("three items") << "a;b;c" << ";" << 0 << false << false << true << list({"a", "b", "c"});
        QTest::newRow("empty field dropped") << "a;;b" << ";" << 0 << false << false << true << list({"a", "b"});
        QTest::newRow("empty field kept") << "a;;b" << ";" << 0 << true << false << true << list({"a", "", "b"});
        QTest::newRow("trailing separator dropped") << "a;b;" << ";" << 0 << false << false << true << list({"a", "b"});
        QTest::newRow("trailing separator kept") << "a;b;" << ";" << 0 << true << false << true << list({"a", "b", ""});
        // With keepEmpty off, a text that leaves no items gives the null list. The next row turns
        // keepEmpty on and gets one empty item from the same text.
        QTest::newRow("empty text is null") << "" << ";" << 0 << false << false << true << ValueList();
        QTest::newRow("empty text kept is one empty item") << "" << ";" << 0 << true << false << true << list({""});
        QTest::newRow("only separators is null") << ";;;" << ";" << 0 << false << false << true << ValueList();
        // A count of 2 limits the slots: with joinRest the second takes "b;c" whole, separator
        // included, and in the next row, without it, "c" is lost.
        QTest::newRow("join the rest into the last slot") << "a;b;c" << ";" << 2 << false << true << true << list({"a", "b;c"});
        QTest::newRow("fixed count drops the rest") << "a;b;c" << ";" << 2 << false << false << true << list({"a", "b"});
        // Padding fills up to the count even though keepEmpty is off: one item and a count of 3
        // give two empty slots.
        QTest::newRow("fixed count pads with empty slots") << "a" << ";" << 3 << false << false << true << list({"a", "", ""});
        QTest::newRow("escaped separator unescaped") << "Znak \\; pole;A" << ";" << 0 << false << false << true
                                                     << list({"Znak ; pole", "A"});
        QTest::newRow("escaped separator kept escaped") << "Znak \\; pole;A" << ";" << 0 << false << false << false
                                                        << list({"Znak \\; pole", "A"});
        // The text is a, backslash, semicolon. The escaped semicolon belongs to the item, so
        // nothing is split and there is no trailing field.
        QTest::newRow("escaped separator at the end") << "a\\;" << ";" << 0 << false << false << true << list({"a;"});
        // In the C++ literal four backslashes are two in the text. A backslash does not escape a
        // backslash here: the second one still protects the semicolon, and one is left in the
        // single item.
        QTest::newRow("two backslashes still escape") << "a\\\\;b" << ";" << 0 << false << false << true << list({"a\\;b"});
        QTest::newRow("separator first") << ";a" << ";" << 0 << true << false << true << list({"", "a"});
        QTest::newRow("longer separator") << "a, b, c" << ", " << 0 << false << false << true << list({"a", "b", "c"});
    }

    void splitTextEx()
    {
        // QFETCH looks a column up by this variable's name and type, and both must agree with
        // addColumn.
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(int, count);
        QFETCH(bool, keepEmpty);
        QFETCH(bool, joinRest);
        QFETCH(bool, unescape);
        QFETCH(ValueList, expected);
        QCOMPARE(SplitTextEx(text, separator, count, keepEmpty, joinRest, unescape), expected);
    }

    void workedExampleLine()
    {
        // Five semicolons but only five items, because the escaped one stays inside the first. The
        // text goes through fromUtf8 for its Czech letters.
        const ValueList items = SplitText(QString::fromUtf8("Znak \\; odděluje pole;A;ano;ne;2."), ";", true);
        QCOMPARE(items, list({QString::fromUtf8("Znak ; odděluje pole"), "A", "ano", "ne", "2."}));
    }

    void fieldOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");

        // Positions count from zero and include empty fields: if the empty one were skipped, "c"
        // would be at 1 instead of 2.
        QTest::newRow("empty fields count") << "a;;c" << 2 << "c";
        QTest::newRow("last field") << "a;;c" << -1 << "c";
        // The text ends in a separator, so the last field is the empty one after it and not "b".
        QTest::newRow("empty last field counts") << "a;b;" << -1 << "";
        QTest::newRow("empty text") << "" << 0 << "";
        QTest::newRow("beyond the last") << "a;b" << 2 << "";
        // Only -1 counts from the end; -2 does not mean "a" but gives empty text, like a position
        // past the last field.
        QTest::newRow("other negative position") << "a;b" << -2 << "";
        QTest::newRow("unescaped") << "x\\;y;z" << 0 << "x;y";
    }

    void fieldOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        QCOMPARE(FieldOfText(text, ";", position), expected);
    }

    void indexOfValue_data()
    {
        QTest::addColumn<ValueList>("values");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");

        QTest::newRow("case does not matter") << list({"OTAZKA_TEXT", "LABEL"}) << "label" << 1;
        // Ó and ó lie outside ASCII, so folding only A to Z would miss this match.
        QTest::newRow("Czech letters in other case") << list({QString::fromUtf8("KÓD")}) << QString::fromUtf8("Kód") << 0;
        QTest::newRow("first equal wins") << list({"a", "A"}) << "a" << 0;
        QTest::newRow("not there") << list({"a"}) << "b" << -1;
        QTest::newRow("null") << ValueList() << "a" << -1;
    }

    void indexOfValue()
    {
        QFETCH(ValueList, values);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(IndexOfValue(values, text), expected);
        // The same list wrapped as one TDValue must give the same index, for the null list too.
        QCOMPARE(IndexOfValue(ListValue(values), text), expected);
    }

    // A single value acts as a list of one: a match is index 0. The number 5 is found by its text,
    // but a null value is not found even by a null string.
    void indexOfSingleValue()
    {
        QCOMPARE(IndexOfValue(TDValue(QStringLiteral("Ab")), QStringLiteral("aB")), 0);
        QCOMPARE(IndexOfValue(TDValue(qint64(5)), QStringLiteral("5")), 0);
        QCOMPARE(IndexOfValue(TDValue(TDNull{}), QString()), -1);
    }

    void joinValues_data()
    {
        QTest::addColumn<ValueList>("values");
        QTest::addColumn<QString>("expected");

        // The opening and closing marks go once around the joined text, not around each item, and
        // are left out when there is nothing to join.
        QTest::newRow("items") << list({"a", "b"}) << "<a;b>";
        QTest::newRow("one item") << list({"a"}) << "<a>";
        QTest::newRow("no items") << list({}) << "";
        QTest::newRow("null") << ValueList() << "";
    }

    void joinValues()
    {
        QFETCH(ValueList, values);
        QFETCH(QString, expected);
        QCOMPARE(JoinValues(values, ";", "<", ">"), expected);
    }

    // The two flags differ on purpose: ValuesEqual overlooks case, SameValueText does not.
    void singleValues_data()
    {
        QTest::addColumn<TDValue>("a");
        QTest::addColumn<TDValue>("b");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("sameText");

        const TDValue null = TDNull{};
        const TDValue empty = TDEmpty{};
        auto text = [](const char *s) { return TDValue(QString::fromUtf8(s)); };
        QTest::newRow("texts differing in case") << text("OTAZKA_TEXT") << text("otazka_text") << true << false;
        QTest::newRow("equal texts") << text("a") << text("a") << true << true;
        QTest::newRow("two nulls") << null << null << true << true;
        // Null is not the same as an empty text, whereas TDEmpty in the next row is, by both
        // comparisons.
        QTest::newRow("null and an empty text") << null << text("") << false << false;
        QTest::newRow("empty and an empty text") << empty << text("") << true << true;
        QTest::newRow("integer and real") << TDValue(qint64(2)) << TDValue(2.0) << true << true;
        QTest::newRow("number and its text") << TDValue(qint64(2)) << text("2") << true << true;
        QTest::newRow("booleans by their text") << TDValue(true) << text("TRUE") << true << false;
        // A list never equals by value, even its own copy, yet its text is the same. It still does
        // not match a plain text that looks like its items joined.
        QTest::newRow("lists are never equal by value") << TDValue(QStringList{"a"}) << TDValue(QStringList{"a"}) << false
                                                        << true;
        QTest::newRow("a list and its joined text") << TDValue(QStringList{"a", "b"}) << text("a;b") << false << false;
    }

    void singleValues()
    {
        QFETCH(TDValue, a);
        QFETCH(TDValue, b);
        QFETCH(bool, equal);
        QFETCH(bool, sameText);
        // Compared in both orders, so the result may not depend on which side holds the number,
        // the text or the list.
        QCOMPARE(ValuesEqual(a, b), equal);
        QCOMPARE(ValuesEqual(b, a), equal);
        QCOMPARE(SameValueText(a, b), sameText);
        QCOMPARE(SameValueText(b, a), sameText);
    }

    void conversions_data()
    {
        QTest::addColumn<TDValue>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boolean");

        QTest::newRow("text") << TDValue(QStringLiteral("abc")) << "abc" << true;
        QTest::newRow("empty") << TDValue(TDEmpty{}) << "" << false;
        // Null and list values have no single text or truth, so the caller's fallbacks come back:
        // "default" and true.
        QTest::newRow("null gives the defaults") << TDValue(TDNull{}) << "default" << true;
        QTest::newRow("list gives the defaults") << TDValue(QStringList{"a"}) << "default" << true;
        QTest::newRow("zero") << TDValue(qint64(0)) << "0" << false;
        QTest::newRow("negative") << TDValue(qint64(-12)) << "-12" << true;
        QTest::newRow("boolean") << TDValue(false) << "False" << false;
        // Truth is read from what a text says: "0" and "False" are false although neither is
        // empty.
        QTest::newRow("text of a number") << TDValue(QStringLiteral("0")) << "0" << false;
        QTest::newRow("text false") << TDValue(QStringLiteral("False")) << "False" << false;
    }

    void conversions()
    {
        QFETCH(TDValue, value);
        QFETCH(QString, text);
        QFETCH(bool, boolean);
        QCOMPARE(ValueToText(value, QStringLiteral("default")), text);
        // The fallback is true, so a row expecting false can only pass if the value itself was
        // converted.
        QCOMPARE(ValueToBool(value, true), boolean);
        QCOMPARE(BoolToInt(true), 1);
        QCOMPARE(BoolToInt(false), 0);
    }
};

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_ValueList)
#include "tst_valuelist.moc"
