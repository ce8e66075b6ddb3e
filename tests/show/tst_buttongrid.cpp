// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buttongrid.h"
#include "tcolorbutton.h"
#include "tstringlist.h"
#include "ttpanel.h"

#include <QPointer>
#include <QTest>

// Builds grids of numbered buttons on a 700 by 550 panel and compares them with rectangles worked
// out by hand, with freshly built grids, or with limits that hold for absurd input. Grid supplies
// the panel and the list that BuildButtonGrid and RebuildButtonGrid fill, and finds a button by
// the number in its Tag. Placed is one expected button: its number, its name and its place on the
// panel. The gap from TopicGridGap is tested by building a grid with it and measuring the buttons
// that come out.
struct Placed {
    int number;
    QString name;
    QRect bounds;
};
// Test columns are stored by metatype, and workedExamples has a column of these lists.
Q_DECLARE_METATYPE(Placed)
Q_DECLARE_METATYPE(QList<Placed>)

namespace {

// The factory handed to the builder. Its parent is the panel the buttons go on, and the builder
// does the naming, placing and colouring.
TControl *colourButton(TWinControl *parent)
{
    return new TColorButton(parent);
}

struct Grid {
    TWinControl parent{nullptr};
    TTPanel *panel = new TTPanel(&parent);
    TControlList list;

    Grid()
    {
        // Without a bevel the panel's whole 700 by 550 is there for the grid, the size the
        // expected rectangles are worked out from.
        panel->SetBevelOuter(bvNone);
        panel->SetBounds(0, 0, 700, 550);
    }

    // Searches by number and not by index, as the numbers are what the tables name. Gives null
    // when the grid has no such button, so a caller must check before using it where that can
    // happen.
    TButton *button(int number) const
    {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Item(i)->Tag() == number)
                return qobject_cast<TButton *>(list.Item(i));
        }
        return nullptr;
    }
};

} // namespace

class tst_ButtonGrid : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<bool>("pyramid");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("verticalGap");
        QTest::addColumn<int>("horizontalGap");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<Placed>>("placed");

        // Four gaps of 75 leave 250 of the 550 pixels, 83 for each of three rows; two gaps of 50
        // leave a width of 600. Each top is 83 + 75 = 158 below the last: 75, 233, 391.
        QTest::newRow("topic grid of three") << false << 1 << 75 << 50 << 3 << 1 << 3
                                             << QList<Placed>{{1, "KOSTKA_1_1", {50, 75, 600, 83}},
                                                              {2, "KOSTKA_1_2", {50, 233, 600, 83}},
                                                              {3, "KOSTKA_1_3", {50, 391, 600, 83}}};
        // Eight gaps of 25 leave 500 of 700, 71 for each of 7 columns; seven leave 375 of 550, 62
        // for each of 6 rows. Each row is centred: two buttons take 167 pixels and start at 266,
        // six take 551 and start at 74. Rows of 1 to 6 buttons make 21, so the last row starts
        // with number 16.
        QTest::newRow("default pyramid") << true << 1 << 25 << 25 << 6 << 7 << 21
                                         << QList<Placed>{{1, "KOSTKA_1_1", {314, 25, 71, 62}},
                                                          {2, "KOSTKA_1_2", {266, 112, 71, 62}},
                                                          {3, "KOSTKA_2_2", {362, 112, 71, 62}},
                                                          {16, "KOSTKA_1_6", {74, 460, 71, 62}},
                                                          {19, "KOSTKA_4_6", {362, 460, 71, 62}},
                                                          {21, "KOSTKA_6_6", {554, 460, 71, 62}}};
        // Numbers run along the row, so 7 ends the first one. The name gives the column first and
        // then the row: KOSTKA_7_1 stands at 25 + 6 * 96 = 601.
        QTest::newRow("rows and columns") << false << 1 << 25 << 25 << 6 << 7 << 42
                                          << QList<Placed>{{1, "KOSTKA_1_1", {25, 25, 71, 62}},
                                                           {7, "KOSTKA_7_1", {601, 25, 71, 62}},
                                                           {42, "KOSTKA_7_6", {601, 460, 71, 62}}};
        // Four rows of 3, 4, 5 and 6 buttons make 18. Names keep the pyramid's own row, so number
        // 1 is KOSTKA_1_3, while the places start at the top. Five gaps leave 425 pixels, 106 for
        // a row.
        QTest::newRow("pyramid from row 3") << true << 3 << 25 << 25 << 4 << 7 << 18
                                            << QList<Placed>{{1, "KOSTKA_1_3", {218, 25, 71, 106}},
                                                             {18, "KOSTKA_6_6", {554, 418, 71, 106}}};
        // The rows hold 0, 1, 2, 3, 4 and 5 buttons, 15 together. The empty one still takes its 62
        // + 25 pixels, so number 1 stands at 112 and not at 25.
        QTest::newRow("pyramid from row 0 keeps the empty row's place")
            << true << 0 << 25 << 25 << 6 << 7 << 15 << QList<Placed>{{1, "KOSTKA_1_1", {314, 112, 71, 62}}};
        QTest::newRow("no rows") << false << 1 << 25 << 25 << 0 << 7 << 0 << QList<Placed>{};
        QTest::newRow("columns below 1") << false << 1 << 25 << 25 << 6 << 0 << 0 << QList<Placed>{};
    }

    // The count covers the whole grid, while the table lists only the buttons worth working out.
    // Without captions each button shows its number and a full stop.
    void workedExamples()
    {
        QFETCH(bool, pyramid);
        QFETCH(int, startRow);
        QFETCH(int, verticalGap);
        QFETCH(int, horizontalGap);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, count);
        QFETCH(QList<Placed>, placed);

        Grid grid;
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, pyramid, startRow, verticalGap,
                        horizontalGap, rows, columns, {});
        QCOMPARE(grid.list.Count(), count);
        for (const Placed &p : placed) {
            TButton *button = grid.button(p.number);
            // Must come before the checks below, which use the pointer: a missing button fails
            // here with its number.
            QVERIFY2(button, qPrintable(QString::number(p.number)));
            QCOMPARE(button->Name(), p.name);
            QCOMPARE(button->geometry(), p.bounds);
            QCOMPARE(button->Caption(), QStringLiteral("%1.").arg(p.number));
            QCOMPARE(button->Parent(), grid.panel);
        }
    }

    void captionsColoursAndClicks()
    {
        Grid grid;
        TStringList captions;
        for (const char *c : {"Jedna", "", "Tři"})
            captions.Add(QString::fromUtf8(c));
        QObject *clicked = nullptr;
        // Five buttons in one row but three captions, so 4 and 5 fall back to their numbers.
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, &captions, false, 1, 25, 25, 1, 5,
                        [&](QObject *sender) { clicked = sender; });
        QCOMPARE(grid.button(1)->Caption(), QStringLiteral("Jedna"));
        QCOMPARE(grid.button(2)->Caption(), QString()); // an empty entry is a caption too
        QCOMPARE(grid.button(3)->Caption(), QString::fromUtf8("Tři"));
        QCOMPARE(grid.button(4)->Caption(), QStringLiteral("4."));
        auto *colour = qobject_cast<TColorButton *>(grid.button(4));
        // The builder takes the hover colour first and the background second, so red and yellow
        // must not come out swapped.
        QCOMPARE(colour->BackColor(), clYellow);
        QCOMPARE(colour->HoverColor(), clRed);
        grid.button(3)->Click();
        QCOMPARE(clicked, grid.button(3));

        // More captions than buttons: the rest is ignored.
        captions.Add(QStringLiteral("navíc"));
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, &captions, false, 1, 25, 25, 1, 2, {});
        QCOMPARE(grid.list.Count(), 2);
    }

    void rebuildingFreesTheOldButtons()
    {
        Grid grid;
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, true, 1, 25, 25, 6, 7, {});
        // The QPointer turns null when the button is deleted. It is checked right after the second
        // build, so the deletion must be immediate, not left to the event loop.
        QPointer<TControl> old = grid.list.Item(0);
        // Hidden as a played cube would be, so a button carried over with its state would show up
        // in the check for visibility.
        old->SetVisible(false);
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, true, 1, 25, 25, 6, 7, {});
        QVERIFY(!old);
        QCOMPARE(grid.list.Count(), 21);
        QVERIFY(grid.list.Item(0)->Visible());
        // No rows must still clear the old grid, both from the list and from the panel.
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, true, 1, 25, 25, 0, 7, {});
        QCOMPARE(grid.list.Count(), 0);
        QCOMPARE(grid.panel->ControlCount(), 0);
    }

    // A kept grid ends as a fresh one would, whatever grid it was before.
    void keptButtonsAreAsNew_data()
    {
        QTest::addColumn<QList<QList<int>>>("grids"); // each: pyramid, rows, columns, cap, captions (0 or 1)
        using G = QList<QList<int>>;
        QTest::newRow("the same pyramid again") << G{{1, 6, 7, 0, 0}, {1, 6, 7, 0, 0}};
        QTest::newRow("fewer buttons") << G{{1, 6, 7, 0, 0}, {1, 6, 7, 5, 1}};
        // From 2 * 3 = 6 buttons with captions to 6 * 7 = 42 without: 36 are new, and the six kept
        // ones must lose their captions and get numbers.
        QTest::newRow("more buttons") << G{{0, 2, 3, 0, 1}, {0, 6, 7, 0, 0}};
        QTest::newRow("none, then some, then none") << G{{1, 0, 7, 0, 0}, {0, 3, 3, 0, 1}, {1, 0, 7, 0, 0}};
        // 21 buttons, then 25, then 4: rows 1 and 2 have three, and the cap cuts the third row
        // after its first.
        QTest::newRow("a pyramid, rows, a pyramid") << G{{1, 6, 7, 0, 1}, {0, 5, 5, 0, 0}, {1, 3, 7, 4, 1}};
    }

    // Takes one grid through all the steps and compares it after each with one built from nothing
    // by the same arguments. Anything RebuildButtonGrid forgets to reset on a kept button shows up
    // as a difference.
    void keptButtonsAreAsNew()
    {
        QFETCH(QList<QList<int>>, grids);
        TStringList captions;
        for (int i = 1; i <= 50; ++i)
            captions.Add(QStringLiteral("Popisek %1").arg(i));
        Grid kept;
        int made = 0;
        // Wraps the factory to count the buttons really made; kept ones do not pass through it.
        auto counting = [&made](TWinControl *parent) {
            ++made;
            return colourButton(parent);
        };
        for (const QList<int> &g : grids) {
            const TStringList *texts = g.at(4) ? &captions : nullptr;
            // Watches the buttons from before this step, to tell afterwards which were kept and
            // which freed.
            QList<QPointer<TControl>> before;
            for (int i = 0; i < kept.list.Count(); ++i) {
                before.append(kept.list.Item(i));
                // Played, hovered and recoloured since, as buttons on a page are.
                kept.list.Item(i)->SetVisible(false);
                qobject_cast<TColorButton *>(kept.list.Item(i))->SetForeColor(clGray);
            }
            // Counted for each step apart, so the first step's buttons do not hide needless ones
            // made later.
            made = 0;
            RebuildButtonGrid(kept.panel, counting, &kept.list, clRed, clYellow, texts, g.at(0), 1, 25, 25, g.at(1),
                              g.at(2), {}, g.at(3));
            Grid fresh;
            BuildButtonGrid(fresh.panel, colourButton, &fresh.list, clRed, clYellow, texts, g.at(0), 1, 25, 25, g.at(1),
                            g.at(2), {}, g.at(3));
            QCOMPARE(kept.list.Count(), fresh.list.Count());
            QCOMPARE(kept.panel->ControlCount(), fresh.panel->ControlCount());
            for (int i = 0; i < fresh.list.Count(); ++i) {
                auto *a = qobject_cast<TColorButton *>(kept.list.Item(i));
                auto *b = qobject_cast<TColorButton *>(fresh.list.Item(i));
                QCOMPARE(a->Name(), b->Name());
                QCOMPARE(a->geometry(), b->geometry());
                QCOMPARE(a->Caption(), b->Caption());
                QCOMPARE(a->Tag(), b->Tag());
                QCOMPARE(a->Visible(), b->Visible());
                QCOMPARE(a->BackColor(), b->BackColor());
                QCOMPARE(a->HoverColor(), b->HoverColor());
                QCOMPARE(a->ForeColor(), b->ForeColor());
                QCOMPARE(a->ParentFont(), b->ParentFont());
                QCOMPARE(a->Parent(), kept.panel);
            }
            // Only the difference is made or freed.
            QCOMPARE(made, std::max<int>(0, fresh.list.Count() - int(before.size())));
            // Kept buttons are the first ones of the old list, and the surplus at its end is
            // freed. From 21 to 5, buttons 0 to 4 live on, 16 are gone and none is made.
            for (qsizetype i = 0; i < before.size(); ++i)
                QCOMPARE(bool(before.at(i)), i < fresh.list.Count());
        }
    }

    // A cap of 0 means no limit, not an empty grid, and one above the 21 cells adds nothing.
    void capLimitsTheNumbers_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("count");
        QTest::newRow("cap of 5") << 5 << 5;
        QTest::newRow("no cap") << 0 << 21;
        QTest::newRow("cap above the cells") << 100 << 21;
    }

    void capLimitsTheNumbers()
    {
        QFETCH(int, cap);
        QFETCH(int, count);
        Grid grid;
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, true, 1, 25, 25, 6, 7, {}, cap);
        QCOMPARE(grid.list.Count(), count);
        // The last button carries the highest number, so the cap cuts the end of the numbering and
        // the list stays in order.
        QCOMPARE(grid.list.Item(grid.list.Count() - 1)->Tag(), count);
    }

    void absurdNumbers_data()
    {
        QTest::addColumn<bool>("pyramid");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");

        QTest::newRow("100000 rows") << false << 1 << 25 << 100000 << 7;
        QTest::newRow("100000 rows in a pyramid") << true << 1 << 25 << 100000 << 7;
        QTest::newRow("100000 columns") << false << 1 << 25 << 6 << 100000;
        QTest::newRow("pyramid from row 5000") << true << 5000 << 25 << 6 << 7;
        QTest::newRow("negative gaps") << false << 1 << -40 << 6 << 7;
        QTest::newRow("negative gaps in a pyramid") << true << 1 << -300 << 30 << 7;
        QTest::newRow("start row below zero") << true << -10 << 25 << 15 << 7;
        // Sums and products of these do not fit in a 32-bit int, so the builder has to hold them
        // in range itself.
        QTest::newRow("largest numbers") << true << 2147483647 << 2147483647 << 2147483647 << 2147483647;
        QTest::newRow("smallest numbers") << true << -2147483647 << -2147483647 << 2147483647 << 1;
    }

    // No exact places are expected here, only limits: at most 10000 buttons, each with some size,
    // at least partly on the panel and numbered from 1. An empty grid passes as well.
    void absurdNumbers()
    {
        QFETCH(bool, pyramid);
        QFETCH(int, startRow);
        QFETCH(int, gap);
        QFETCH(int, rows);
        QFETCH(int, columns);
        Grid grid;
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, pyramid, startRow, gap, gap, rows,
                        columns, {});
        const QRect area = grid.panel->rect();
        QVERIFY(grid.list.Count() <= 10000);
        for (int i = 0; i < grid.list.Count(); ++i) {
            const QRect bounds = grid.list.Item(i)->geometry();
            QVERIFY(!bounds.isEmpty());
            QVERIFY(bounds.intersects(area));
            QVERIFY(grid.list.Item(i)->Tag() >= 1);
        }
    }

    void topicGap_data()
    {
        QTest::addColumn<int>("topics");
        QTest::addColumn<bool>("designed");
        // With a line 33 pixels high (the topic font), as in the worked example the
        // designed gap leaves 400, 162, 83, 43, 20 and 4 pixels for 1 to 6 topics.
        QTest::newRow("1 topic") << 1 << true;
        // Five gaps of 75 leave 175 pixels, 43 for each topic, enough for a line of 33. With five
        // topics six gaps leave 100, only 20 each, so the gap must shrink.
        QTest::newRow("4 topics") << 4 << true;
        QTest::newRow("5 topics") << 5 << false;
        QTest::newRow("6 topics") << 6 << false;
        QTest::newRow("7 topics") << 7 << false;
        QTest::newRow("12 topics") << 12 << false;
    }

    void topicGap()
    {
        QFETCH(int, topics);
        QFETCH(bool, designed);
        const int line = 33;
        // With five topics a gap of 64 leaves 166 pixels, 33 each, and just fits the line; 65
        // would leave 160, only 32 each.
        const int gap = TopicGridGap(550, 0, topics, line, 75);
        QCOMPARE(gap == 75, designed);
        QVERIFY(gap >= 0);
        Grid grid;
        // The gap is tried out in a real grid, so TopicGridGap and the builder must agree on how
        // heights are rounded.
        BuildButtonGrid(grid.panel, colourButton, &grid.list, clRed, clYellow, nullptr, false, 1, gap, 50, topics, 1, {});
        QCOMPARE(grid.list.Count(), topics);
        for (int i = 0; i < topics; ++i) {
            const QRect bounds = grid.list.Item(i)->geometry();
            QVERIFY(bounds.height() >= line);
            QVERIFY(grid.panel->rect().contains(bounds));
        }
        // One pixel more is offered as the designed gap and must be turned down for the same
        // answer. When the designed gap itself was used this says nothing, hence the condition.
        if (!designed)
            QVERIFY(TopicGridGap(550, 0, topics, line, gap + 1) == gap); // the largest gap that works
    }

    void topicGapWithoutRoom()
    {
        // Twenty lines of 40 need 800 pixels of 550, even with no gaps. The answer is -1, as 0 is
        // a gap that can be used.
        QCOMPARE(TopicGridGap(550, 0, 20, 40, 75), -1);
    }
};

// The buttons are widgets, so the tests need a full QApplication.
QTEST_MAIN(tst_ButtonGrid)
#include "tst_buttongrid.moc"
