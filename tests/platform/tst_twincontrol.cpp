// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "alignedchildren.h"
#include "exceptions.h"
#include "tgraphiccontrol.h"
#include "twincontrol.h"

#include <QTest>

namespace {

// The bounds are set before the alignment, so the layout started by SetAlign already finds the
// size and place asked for. An alTop child of 10×20, for instance, keeps its height of 20 and is
// stretched to the parent's width.
TGraphicControl *addChild(TWinControl &parent, TAlign align, const QRect &bounds = {})
{
    auto *control = new TGraphicControl(&parent);
    control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    control->SetAlign(align);
    return control;
}

// A container that counts its alignment passes.
class CountingContainer : public TWinControl
{
public:
    using TWinControl::TWinControl;
    int passes = 0;

protected:
    // Counts the pass and then hands it on, so the children are still laid out as usual.
    void AlignControls(TControl *causer, TRect &rect) override
    {
        ++passes;
        TWinControl::AlignControls(causer, rect);
    }
};

} // namespace

// Checks how a TWinControl lays out its children by alignment and by anchors, and how colour, font
// and focus behave. Most tests give the parent a size, add children and compare their geometry
// after a change. The parents are never shown, so layout has to follow from the calls themselves
// and not from the window appearing.
class tst_TWinControl : public QObject
{
    Q_OBJECT

private slots:
    void alignment_data()
    {
        QTest::addColumn<QList<Child>>("children");
        QTest::addColumn<QList<QRect>>("expected");

        // The children are listed against the order of placing, which shows that alignment decides
        // and not the order of adding. Top takes 20 and bottom 10 of the height, leaving 70; left
        // takes 30 and right 40 of the width, leaving 130 for the client.
        QTest::newRow("order top, bottom, left, right, client")
            << QList<Child>{child(alClient, 0, 0, 5, 5), child(alRight, 0, 0, 40, 5), child(alLeft, 0, 0, 30, 5),
                            child(alBottom, 0, 0, 5, 10), child(alTop, 0, 0, 5, 20)}
            << QList<QRect>{{30, 20, 130, 70}, {160, 20, 40, 70}, {0, 20, 30, 70}, {0, 90, 200, 10}, {0, 0, 200, 20}};
        // The first child has its top at 50 and the second at 0, so the second is placed first and
        // the first lands beneath it at 20.
        QTest::newRow("tops stack by their current top")
            << QList<Child>{child(alTop, 0, 50, 5, 10), child(alTop, 0, 0, 5, 20)}
            << QList<QRect>{{0, 20, 200, 10}, {0, 0, 200, 20}};
        // The bottom edges are at 20 and 80. The second is lower and takes 70 to 100; the first
        // goes above it at 60.
        QTest::newRow("the lower bottom edge ends lowest")
            << QList<Child>{child(alBottom, 0, 10, 5, 10), child(alBottom, 0, 50, 5, 30)}
            << QList<QRect>{{0, 60, 200, 10}, {0, 70, 200, 30}};
        QTest::newRow("lefts stack by their current left")
            << QList<Child>{child(alLeft, 90, 0, 10, 5), child(alLeft, 0, 0, 20, 5)}
            << QList<QRect>{{20, 0, 10, 100}, {0, 0, 20, 100}};
        // Right edges of 10 and 180 are compared here, not left ones; the second child gets the
        // outermost 30 pixels.
        QTest::newRow("the further right edge ends rightmost")
            << QList<Child>{child(alRight, 0, 0, 10, 5), child(alRight, 150, 0, 30, 5)}
            << QList<QRect>{{160, 0, 10, 100}, {170, 0, 30, 100}};
        // The hidden child also keeps its own bounds, width of 5 included, and is not stretched.
        QTest::newRow("an invisible aligned child takes no space")
            << QList<Child>{child(alTop, 0, 0, 5, 30, false), child(alTop, 0, 40, 5, 10)}
            << QList<QRect>{{0, 0, 5, 30}, {0, 0, 200, 10}};
        // Top and bottom need 120 of the 100 available, so they overlap from 40 to 60. The
        // client's height would be -20 and is held at 0.
        QTest::newRow("client without room gets no size")
            << QList<Child>{child(alTop, 0, 0, 5, 60), child(alBottom, 0, 0, 5, 60), child(alClient, 1, 2, 3, 4)}
            << QList<QRect>{{0, 0, 200, 60}, {0, 40, 200, 60}, {0, 60, 200, 0}};
        QTest::newRow("a child without alignment stays where it is")
            << QList<Child>{child(alNone, 7, 8, 9, 10), child(alTop, 0, 0, 5, 20)}
            << QList<QRect>{{7, 8, 9, 10}, {0, 0, 200, 20}};
    }

    void alignment()
    {
        QFETCH(QList<Child>, children);
        QFETCH(QList<QRect>, expected);

        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        const QList<TControl *> controls = AddChildren(&parent, children);

        // Results are matched to children in the order they were added, whatever order they were
        // placed in.
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), expected[i]);
    }

    void realignsWhenItsSizeChanges()
    {
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        auto *bottom = addChild(parent, alBottom, QRect(0, 0, 10, 15));
        auto *client = addChild(parent, alClient);
        QCOMPARE(bottom->geometry(), QRect(0, 85, 200, 15));

        parent.SetBounds(0, 0, 300, 50); // hidden, so only SetBounds can have laid it out
        QVERIFY(!parent.isVisible());
        QCOMPARE(bottom->geometry(), QRect(0, 35, 300, 15));
        QCOMPARE(client->geometry(), QRect(0, 0, 300, 35));
    }

    void realignsWhenAChildChanges()
    {
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        auto *top = addChild(parent, alTop, QRect(0, 0, 10, 20));
        auto *client = addChild(parent, alClient);
        QCOMPARE(client->geometry(), QRect(0, 20, 200, 80));

        top->SetHeight(30);
        QCOMPARE(client->geometry(), QRect(0, 30, 200, 70));
        // Hiding the child must give its 30 pixels to the client at once, and showing it must take
        // them back.
        top->SetVisible(false);
        QCOMPARE(client->geometry(), QRect(0, 0, 200, 100));
        top->SetVisible(true);
        QCOMPARE(client->geometry(), QRect(0, 30, 200, 70));
        // The child is still visible, but without alignment it no longer takes room from the
        // client.
        top->SetAlign(alNone);
        QCOMPARE(client->geometry(), QRect(0, 0, 200, 100));
    }

    void causerGoesFirst()
    {
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        auto *a = addChild(parent, alTop, QRect(0, 0, 10, 10));
        auto *b = addChild(parent, alTop, QRect(0, 50, 10, 20));
        QCOMPARE(b->geometry(), QRect(0, 10, 200, 20));

        // Moved to the same top as a, b is the child that asked and is placed first.
        b->SetTop(0);
        QCOMPARE(b->geometry(), QRect(0, 0, 200, 20));
        QCOMPARE(a->geometry(), QRect(0, 20, 200, 10));
    }

    void reshownChildReturnsToItsPlace_data() { AddColumnHistories(); }

    void reshownChildReturnsToItsPlace()
    {
        QFETCH(QStringList, steps);

        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 400);
        QList<TControl *> column;
        // Each child starts at 400, the full height of the parent and so below everything already
        // stacked. It therefore joins the end of the column, and the list runs from top to bottom.
        for (int height : {10, 20, 30, 40})
            column.append(addChild(parent, alTop, QRect(0, 400, 10, height)));
        RunColumnSteps(column, steps);

        CompareStacked(column, 0);
    }

    void disabledAlignRunsOnceAtTheEnd()
    {
        CountingContainer parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        // Sizing the parent may already have caused passes, so the count starts afresh here.
        parent.passes = 0;
        parent.DisableAlign();
        for (int i = 0; i < 5; ++i) {
            addChild(parent, alTop, QRect(0, i, 10, 10));
        }
        // Five children were added, each with bounds and an alignment, yet no pass may run until
        // EnableAlign, which makes up for all of them in one.
        QCOMPARE(parent.passes, 0);
        parent.EnableAlign();
        QCOMPARE(parent.passes, 1);
    }

    void anchors_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("before"); // in a parent of 200×100
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QRect>("after");

        const QRect r(20, 10, 40, 30);
        QTest::newRow("left and top stay") << int(akLeft | akTop) << r << QSize(300, 150) << r;
        // The right edge at 60 is 140 from the parent's. At a width of 300 it moves to 160, so the
        // left edge is 160 - 40 = 120.
        QTest::newRow("right keeps its distance") << int(akRight | akTop) << r << QSize(300, 150) << QRect(120, 10, 40, 30);
        // Held on both sides, the control keeps its left at 20 while its right edge moves to 160,
        // which makes it 140 wide.
        QTest::newRow("left and right stretch") << int(akLeft | akRight | akTop) << r << QSize(300, 150)
                                                << QRect(20, 10, 140, 30);
        // The bottom edge at 40 is 60 from the parent's; at a height of 150 it moves to 90, and
        // the top to 60.
        QTest::newRow("bottom keeps its distance") << int(akLeft | akBottom) << r << QSize(300, 150) << QRect(20, 60, 40, 30);
        QTest::newRow("top and bottom stretch") << int(akLeft | akTop | akBottom) << r << QSize(300, 150)
                                                << QRect(20, 10, 40, 80);
        QTest::newRow("no side keeps its centre") << 0 << QRect(80, 35, 40, 30) << QSize(300, 150) << QRect(130, 60, 40, 30);
        // The centre is scaled with the parent and does not keep a fixed distance: (40, 25)
        // doubles to (80, 50), which puts the corner at (60, 35).
        QTest::newRow("no side scales an off-centre centre") << 0 << r << QSize(400, 200) << QRect(60, 35, 40, 30);
        // The right edge would go to 50 - 140 = -90, left of the control's own left at 20, so the
        // width stops at 0.
        QTest::newRow("stretching never goes below zero") << int(akLeft | akRight | akTop) << r << QSize(50, 100)
                                                          << QRect(20, 10, 0, 30);
        // The distances of 140 and 60 hold even when the control is pushed out of the parent: its
        // right edge lands at 10 and its bottom edge at 0.
        QTest::newRow("right and bottom when shrinking") << int(akRight | akBottom) << r << QSize(150, 60)
                                                         << QRect(-30, -30, 40, 30);
    }

    void anchors()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, before);
        QFETCH(QSize, parentSize);
        QFETCH(QRect, after);

        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 200, 100);
        auto *control = new TGraphicControl(&parent);
        control->SetBounds(before.x(), before.y(), before.width(), before.height());
        // Set while the parent is still 200×100, the size from which the expected distances are
        // measured.
        control->SetAnchors(TAnchors(anchors));
        parent.SetBounds(0, 0, parentSize.width(), parentSize.height());
        QCOMPARE(control->geometry(), after);

        // Back to the first size, the control is where it started.
        parent.SetBounds(0, 0, 200, 100);
        // The place must come from the original bounds and not from the current ones: after the
        // row that shrinks to a width of 0, the 40 could not be recovered otherwise.
        QCOMPARE(control->geometry(), before);
    }

    void centredPanelStaysCentred()
    {
        TWinControl page(nullptr);
        page.SetBounds(0, 0, 1016, 595);
        auto *panel = new TWinControl(&page);
        panel->SetBounds((1016 - 700) / 2, (595 - 550) / 2, 700, 550);
        panel->SetAnchors({});
        // Across, the centre at 508 of 1016 moves to 960, giving 960 - 350 = 610. Down, the panel
        // starts at 22, so its centre is 297 of 595; scaled to 1000 that is 499, giving 499 - 275
        // = 224, one less than exact centring.
        page.SetBounds(0, 0, 1920, 1000);
        // The centre moves with the page's, within the rounding of the division.
        QCOMPARE(panel->geometry(), QRect(610, 224, 700, 550));
    }

    void placedBeforeTheParentHadASize()
    {
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 0, 0);
        auto *control = new TGraphicControl(&parent);
        control->SetBounds(80, 35, 40, 30);
        control->SetAnchors({});
        parent.SetBounds(0, 0, 200, 100); // taken as the designed size
        QCOMPARE(control->geometry(), QRect(80, 35, 40, 30));
        // Scaling now starts from 200×100: the centre (100, 50) moves to (150, 75), and the corner
        // to (130, 60).
        parent.SetBounds(0, 0, 300, 150);
        QCOMPARE(control->geometry(), QRect(130, 60, 40, 30));
    }

    void constraintsLimitTheSize()
    {
        TWinControl parent(nullptr);
        auto *control = new TGraphicControl(&parent);
        // The order is least width, least height, greatest width, greatest height.
        control->SetConstraints({10, 20, 50, 60});
        control->SetBounds(0, 0, 5, 5);
        QCOMPARE(control->geometry().size(), QSize(10, 20));
        control->SetBounds(0, 0, 500, 500);
        QCOMPARE(control->geometry().size(), QSize(50, 60));
    }

    void colourAndFontFollowTheParent()
    {
        TWinControl parent(nullptr);
        parent.SetColor(clYellow);
        parent.Font().SetHeight(-30);
        auto *follower = new TGraphicControl(&parent);
        auto *own = new TGraphicControl(&parent);
        QCOMPARE(follower->Color(), clYellow);
        QCOMPARE(follower->Font().Height(), -30);

        // Setting a colour or font of its own also ends the control's following of the parent, so
        // the parent's later changes must pass it by.
        own->SetColor(clRed);
        own->Font().SetHeight(-12);
        QVERIFY(!own->ParentColor());
        QVERIFY(!own->ParentFont());

        parent.SetColor(clSilver);
        parent.Font().SetName(QStringLiteral("Courier New"));
        QCOMPARE(follower->Color(), clSilver);
        QCOMPARE(follower->Font().Name(), QStringLiteral("Courier New"));
        QVERIFY(follower->ParentColor());
        QVERIFY(follower->ParentFont());
        QCOMPARE(own->Color(), clRed);
        QCOMPARE(own->Font().Height(), -12);

        // Following again takes over the parent's present colour at once, without waiting for its
        // next change.
        own->SetParentColor(true);
        QCOMPARE(own->Color(), clSilver);
    }

    void controlIndexOutOfRange()
    {
        TWinControl parent(nullptr);
        new TGraphicControl(&parent);
        QVERIFY(parent.Control(0));
        // The exception is caught by hand because its message, which carries the index asked for,
        // is checked as well.
        try {
            parent.Control(5);
            QFAIL("no exception");
        } catch (const EListError &e) {
            QCOMPARE(e.Message(), QStringLiteral("List index out of bounds (5)"));
        }
    }

    void graphicControlsTakeNoFocus()
    {
        TWinControl parent(nullptr);
        auto *graphic = new TGraphicControl(&parent);
        QCOMPARE(graphic->focusPolicy(), Qt::NoFocus);
        QVERIFY(!parent.CanFocus());
        // The parent can take focus only while it is both a tab stop and enabled; taking away
        // either is enough to refuse it.
        parent.SetTabStop(true);
        QVERIFY(parent.CanFocus());
        parent.SetEnabled(false);
        QVERIFY(!parent.CanFocus());
    }
};

QTEST_MAIN(tst_TWinControl)
#include "tst_twincontrol.moc"
