// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "snapshot.h"
#include "tcolor.h"
#include "tform.h"
#include "ttfinalpage.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// rowsOf indexes this without a bounds check, so eight is the most teams a data row may ask for.
// The values all differ, so a box painted in another row's colour is caught.
const TColor Colours[] = {0x0000FF, 0xFF0000, 0x00A000, 0x00FFFF, 0xFF00FF, 0x808000, 0x000080, 0x008080};

// Names count from 1 but the index from 0. With count 4 and shown 2, rows 0 and 1 get true as
// their last field, rows 2 and 3 false.
QList<TFinalRow> rowsOf(int count, const QString &text, int shown)
{
    QList<TFinalRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("Tým číslo %1").arg(i + 1), Colours[i], i % 2 ? clWhite : clBlack, text, i < shown});
    return rows;
}

} // namespace

// Checks the page from outside: it fills the title, rows and note, takes a picture, then compares
// the rectangles the page reports with each other and with the pixels.
class tst_TTFinalPage : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("teams");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the wagers of three teams") << 3 << 3 << "vsadil" << QSize(976, 595);
        QTest::newRow("the reveal halfway") << 4 << 2 << "B · správně · +1 500 → 12 300" << QSize(976, 595);
        QTest::newRow("eight teams in full screen") << 8 << 8 << "C · špatně · −999 999 → 0" << QSize(1840, 880);
        QTest::newRow("eight teams in a small window") << 8 << 5 << "A · správně · +0 → −50" << QSize(600, 400);
    }

    // Every row inside the page below the title and above the note, one under
    // another, its name box in its colour and its text whole in the one font;
    // a row not yet revealed paints nothing.
    void rows()
    {
        QFETCH(int, teams);
        QFETCH(int, shown);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        TForm form;
        auto *page = new TTFinalPage(&form);
        page->SetBounds(0, 0, size.width(), size.height());
        page->SetTitle(QStringLiteral("Finále"));
        page->SetRows(rowsOf(teams, text, shown));
        page->SetNote(QStringLiteral("? ukáže další tým."));
        const QImage picture = Snapshot(page);
        // Taken after the rows and the note are set, so a font that depends on them is measured in
        // its final size.
        const QFontMetrics metrics(page->RowFont());
        QVERIFY(page->RowFont().pixelSize() >= 6);
        // QRect::bottom() is the last pixel row inside, so a strict less-than still lets two
        // rectangles touch: one ending at 19 and one starting at 20 pass.
        QVERIFY(page->TitleRect().bottom() < page->RowRect(0).top());
        QVERIFY(page->rect().contains(page->NoteRect()));
        for (int row = 0; row < teams; ++row) {
            const QRect band = page->RowRect(row);
            QVERIFY(page->rect().contains(band));
            QVERIFY(band.bottom() < page->NoteRect().top());
            if (row > 0)
                QVERIFY(page->RowRect(row - 1).bottom() < band.top());
            QVERIFY(metrics.horizontalAdvance(text) <= page->TextRect(row).width());
            QVERIFY(page->NameRect(row).right() < page->TextRect(row).left());
            // Near the right edge instead of the centre, where the letters of the name could cover
            // the box's colour.
            const QPoint inBox(page->NameRect(row).right() - 4, page->NameRect(row).center().y());
            if (row < shown)
                QCOMPARE(picture.pixelColor(inBox), ColorToQColor(Colours[row]));
            else
                QCOMPARE(picture.pixelColor(inBox).alpha(), 0);
        }
    }
};

QTEST_MAIN(tst_TTFinalPage)
#include "tst_ttfinalpage.moc"
