// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tquestionpage.h"
#include "ttbitbtn.h"
#include "textfit.h"
#include "tifohlavni.h"
#include "tstringlist.h"
#include "ttbevel.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QFontMetrics>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window on questions.dat, with a cube of a topic opened as a click would.
struct QuestionWindow : FixtureWindow {
    QuestionWindow()
        : FixtureWindow(QStringLiteral("questions.dat"))
    {
    }

    // The page is shown before it is filled, and the topic fields are set before both.
    // CurrentTopicNumber counts from one, so the first name in TopicNames gives 0 + 1 = 1. Calling
    // this again on the same window replaces the question, which several tests use to look for
    // traces of the earlier one.
    void open(const QString &topic, int cube)
    {
        form->CurrentTopicNumber = form->TopicNames->IndexOf(topic) + 1;
        form->CurrentTopic = topic;
        form->BehaviourType = QStringLiteral("OTAZKY");
        form->ShowPage(TShowPage::Question);
        form->FillQuestion(topic, cube);
    }

    // Callers use indexes 0 to 3 and dereference the result at once, so each entry in the list has
    // to be a TTLabel; the cast gives null for another type.
    TTLabel *marker(int i) const { return qobject_cast<TTLabel *>(form->Question()->MarkerLabels.at(i)); }
    TTLabel *answer(int i) const { return qobject_cast<TTLabel *>(form->Question()->AnswerLabels.at(i)); }

    // Captions of the visible markers in row order. The list loses the row index, so a gap in the
    // middle would look like a missing last row; fillQuestion() therefore also checks the answers'
    // visibility by index.
    QStringList shownMarkers() const
    {
        QStringList result;
        for (int i = 0; i < 4; ++i) {
            if (marker(i)->Visible())
                result.append(marker(i)->Caption());
        }
        return result;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data twin once per row of that
// twin. The tests build their own windows, so what one question leaves behind for the next matters
// only within a single test.
class tst_QuestionPage : public QObject
{
    Q_OBJECT

private slots:
    // The correct column is a zero-based row index, with -1 for no correct answer. The
    // secondAnswer column is the caption of answer(1), which is read even when that row is hidden.
    void fillQuestion_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("cube");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("secondAnswer");

        QTest::newRow("markers 1;2;3 with the correct 2") << "Čísla" << 1 << QStringList{"1", "2", "3"} << 1
                                                         << "Kolik je jedna a jedna?" << "dvě";
        // This row and the next fix the rule for case: a lower-case correct letter in the data
        // finds the marker B at index 1, while markers that are lower-case themselves find nothing
        // and give -1.
        QTest::newRow("correct b with the default markers is B") << "Malé písmeno" << 1
                                                                 << QStringList{"A", "B", "C", "D"} << 1 << "Otázka" << "b";
        QTest::newRow("lower-case markers are never correct") << "Malé značky" << 1 << QStringList{"a", "b", "c", "d"}
                                                              << -1 << "Otázka" << "b";
        // A stands at indexes 0 and 2, and 2 is expected, so the search may not stop at its first
        // match.
        QTest::newRow("of two equal markers the later is correct") << "Dvojí značka" << 1
                                                                   << QStringList{"A", "B", "A", "D"} << 2 << "Otázka"
                                                                   << "druhá";
        QTest::newRow("more than four markers: the first four") << "Pět značek" << 1
                                                                << QStringList{"A", "B", "C", "D"} << -1 << "Otázka" << "b";
        QTest::newRow("no markers: no rows, no correct answer") << "Bez značek" << 1 << QStringList{} << -1
                                                                << "Otázka bez odpovědí" << "";
        // Four markers with empty answers: how many rows are shown follows from the markers, not
        // from whether there is any text to put in them.
        QTest::newRow("missing data line: the number and empty texts") << "Barvy" << 3
                                                                       << QStringList{"A", "B", "C", "D"} << -1 << "" << "";
        QTest::newRow("a line with fields too few reads as empty") << "Barvy" << 2 << QStringList{"A", "B", "C", "D"}
                                                                   << -1 << "" << "";
    }

    void fillQuestion()
    {
        QFETCH(QString, topic);
        QFETCH(int, cube);
        QFETCH(QStringList, markers);
        QFETCH(int, correct);
        QFETCH(QString, question);
        QFETCH(QString, secondAnswer);

        QuestionWindow w;
        w.open(topic, cube);
        QCOMPARE(w.form->Question()->ILblOtazkaCislo->Caption(), QStringLiteral("%1.").arg(cube));
        QCOMPARE(w.shownMarkers(), markers);
        QCOMPARE(w.form->Question()->CorrectAnswerIndex, correct);
        QCOMPARE(w.form->Question()->ILblOtazkaText->Caption(), question);
        QCOMPARE(w.answer(1)->Caption(), secondAnswer);
        // All four rows are checked, so with three markers row 3 must be hidden. The colour
        // matters only for rows that are shown.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.answer(i)->Visible(), i < markers.size());
            if (i < markers.size())
                QCOMPARE(w.answer(i)->Font().Color(), TQuestionPage::AnswerColor);
        }
        QCOMPARE(w.form->IBtnOdpoved->Font().Color(), clBlack);
    }

    // A bad entry falls back to silver by itself: marker 1 is unreadable, yet marker 2 after it
    // still gets its own colour.
    void markerColours()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Barvy"), 1);
        QCOMPARE(w.marker(0)->Color(), TColor(0x0000FF));
        QCOMPARE(w.marker(1)->Color(), clSilver); // not a number
        QCOMPARE(w.marker(2)->Color(), TColor(0x00FF00)); // 0x counts as $
        QCOMPARE(w.marker(3)->Color(), clSilver); // no entry
        // The same window is reused, so the first label also has to lose the colour that the
        // earlier topic gave it.
        w.open(QStringLiteral("Malé písmeno"), 1);
        QCOMPARE(w.marker(0)->Color(), clBlack); // the default colours
    }

    void markersStandLevelWithTheirAnswers()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Čísla"), 1);
        // This topic has three markers, so the fourth row is hidden here and is left out until the
        // next topic brings it back.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.marker(i)->Top(), w.answer(i)->Top());
            QCOMPARE(w.marker(i)->Width(), w.form->Question()->IPanOtazkaCislo->ClientWidth() - 10);
        }
        // Question, line and answers stand in this order.
        QVERIFY(w.form->Question()->ILblOtazkaText->Top() < w.form->Question()->IBvlOtazkaMezera->Top());
        QVERIFY(w.form->Question()->IBvlOtazkaMezera->Top() < w.answer(0)->Top());
        QVERIFY(w.answer(0)->Top() < w.answer(1)->Top());
        QVERIFY(w.answer(1)->Top() < w.answer(2)->Top());
        // Back to four answers, the fourth goes below the third again.
        w.open(QStringLiteral("Malé písmeno"), 1);
        QVERIFY(w.answer(2)->Top() < w.answer(3)->Top());
        QCOMPARE(w.marker(3)->Top(), w.answer(3)->Top());
    }

    // Each history is opened in one window, entry after entry. Rows that were hidden or empty in
    // an earlier question are the ones that could come back in the wrong place when four are shown
    // again.
    void rowsKeepTheirOrder_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::newRow("two markers, then four") << QStringList{"Dvě značky", "Malé písmeno"};
        QTest::newRow("one marker, then four") << QStringList{"Jedna značka", "Malé písmeno"};
        QTest::newRow("no markers, then four") << QStringList{"Bez značek", "Malé písmeno"};
        QTest::newRow("three, then two, then four") << QStringList{"Čísla", "Dvě značky", "Malé písmeno"};
        QTest::newRow("answers that are empty") << QStringList{"Barvy/3"};
        QTest::newRow("two markers, then empty answers") << QStringList{"Dvě značky", "Barvy/3"};
        QTest::newRow("a two-digit number, then long texts") << QStringList{"Malé písmeno/12", "Dlouhá"};
    }

    void rowsKeepTheirOrder()
    {
        QFETCH(QStringList, history);

        QuestionWindow w;
        for (const QString &entry : history) {
            // An entry is a topic with an optional cube after a slash: "Barvy/3" opens cube 3 of
            // Barvy, and "Dlouhá" alone opens cube 1.
            const QStringList parts = entry.split(u'/');
            w.open(parts.at(0), parts.size() > 1 ? parts.at(1).toInt() : 1);

            // Each visible answer below the one before it, its marker on its line
            // and below the marker before it; none overlaps the number.
            int answerBottom = w.form->Question()->IBvlOtazkaMezera->Top() + w.form->Question()->IBvlOtazkaMezera->Height();
            // The markers share their column with the number, so the first marker is measured
            // against the number's lower edge, as the first answer is against the line's.
            int markerBottom = w.form->Question()->ILblOtazkaCislo->Top() + w.form->Question()->ILblOtazkaCislo->Height();
            for (int i = 0; i < 4; ++i) {
                // A hidden row leaves both lower edges as they were, so the next visible row is
                // compared with the last visible one.
                if (!w.answer(i)->Visible())
                    continue;
                QVERIFY2(w.answer(i)->Top() >= answerBottom, qPrintable(QStringLiteral("%1: answer %2").arg(entry).arg(i)));
                // Without this check empty answers could collapse to no height: all of them at the
                // same top would still pass the comparison above, as each would end where it
                // began.
                QVERIFY(w.answer(i)->Height() > 0);
                QCOMPARE(w.marker(i)->Top(), w.answer(i)->Top());
                const QFontMetrics markerFont(w.marker(i)->Font().ToQFont());
                // Ascent plus descent, without the leading between lines, so a marker that wrapped
                // to a second line would fail.
                QCOMPARE(w.marker(i)->Height(), markerFont.ascent() + markerFont.descent()); // one line high
                QVERIFY2(w.marker(i)->Top() >= markerBottom, qPrintable(QStringLiteral("%1: marker %2").arg(entry).arg(i)));
                answerBottom = w.answer(i)->Top() + w.answer(i)->Height();
                markerBottom = w.marker(i)->Top() + w.marker(i)->Height();
            }
        }
    }

    // Follows the one button through its two clicks: the first reveals the answer and starts the
    // blinking, the second stops the timer and opens the justification.
    void revealBlinksAndJustifies()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Čísla"), 1);
        QCOMPARE(w.form->ISTmSpravna->Interval(), 250);
        QVERIFY(!w.form->ISTmSpravna->Enabled());

        w.form->IBtnOdpoved->Click();
        QVERIFY(w.form->ISTmSpravna->Enabled());
        QCOMPARE(w.answer(0)->Font().Color(), TQuestionPage::RevealedWrongColor);
        QCOMPARE(w.answer(2)->Font().Color(), TQuestionPage::RevealedWrongColor);
        // The first blink colour is set by the click itself, before any tick has come.
        QCOMPARE(w.answer(1)->Font().Color(), TQuestionPage::BlinkYellow);

        // The timer really ticks: the correct answer and the "?" turn orange.
        QTRY_COMPARE_WITH_TIMEOUT(w.answer(1)->Font().Color(), TQuestionPage::BlinkOrange, 1000);
        QCOMPARE(w.form->IBtnOdpoved->Font().Color(), TQuestionPage::BlinkOrange);
        // With the timer off, the two direct calls below are the only ticks. The present colour is
        // read rather than assumed: one call must change it and a second must bring it back, so
        // the blink has just two states. The handler gets no sender and may not rely on one.
        w.form->ISTmSpravna->SetEnabled(false);
        const TColor now = w.answer(1)->Font().Color();
        w.form->ISTmSpravnaTimer(nullptr);
        QVERIFY(w.answer(1)->Font().Color() != now);
        w.form->ISTmSpravnaTimer(nullptr);
        QCOMPARE(w.answer(1)->Font().Color(), now);
        QCOMPARE(w.form->IBtnOdpoved->Font().Color(), now);
        // Switched on again so that the check after the next click proves that opening the
        // justification stops the timer.
        w.form->ISTmSpravna->SetEnabled(true);

        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        QVERIFY(!w.form->ISTmSpravna->Enabled());
        QCOMPARE(w.form->ILblOtazkaZduvodneni->Caption(), QStringLiteral("Jedna a jedna jsou dvě."));

        // Going back returns to the revealed state, not to a fresh question: the blinking resumes
        // and the wrong answers keep their colour.
        w.form->IBtnZpet->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(w.form->ISTmSpravna->Enabled());
        QCOMPARE(w.answer(0)->Font().Color(), TQuestionPage::RevealedWrongColor);

        // A new question starts over: yellow answers, a black "?".
        w.form->IBtnZpet->Click();
        w.open(QStringLiteral("Čísla"), 1);
        QCOMPARE(w.answer(0)->Font().Color(), TQuestionPage::AnswerColor);
        QVERIFY(!w.form->ISTmSpravna->Enabled());
    }

    // With CorrectAnswerIndex at -1 there is no answer label to colour, so both the click and the
    // tick have to cope without one. The timer still runs, but the "?" stays black instead of
    // taking the blink colours.
    void revealWithoutACorrectAnswer()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Bez značek"), 1);
        w.form->IBtnOdpoved->Click(); // greys nothing visible, blinks nothing, and still works
        QVERIFY(w.form->ISTmSpravna->Enabled());
        w.form->ISTmSpravnaTimer(nullptr);
        QCOMPARE(w.form->IBtnOdpoved->Font().Color(), clBlack);
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
    }

    // The starting point for the fitting tests: 26 points for question and number, 24 for answers
    // and markers, untouched when nothing has to shrink.
    void aTextThatFitsKeepsItsSizes()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Čísla"), 1);
        QCOMPARE(w.form->Question()->ILblOtazkaText->Font().Size(), 26);
        QCOMPARE(w.form->Question()->ILblOtazkaCislo->Font().Size(), 26);
        QCOMPARE(w.answer(0)->Font().Size(), 24);
        QCOMPARE(w.marker(0)->Font().Size(), 24);
    }

    void longTextsShrinkTogether()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Dlouhá"), 1);
        // This topic starts at 40 points for the question and 36 for the answers, and all labels
        // lose the same number of points. If the question ended at 35, shrunk would be 5 and the
        // answers would have to stand at 31.
        const int shrunk = 40 - w.form->Question()->ILblOtazkaText->Font().Size();
        QVERIFY(shrunk > 0);
        QCOMPARE(w.form->Question()->ILblOtazkaCislo->Font().Size(), 40 - shrunk);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.answer(i)->Font().Size(), 36 - shrunk);
            QCOMPARE(w.marker(i)->Font().Size(), 36 - shrunk);
        }
        // The line between question and answers takes up height as well, so it belongs in the sum
        // although it has no text to shrink.
        const QList<TControl *> column{w.form->Question()->ILblOtazkaText, w.form->Question()->IBvlOtazkaMezera, w.answer(0), w.answer(1),
                                       w.answer(2), w.answer(3)};
        const int available = w.form->Question()->IPanOtazkaTexty->ClientHeight() - 2 * w.form->Question()->IPanOtazkaTexty->BorderWidth();
        // The height is pinned as a number, so a change to the window or the panel shows up here
        // and not as an unexplained font size further on.
        QCOMPARE(available, 485);
        QVERIFY(SumTextHeights(column) <= available);
        // One point larger it did not fit: the loop stopped at the first size that does.
        const QList<TTLabel *> labels{w.form->Question()->ILblOtazkaText, w.answer(0), w.answer(1), w.answer(2), w.answer(3)};
        for (TTLabel *label : labels)
            label->Font().SetSize(label->Font().Size() + 1);
        QVERIFY(SumTextHeights(column) > available);
    }

    // One point is the floor for the answers, and reaching it must not end the fitting: the
    // question has to go on shrinking alone until the column fits.
    void aLargeQuestionShrinksPastTinyAnswers()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Velká otázka"), 1);
        QCOMPARE(w.answer(0)->Font().Size(), 1);
        QVERIFY(w.form->Question()->ILblOtazkaText->Font().Size() < 78);
        const QList<TControl *> column{w.form->Question()->ILblOtazkaText, w.form->Question()->IBvlOtazkaMezera, w.answer(0), w.answer(1),
                                       w.answer(2), w.answer(3)};
        QVERIFY(SumTextHeights(column) <= w.form->Question()->IPanOtazkaTexty->ClientHeight() - 2 * w.form->Question()->IPanOtazkaTexty->BorderWidth());
    }

    void theNumberIsNeverClipped_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("cube");
        QTest::newRow("size 60 opened first") << "Velké číslo" << 1;
        QTest::newRow("a two-digit number at the usual size") << "Malé písmeno" << 12;
    }

    // Checks both directions: the label is at least one line high, and the whole caption, for
    // example "12." with its full stop, is no wider than the label.
    void theNumberIsNeverClipped()
    {
        QFETCH(QString, topic);
        QFETCH(int, cube);
        QuestionWindow w;
        w.open(topic, cube);
        TTLabel *number = w.form->Question()->ILblOtazkaCislo;
        const QFontMetrics metrics(number->Font().ToQFont());
        QVERIFY(number->Height() >= metrics.ascent() + metrics.descent());
        QVERIFY(metrics.horizontalAdvance(number->Caption()) <= number->ClientWidth());
    }

    void numberAndMarkersFitTheirColumnAlone_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("cube");

        for (const char *topic : {"Cube numbers", "Yes or no", "True or false"}) {
            // The cubes sit on either side of each change in the number of digits, so the captions
            // run from "1." and "9." over "10." and "99." to "100.", the widest. Three topics with
            // five cubes make 15 rows.
            for (int cube : {1, 9, 10, 99, 100})
                QTest::addRow("%s, cube %d", topic, cube) << QString::fromLatin1(topic) << cube;
        }
    }

    void numberAndMarkersFitTheirColumnAlone()
    {
        QFETCH(QString, topic);
        QFETCH(int, cube);

        // The texts are short enough to fit at the topic's sizes whatever the
        // number and the markers are; those alone give way to the narrow column.
        QuestionWindow w;
        w.open(topic, cube);
        QCOMPARE(w.form->Question()->ILblOtazkaText->Font().Size(), 26);
        for (int i = 0; i < 4; ++i) {
            if (w.answer(i)->Visible())
                QCOMPARE(w.answer(i)->Font().Size(), 24);
        }

        TTLabel *number = w.form->Question()->ILblOtazkaCislo;
        const QFontMetrics numberFont(number->Font().ToQFont());
        QVERIFY2(numberFont.horizontalAdvance(number->Caption()) <= number->ClientWidth(),
                 qPrintable(QStringLiteral("number %1 at %2 pt").arg(number->Caption()).arg(number->Font().Size())));
        QVERIFY(number->Height() >= numberFont.ascent() + numberFont.descent());
        // Shrunk only as far as it had to: one point larger it would not fit.
        if (number->Font().Size() < 26) {
            number->Font().SetSize(number->Font().Size() + 1);
            QVERIFY(QFontMetrics(number->Font().ToQFont()).horizontalAdvance(number->Caption()) > number->ClientWidth());
        }

        // -1 stands for no marker seen yet, so the first visible marker sets the size and the
        // others are compared with it.
        int markerSize = -1;
        for (int i = 0; i < 4; ++i) {
            TTLabel *m = w.marker(i);
            if (!m->Visible())
                continue;
            QVERIFY(markerSize < 0 || m->Font().Size() == markerSize); // the markers keep one size
            markerSize = m->Font().Size();
            const QFontMetrics markerFont(m->Font().ToQFont());
            QVERIFY2(markerFont.horizontalAdvance(m->Caption()) <= m->ClientWidth(),
                     qPrintable(QStringLiteral("marker %1 at %2 pt").arg(m->Caption()).arg(markerSize)));
            QVERIFY(m->Left() >= 0 && m->Left() + m->Width() <= w.form->Question()->IPanOtazkaCislo->ClientWidth());
        }
        // Fails if no marker was visible, in which case the loop would have checked nothing.
        QVERIFY(markerSize > 0);
    }

    void aDarkDesktopChangesNothing()
    {
        // Builds a new window for each picture, so the second one is created entirely under the
        // dark palette.
        auto questionPicture = [] {
            QuestionWindow w;
            w.open(QStringLiteral("Čísla"), 1);
            return w.form->grab().toImage();
        };
        const QImage light = questionPicture();

        const QPalette before = QApplication::palette();
        QPalette dark;
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            dark.setColor(role, QColor(35, 35, 40));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            dark.setColor(role, QColor(235, 235, 235));
        // Qt shades bevels and frames with these roles, so a panel edge that took its colours from
        // the desktop would show in the picture.
        dark.setColor(QPalette::Light, QColor(80, 80, 80));
        dark.setColor(QPalette::Midlight, QColor(60, 60, 60));
        dark.setColor(QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(QPalette::Shadow, QColor(0, 0, 0));
        QApplication::setPalette(dark);
        const QImage underDark = questionPicture();
        // The palette belongs to the whole application. It is put back before the comparisons
        // because a failing check returns at once and would leave the dark colours to the tests
        // that follow.
        QApplication::setPalette(before);

        QCOMPARE(underDark.size(), light.size());
        QVERIFY(underDark == light);
    }

    // Wrapping breaks lines between words, so a text can fit in height while one long word is
    // still too wide. The size must therefore also come down until that word fits the label.
    void aJustificationWordIsNeverCut()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Velké zdůvodnění"), 1);
        w.form->IBtnOdpoved->Click();
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Justification);
        TTLabel *label = w.form->ILblOtazkaZduvodneni;
        const QFontMetrics metrics(label->Font().ToQFont());
        QVERIFY(label->Font().Size() < 200);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("zdůvodnění")) <= label->ClientWidth());
    }

    // Each refit has to start from the topic's own size and not from the one already shrunk, or
    // the text could not grow in the larger window. Back at the first size, the result must be
    // exactly the same as before.
    void resizingRefits()
    {
        QuestionWindow w;
        w.open(QStringLiteral("Dlouhá"), 1);
        const int designed = w.form->Question()->ILblOtazkaText->Font().Size();
        w.form->SetClientSize(1920, 1080);
        QVERIFY(w.form->Question()->ILblOtazkaText->Font().Size() > designed);
        w.form->SetClientSize(1016, 741);
        QCOMPARE(w.form->Question()->ILblOtazkaText->Font().Size(), designed);
    }

    // The expected sizes are exact, except that -1 asks only for a size within the allowed range.
    void absurdFontSizes_data()
    {
        QTest::addColumn<QByteArray>("sizes");
        QTest::addColumn<int>("questionSize");
        QTest::addColumn<int>("answerSize");

        // "Ahoj" and empty answers fit at any size up to the default ones.
        QTest::newRow("a size of 0 is no setting") << QByteArray("OTAZKA_VELIKOST=0\r\nODPOVEDI_VELIKOST=0") << 26 << 24;
        QTest::newRow("a negative size is no setting") << QByteArray("ODPOVEDI_VELIKOST=-40") << 26 << 24;
        QTest::newRow("1 point stays 1 point") << QByteArray("OTAZKA_VELIKOST=1\r\nODPOVEDI_VELIKOST=1") << 1 << 1;
        QTest::newRow("a huge size is kept to the largest, then fitted") << QByteArray("OTAZKA_VELIKOST=100000") << -1
                                                                         << -1;
    }

    void absurdFontSizes()
    {
        QFETCH(QByteArray, sizes);
        QFETCH(int, questionSize);
        QFETCH(int, answerSize);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sizes go into the topic's own section. OTAZKA_TEXT is the only field declared, so
        // the line for cube 1 holds just the question and the answers stay empty.
        file.write("[T]\r\nPOLE_DATA=OTAZKA_TEXT\r\n" + sizes + "\r\n[2:DATA]\r\n1=Ahoj\r\n");
        // Closing writes the buffered text to disk, which has to happen before the form is created
        // from this path.
        file.close();
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
        form->CurrentTopic = QStringLiteral("T");
        form->ShowPage(TShowPage::Question);
        form->FillQuestion(QStringLiteral("T"), 1);
        const int question = form->Question()->ILblOtazkaText->Font().Size();
        const int answer = qobject_cast<TTLabel *>(form->Question()->AnswerLabels.at(0))->Font().Size();
        if (questionSize > 0) {
            QCOMPARE(question, questionSize);
            QCOMPARE(answer, answerSize);
        } else {
            // Here the result depends on the fitting, so only the bounds are checked: 100000 is
            // first cut to LargestFontSize and may then shrink further, but not below 1.
            QVERIFY(question <= TTIFoHlavni::LargestFontSize);
            QVERIFY(question >= 1);
        }
        form->Free();
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output has
// to be included after it, as is done below.
QTEST_MAIN(tst_QuestionPage)
#include "tst_questionpage.moc"
