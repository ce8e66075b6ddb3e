// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "exceptions.h"
#include "tgraphiccontrol.h"
#include "tnotebook.h"

#include <QTest>

// Adds pages to a TNotebook and checks that one page at a time is shown while all of them keep the
// size of the book. The first page added is shown from the start. Changing the index must call
// OnPageChanged only when another existing page comes up.
class tst_TNotebook : public QObject
{
    Q_OBJECT

private slots:
    void pagesFillTheBookShownOrNot()
    {
        TWinControl parent(nullptr);
        auto *book = new TNotebook(&parent);
        book->SetBounds(0, 0, 300, 200);
        TWinControl *first = book->AddPage(QStringLiteral("one"));
        TWinControl *second = book->AddPage(QStringLiteral("two"));
        QVERIFY(first->Visible());
        QVERIFY(!second->Visible());
        QCOMPARE(second->geometry(), QRect(0, 0, 300, 200));
        book->SetBounds(0, 0, 500, 400);
        QCOMPARE(first->geometry(), QRect(0, 0, 500, 400));
        QCOMPARE(second->geometry(), QRect(0, 0, 500, 400)); // hidden, yet laid out
        QCOMPARE(second->Caption(), QStringLiteral("two"));
    }

    void pageChangedOnlyOnARealChange_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("shown");

        QTest::newRow("to another page") << QList<int>{1} << 1 << 1;
        QTest::newRow("to the page shown") << QList<int>{0} << 0 << 0;
        // The index goes from 0 to 2 and back to 0, so two changes are reported although the first
        // page is shown again at the end.
        QTest::newRow("there and back") << QList<int>{2, 0} << 2 << 0;
        QTest::newRow("the same page twice") << QList<int>{1, 1} << 1 << 1;
        QTest::newRow("out of range is ignored") << QList<int>{3, -1} << 0 << 0;
    }

    void pageChangedOnlyOnARealChange()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, changes);
        QFETCH(int, shown);
        TWinControl parent(nullptr);
        auto *book = new TNotebook(&parent);
        for (int i = 0; i < 3; ++i)
            book->AddPage(QString::number(i));
        int changed = 0;
        // Set only after the pages are added, so that nothing reported while adding them is
        // counted.
        book->OnPageChanged = [&](QObject *sender) {
            // A failed comparison returns from the handler only, so the count stays behind as
            // well.
            QCOMPARE(sender, book);
            ++changed;
        };
        for (int index : indexes)
            book->SetPageIndex(index);
        QCOMPARE(changed, changes);
        QCOMPARE(book->PageIndex(), shown);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(book->Page(i)->Visible(), i == shown);
        // Reading a page that does not exist throws, whereas setting such an index is silently
        // ignored.
        QVERIFY_THROWS_EXCEPTION(EListError, book->Page(3));
    }
};

QTEST_MAIN(tst_TNotebook)
#include "tst_tnotebook.moc"
