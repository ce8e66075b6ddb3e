// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "answersettings.h"

#include <QTest>

// Checks how written settings and game facts turn into answer settings. Slots come in pairs: Qt
// Test runs the one ending in _data first, then runs its partner once for each row, where QFETCH
// takes the cells by column name and type. The std::optional types are declared to the meta-type
// system so that they can be cells. An empty optional means the text was not accepted, which is
// kept apart from a valid false.
Q_DECLARE_METATYPE(std::optional<TAnswerMode>)
Q_DECLARE_METATYPE(std::optional<bool>)

class tst_AnswerSettings : public QObject
{
    Q_OBJECT

private slots:
    void answerMode_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<std::optional<TAnswerMode>>("mode");
        QTest::newRow("everyone") << "vsichni" << std::optional(TAnswerMode::Everyone);
        QTest::newRow("everyone with diacritics and capitals") << QString::fromUtf8(" Všichni ") << std::optional(TAnswerMode::Everyone);
        QTest::newRow("the buzzer") << "bzucak" << std::optional(TAnswerMode::Buzzer);
        QTest::newRow("the buzzer with diacritics") << QString::fromUtf8("BZUČÁK") << std::optional(TAnswerMode::Buzzer);
        QTest::newRow("empty") << "" << std::optional<TAnswerMode>();
        // The whole word has to match: a known word with something after it gives no mode.
        QTest::newRow("a word it does not know") << "vsichni2" << std::optional<TAnswerMode>();
        // A digit is not taken as the enum's underlying value.
        QTest::newRow("a number") << "1" << std::optional<TAnswerMode>();
    }
    void answerMode()
    {
        QFETCH(QString, written);
        QFETCH(std::optional<TAnswerMode>, mode);
        QCOMPARE(AnswerModeSetting(written), mode);
    }

    void finalSetting_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<std::optional<bool>>("final");
        QTest::newRow("one") << " 1 " << std::optional(true);
        QTest::newRow("zero") << "0" << std::optional(false);
        QTest::newRow("a word") << "ano" << std::optional<bool>();
        // The text is not read as a number where anything but zero is true: 2 gives an empty
        // optional.
        QTest::newRow("two") << "2" << std::optional<bool>();
        QTest::newRow("empty") << "" << std::optional<bool>();
    }
    void finalSetting()
    {
        QFETCH(QString, written);
        QFETCH(std::optional<bool>, final);
        QCOMPARE(FinalSetting(written), final);
    }

    void playsAsFinal_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("teams");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("cubes");
        QTest::addColumn<bool>("plays");
        QTest::newRow("a question of teams with one cube") << true << true << "OTAZKY" << 1 << true;
        QTest::newRow("a theme, written in small letters") << true << true << "tema" << 1 << true;
        // Each row from here on changes one input of the first row, so a failure points to the
        // condition that broke.
        QTest::newRow("not marked") << false << true << "OTAZKY" << 1 << false;
        QTest::newRow("without teams") << true << false << "OTAZKY" << 1 << false;
        QTest::newRow("a story") << true << true << "PRIBEH" << 1 << false;
        QTest::newRow("two cubes") << true << true << "OTAZKY" << 2 << false;
        // Together with the row above, this pins the count to exactly one: both 0 and 2 are
        // refused.
        QTest::newRow("no cube") << true << true << "OTAZKY" << 0 << false;
    }
    void playsAsFinal()
    {
        QFETCH(bool, final);
        QFETCH(bool, teams);
        QFETCH(QString, behaviour);
        QFETCH(int, cubes);
        QFETCH(bool, plays);
        QCOMPARE(PlaysAsFinal(final, teams, behaviour, cubes), plays);
    }
};

QTEST_APPLESS_MAIN(tst_AnswerSettings)
#include "tst_answersettings.moc"
