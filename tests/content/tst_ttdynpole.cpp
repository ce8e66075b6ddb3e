// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "exceptions.h"
#include "ttdynpole.h"
#include "valuelist.h"

#include <QTest>

// Tests a record that pairs a list of field names with a list of values and looks values up by
// name. Most tests build the record through the helper below, from two semicolon-separated lines,
// and then read it with a default for whatever is not found. The remaining ones cover an empty
// field, upper-casing, the exception for a missing name and a cleared record. Every test makes its
// own record, so none depends on another.
class tst_TTDynPole : public QObject
{
    Q_OBJECT

private:
    // Names and values go through the same split, so a name finds its value by position. With
    // raise set, GetValue throws for a missing name; otherwise it gives null.
    static TTDynPole record(const QString &names, const QString &line, bool raise = false)
    {
        TTDynPole pole(raise);
        pole.Fields = {SplitText(names, ";", true), SplitText(line, ";", true)};
        return pole;
    }

private slots:
    void valueByName_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emptyAsDefault");
        QTest::addColumn<QString>("expected");

        const QString names = "OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;LABEL";
        const QString line = "Kolik je 2+2?;B;3;4;1.";
        QTest::newRow("first field") << names << line << "OTAZKA_TEXT" << false << "Kolik je 2+2?";
        QTest::newRow("last field") << names << line << "LABEL" << false << "1.";
        // Letter case counts: "otazka_text" does not answer to "OTAZKA_TEXT", and the default is
        // returned.
        QTest::newRow("names match exactly") << "otazka_text;B" << "x;y" << "OTAZKA_TEXT" << false << "-";
        QTest::newRow("missing name") << names << line << "PRIBEH_TEXT" << false << "-";
        QTest::newRow("an empty field makes every name missing") << names << "Kolik;;3;4;1." << "LABEL" << false << "-";
        // The counts must agree before any name is looked up. Here three values face two names, so
        // even A, with a value at its own position, gives the default.
        QTest::newRow("a field too many makes every name missing") << "A;B" << "1;2;3" << "A" << false << "-";
        QTest::newRow("missing cube line") << names << "" << "OTAZKA_TEXT" << false << "-";
        // The search stops at the first match, so the second A with its 2 cannot be reached by
        // name.
        QTest::newRow("a name listed twice: the first wins") << "A;A" << "1;2" << "A" << false << "1";
        // The escaped semicolon does not split, so the line has two fields, matching the two
        // names, and the backslash is gone from the value.
        QTest::newRow("escaped separator in a field") << "A;B" << "x\\;y;z" << "A" << false << "x;y";
    }

    void valueByName()
    {
        QFETCH(QString, names);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(bool, emptyAsDefault);
        QFETCH(QString, expected);
        const TTDynPole pole = record(names, line);
        QCOMPARE(pole.ValueByName(TDValue(name), QStringLiteral("-"), emptyAsDefault), expected);
    }

    void emptyField()
    {
        // The lists are set directly because a line split by the helper would not keep the empty
        // field in its place; the row with two semicolons in a row shows this.
        TTDynPole pole(false);
        pole.Fields = {QStringList{"A", "B"}, QStringList{"", "b"}};
        // A present but empty field is not a missing one: it gives its own empty text unless
        // emptyAsDefault asks for the default. The rows of valueByName all leave that flag off.
        QCOMPARE(pole.ValueByName(TDValue(QStringLiteral("A")), QStringLiteral("d"), false), QString());
        QCOMPARE(pole.ValueByName(TDValue(QStringLiteral("A")), QStringLiteral("d"), true), QStringLiteral("d"));
    }

    void upperCaseOnlyAscii_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii letter") << "b" << "B";
        QTest::newRow("accented letter stays") << QString::fromUtf8("á") << QString::fromUtf8("á");
        // Only a to z are raised: in "čb1" the b changes, while the accented letter and the digit
        // stay.
        QTest::newRow("mixed") << QString::fromUtf8("čb1") << QString::fromUtf8("čB1");
    }

    void upperCaseOnlyAscii()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const TTDynPole pole = record(QStringLiteral("ODPOVED_SPRAVNA"), value);
        QCOMPARE(pole.ValueByNameUpper(TDValue(QStringLiteral("ODPOVED_SPRAVNA")), QString(), false), expected);
    }

    void missingNameRaisesWhenAsked()
    {
        const TTDynPole pole = record(QStringLiteral("A"), QStringLiteral("1"), true);
        try {
            pole.GetValue(TDValue(QStringLiteral("X")));
            // Reached only if GetValue returned normally; QFAIL then leaves the test.
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QString::fromUtf8("Položka 'X' není v dynamickém poli."));
        }
        // The raise setting matters only for missing names; one that is present is read as usual.
        QCOMPARE(std::get<QString>(pole.GetValue(TDValue(QStringLiteral("A")))), QStringLiteral("1"));
    }

    void clearedRecordHasNoFields()
    {
        TTDynPole pole = record(QStringLiteral("A"), QStringLiteral("1"));
        // Finding the name first shows that the later -1 comes from clearing and not from a badly
        // built record.
        QCOMPARE(pole.IndexOfName(TDValue(QStringLiteral("A"))), 0);
        pole.ClearFields();
        // Clearing leaves both lists unset, which is more than leaving them empty.
        QVERIFY(!pole.Fields.Names && !pole.Fields.Values);
        QCOMPARE(pole.IndexOfName(TDValue(QStringLiteral("A"))), -1);
        // This record was made without raise, so the lookup ends in null instead of an exception.
        QVERIFY(std::holds_alternative<TDNull>(pole.GetValue(TDValue(QStringLiteral("A")))));
    }
};

QTEST_GUILESS_MAIN(tst_TTDynPole)
#include "tst_ttdynpole.moc"
