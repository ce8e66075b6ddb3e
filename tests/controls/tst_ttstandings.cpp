// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "snapshot.h"
#include "tform.h"
#include "ttstandings.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTest>

#include <algorithm>

namespace {

// Colours a team at a time, told apart from the background's silver.
const TColor Colours[] = {0x0000FF, 0xFF0000, 0x00A000, 0x00FFFF, 0xFF00FF, 0x808000, 0x000080, 0x008080};

// Builds the bars a test hands to SetBars(), one for each score in the given order. A name missing
// from the list falls back to "Tým" and its number from 1.
QList<TStandingsBar> barsOf(const QList<qint64> &scores, const QStringList &names = {})
{
    QList<TStandingsBar> bars;
    for (int i = 0; i < scores.size(); ++i) {
        // The place is one more than the number of strictly higher scores, so equal scores share a
        // place: 200, 100, 100 gives 1, 2, 2.
        const int place = 1 + int(std::count_if(scores.cbegin(), scores.cend(), [&](qint64 s) { return s > scores.at(i); }));
        // Leader follows from place 1, so with 0, 0 both bars lead. The colour repeats after eight
        // bars, and the text colour alternates, black for the first bar.
        bars.append({names.value(i, QStringLiteral("Tým %1").arg(i + 1)), scores.at(i), place, place == 1,
                     Colours[i % 8], i % 2 ? clWhite : clBlack});
    }
    return bars;
}

} // namespace

// Tests TTStandings by its geometry and by its pixels. bars() compares BarRect(), SwatchRect() and
// ZeroX() with a picture taken by Snapshot(); lines() measures the text with the control's own
// font. Both give the control its bounds first, then the bars made by barsOf(), and only then read
// the layout.
class tst_TTStandings : public QObject
{
    Q_OBJECT

private slots:
    void bars_data()
    {
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<QSize>("size");
        QTest::newRow("three teams, two sharing second place") << QList<qint64>{200, 100, 100} << QSize(976, 595);
        QTest::newRow("a negative score reaches left of the zero line") << QList<qint64>{300, 0, -100} << QSize(976, 595);
        QTest::newRow("every score below zero") << QList<qint64>{-50, -200} << QSize(976, 595);
        QTest::newRow("all at zero") << QList<qint64>{0, 0} << QSize(976, 595);
        QTest::newRow("eight teams in full screen") << QList<qint64>{800, 700, 600, 500, 400, 300, 200, 100}
                                                    << QSize(1840, 880);
    }

    // Each bar in its team's colour, its length in proportion to its score
    // from the zero line; the leader's framed in its text colour.
    void bars()
    {
        QFETCH(QList<qint64>, scores);
        QFETCH(QSize, size);
        TForm form;
        auto *standings = new TTStandings(&form);
        standings->SetBounds(0, 0, size.width(), size.height());
        standings->SetBars(barsOf(scores));
        const QImage picture = Snapshot(standings);
        // The x where bars start: a positive score grows to the right of it, a negative one to the
        // left.
        const int zero = standings->ZeroX();
        for (int row = 0; row < scores.size(); ++row) {
            const QRect bar = standings->BarRect(row);
            // Checked before the branch on zero, so a row without a bar must lie inside the
            // control too.
            QVERIFY(standings->rect().contains(standings->RowRect(row)));
            if (scores.at(row) == 0) {
                // No bar, but the team's colour all the same, its line beside it.
                QCOMPARE(bar.width(), 0);
                // The swatch stands in for the bar at score 0: as high as the bar would be,
                // starting one pixel right of the zero line.
                const QRect swatch = standings->SwatchRect(row);
                QVERIFY(swatch.width() >= 4 && swatch.height() == bar.height());
                QCOMPARE(swatch.left(), zero + 1);
                QVERIFY(!swatch.intersects(standings->LineRect(row)));
                QCOMPARE(picture.pixelColor(swatch.center()), ColorToQColor(Colours[row % 8]));
                continue;
            }
            QVERIFY(standings->SwatchRect(row).isEmpty());
            // The edge on the zero line is the left one for a positive score and the right one for
            // a negative. QRect::right() is left + width - 1, so the right edge is written as left
            // + width here.
            QCOMPARE(scores.at(row) > 0 ? bar.left() : bar.left() + bar.width(), zero);
            // In proportion to each other, to a pixel, and inside the control.
            QVERIFY(standings->rect().contains(bar));
            for (int other = 0; other < scores.size(); ++other) {
                if (scores.at(other) == 0)
                    continue;
                // Proportion is checked by cross-multiplying, which needs no division. Scores 200
                // and 100 with widths 400 and 200 give 400 × 100 - 200 × 200 = 0.
                const qint64 cross = qint64(bar.width()) * std::abs(scores.at(other))
                    - qint64(standings->BarRect(other).width()) * std::abs(scores.at(row));
                // The tolerance is the larger score, which is what one pixel of width can add.
                // With scores 200 and 100, widths 400 and 201 give -200 and pass, while 400 and
                // 202 give -400 and fail.
                QVERIFY2(std::abs(cross) <= std::max(std::abs(scores.at(row)), std::abs(scores.at(other))),
                         qPrintable(QStringLiteral("rows %1 and %2").arg(row).arg(other)));
            }
            // The bar's own colour at its far end, away from its line.
            const QPoint end = scores.at(row) > 0 ? QPoint(bar.right() - 1, bar.bottom() - 1) : QPoint(bar.left() + 1, bar.bottom() - 1);
            // The text may reach over the far end of the bar, and a pixel there could then belong
            // to a letter, so the colour is compared only where the line leaves that point free.
            if (!standings->LineRect(row).contains(end))
                QCOMPARE(picture.pixelColor(end), ColorToQColor(Colours[row % 8]));
            // The frame is looked for one pixel above the middle of the bar. A leader at score 0
            // never gets here, as the loop has gone on to the next row.
            if (standings->Bars().at(row).Leader)
                QCOMPARE(picture.pixelColor(QPoint(bar.left() + bar.width() / 2, bar.top() - 1)),
                         ColorToQColor(standings->Bars().at(row).TextColour));
        }
        // Nothing left unpainted.
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                QVERIFY(picture.pixelColor(x, y).alpha() == 255);
    }

    // The last column tells whether at least one name of the row has to be shortened, not which
    // one.
    void lines_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("three short names in the designed window") << QStringList{"Červení", "Modří", "Zelení"}
                                                                  << QSize(976, 595) << false;
        QTest::newRow("eight long names in the designed window")
            << QStringList{"Nejrychlejší mravenci z Horní Dolní", "Modří", "Zelení", "Ti, co přišli pozdě, ale zato s dortem",
                           "Sovy", "Kapři", "Jezevci", "Třída 4. B Základní školy Na Kopečku"}
            << QSize(976, 595) << false;
        QTest::newRow("a name longer than any row")
            << QStringList{"Modří", QStringLiteral("Tým, jehož jméno vymyslela celá třída a nikdo z ní ho nechtěl zkrátit, takže je "
                                                   "delší než jakýkoli řádek pořadí na promítacím plátně")}
            << QSize(976, 595) << true;
        QTest::newRow("eight long names in full screen")
            << QStringList{"Nejrychlejší mravenci z Horní Dolní", "Modří", "Zelení", "Ti, co přišli pozdě, ale zato s dortem",
                           "Sovy", "Kapři", "Jezevci", "Třída 4. B Základní školy Na Kopečku"}
            << QSize(1840, 880) << false;
    }

    // Every line whole inside the control and large enough to read from the
    // room: a font of at least 40 % of its bar's height, a name shortened
    // with "…" rather than the line made smaller or cut.
    void lines()
    {
        QFETCH(QStringList, names);
        QFETCH(QSize, size);
        QFETCH(bool, shortened);
        TForm form;
        auto *standings = new TTStandings(&form);
        standings->SetBounds(0, 0, size.width(), size.height());
        QList<qint64> scores;
        // Scores fall by 100 from 1000, so eight names end at 300. They are distinct and positive:
        // the places follow the order of the names and the first one leads alone.
        for (int i = 0; i < names.size(); ++i)
            scores.append(1000 - 100 * i);
        standings->SetBars(barsOf(scores, names));
        const QFontMetrics metrics(standings->LineFont());
        // The limit is cut to a whole pixel: a bar 77 pixels high gives 30.8 and asks for a font
        // of at least 30.
        QVERIFY(standings->LineFont().pixelSize() >= int(standings->BarRect(0).height() * 0.4));
        bool anyShortened = false;
        for (int row = 0; row < names.size(); ++row) {
            const QRect line = standings->LineRect(row);
            QVERIFY2(standings->rect().contains(line), qPrintable(standings->Line(row)));
            QVERIFY(metrics.height() <= standings->BarRect(row).height());
            // Line() gives the full text and LineRect() the space it takes on the control, so a
            // rectangle narrower than the full text means a shortened name.
            anyShortened = anyShortened || line.width() < metrics.horizontalAdvance(standings->Line(row));
        }
        QCOMPARE(anyShortened, shortened);
        // The number is formatted by QLocale here as well, so the test does not fix which
        // character Czech puts between the thousands.
        QCOMPARE(standings->Line(0), QStringLiteral("★ 1. %1: %2").arg(names.first(), QLocale(QLocale::Czech).toString(1000)));
    }
};

QTEST_MAIN(tst_TTStandings)
#include "tst_ttstandings.moc"
