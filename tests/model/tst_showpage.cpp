// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "showpage.h"

#include <QSet>
#include <QTest>

// Checks the fixed table of pages: one row for each page gives its name and two traits, and the
// test looks the name up in both directions.
class tst_ShowPage : public QObject
{
    Q_OBJECT

private slots:
    void everyPageHasItsOwnName_data()
    {
        QTest::addColumn<TShowPage>("page");
        QTest::addColumn<QString>("name");
        // No row has both this and the next column true: a page that covers others is not part of
        // a cube.
        QTest::addColumn<bool>("covering");
        QTest::addColumn<bool>("cube");
        QTest::newRow("topics") << TShowPage::Topics << "seznam" << false << false;
        QTest::newRow("cubes") << TShowPage::Cubes << "oblast" << false << false;
        QTest::newRow("question") << TShowPage::Question << "otazka" << false << true;
        QTest::newRow("theme") << TShowPage::Theme << "tema" << false << true;
        QTest::newRow("story") << TShowPage::Story << "pribeh" << false << true;
        QTest::newRow("justification") << TShowPage::Justification << "otazka_zduvodneni" << false << true;
        QTest::newRow("standings") << TShowPage::Standings << "poradi" << true << false;
        QTest::newRow("buzzer test") << TShowPage::BuzzerTest << "bzucaky" << true << false;
        QTest::newRow("join page") << TShowPage::Join << "telefony" << true << false;
        // The final is neither covering nor a cube page, so code asking only those two questions
        // treats it like the topics.
        QTest::newRow("final") << TShowPage::Final << "finale" << false << false;
    }

    void everyPageHasItsOwnName()
    {
        QFETCH(TShowPage, page);
        QFETCH(QString, name);
        QFETCH(bool, covering);
        QFETCH(bool, cube);
        QCOMPARE(ShowPageName(page), name);
        // The way back from the name; two pages sharing a name would fail here for one of them.
        QCOMPARE(ShowPageNamed(name), std::optional<TShowPage>(page));
        QCOMPARE(IsCoveringPage(page), covering);
        QCOMPARE(IsCubePage(page), cube);
    }

    void anUnknownNameIsNoPage()
    {
        QCOMPARE(ShowPageNamed(QStringLiteral("prazdna6")), std::nullopt);
        // A null string gives no page either, not a default one.
        QCOMPARE(ShowPageNamed(QString()), std::nullopt);
        // Names are matched with their case.
        QCOMPARE(ShowPageNamed(QStringLiteral("SEZNAM")), std::nullopt);
    }
};

// Plain functions need no application object.
QTEST_APPLESS_MAIN(tst_ShowPage)
#include "tst_showpage.moc"
