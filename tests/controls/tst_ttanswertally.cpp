// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "snapshot.h"
#include "tcolor.h"
#include "tform.h"
#include "ttanswertally.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Raw TColor values, which is why the pixel checks convert them with ColorToQColor. There are
// eight, so boxes() must not be asked for more.
const TColor Colours[] = {0x0000FF, 0xFF0000, 0x00A000, 0x00FFFF, 0xFF00FF, 0x808000, 0x000080, 0x008080};

QList<TTAnswerTally::TTeamBox> boxes(int count)
{
    QList<TTAnswerTally::TTeamBox> teams;
    for (int i = 0; i < count; ++i)
        teams.append({Colours[i], i % 2 ? clWhite : clBlack});
    return teams;
}

} // namespace

class tst_TTAnswerTally : public QObject
{
    Q_OBJECT

private slots:
    // The last two rows hold the most teams, once in the small size and once in the large.
    void teamBoxes_data()
    {
        QTest::addColumn<int>("teams");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one team at the designed size") << 1 << QSize(200, 40);
        QTest::newRow("three teams") << 3 << QSize(200, 40);
        QTest::newRow("eight teams in a narrow column") << 8 << QSize(200, 40);
        QTest::newRow("eight teams in full screen") << 8 << QSize(380, 75);
    }

    // Each box in its team's colour, edged in its text colour, inside the
    // control, apart from the next, and nothing painted between them.
    void teamBoxes()
    {
        QFETCH(int, teams);
        QFETCH(QSize, size);
        TForm form;
        auto *tally = new TTAnswerTally(&form);
        tally->SetBounds(0, 0, size.width(), size.height());
        tally->SetTeams(boxes(teams));
        const QImage picture = Snapshot(tally);
        const QList<QRect> rects = tally->BoxRects();
        QCOMPARE(rects.size(), teams);
        for (int i = 0; i < teams; ++i) {
            const QRect box = rects.at(i);
            QVERIFY(tally->rect().contains(box));
            // The narrowest box allowed grows with the height: 10 pixels at a height of 40, and 18
            // at 75.
            QVERIFY2(box.width() >= size.height() / 4, qPrintable(QString::number(box.width())));
            QCOMPARE(picture.pixelColor(box.center()), ColorToQColor(Colours[i]));
            QCOMPARE(picture.pixelColor(box.topLeft()), ColorToQColor(i % 2 ? clWhite : clBlack));
            if (i > 0) {
                // right() is the last pixel inside a box, so this asks for at least one free
                // column: a box ending at 19 allows the next to start at 21 but not at 20.
                QVERIFY(rects.at(i - 1).right() < box.left() - 1);
                // Read from the column just before the box; alpha 0 means the control left it
                // unpainted.
                QCOMPARE(picture.pixelColor(box.left() - 1, box.center().y()).alpha(), 0);
            }
        }
        tally->Clear();
        QVERIFY(tally->BoxRects().isEmpty());
    }

    void share_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("votes");
        QTest::newRow("nobody") << 0 << 0;
        QTest::newRow("a part") << 43 << 7;
        QTest::newRow("everyone") << 100 << 999;
    }

    // The bar's length in proportion to the share, and its text whole beside it.
    void share()
    {
        QFETCH(int, percent);
        QFETCH(int, votes);
        TForm form;
        auto *tally = new TTAnswerTally(&form);
        tally->Font().SetHeight(-20);
        tally->SetBounds(0, 0, 400, 40);
        // Teams are given first to show that SetShare takes their place: no boxes may be left
        // afterwards.
        tally->SetTeams(boxes(2));
        tally->SetShare(percent, votes, 0x00D7FF);
        QVERIFY(tally->BoxRects().isEmpty());
        // A no-break space stands before the percent sign, so 43 and 7 give 43, the space, then "%
        // (7)".
        QCOMPARE(tally->ShareText(), QStringLiteral("%1\u00a0% (%2)").arg(percent).arg(votes));
        const QImage picture = Snapshot(tally);
        const QRect bar = tally->BarRect();
        const QRect text = tally->ShareTextRect();
        const QFontMetrics metrics(tally->Font().ToQFont());
        // The text is measured in the control's own font, so a rectangle that would cut it off
        // fails.
        QVERIFY(metrics.horizontalAdvance(tally->ShareText()) <= text.width());
        QVERIFY(tally->rect().contains(text));
        QVERIFY(bar.right() < text.left());
        // Its share of the whole bar's length, which leaves room for any text.
        auto *whole = new TTAnswerTally(&form);
        whole->Font().SetHeight(-20);
        whole->SetBounds(0, 0, 400, 40);
        // A second control of the same size and font at 100 percent gives the full length to
        // measure against.
        whole->SetShare(100, 999, 0x00D7FF);
        QVERIFY(whole->BarRect().width() > tally->Width() / 2);
        // One pixel is allowed for rounding: with a full bar of 250, 43 percent comes to 107, and
        // 106 to 108 would pass.
        QVERIFY(qAbs(bar.width() - whole->BarRect().width() * percent / 100) <= 1);
        // A share of zero has no bar to sample, so a pixel near the left edge must be transparent
        // instead.
        if (percent > 0)
            QCOMPARE(picture.pixelColor(bar.center()), ColorToQColor(0x00D7FF));
        else
            QCOMPARE(picture.pixelColor(1, tally->Height() / 2).alpha(), 0);
    }
};

// Fonts and painting need a QApplication, not just the core one.
QTEST_MAIN(tst_TTAnswerTally)
#include "tst_ttanswertally.moc"
