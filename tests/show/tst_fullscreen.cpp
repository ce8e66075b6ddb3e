// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "pagecheck.h"
#include "showwalk.h"
#include "showscale.h"
#include "tbutton.h"
#include "tcolorbutton.h"
#include "textfit.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>

// Runs on the tests' offscreen screen of 1920×1080 (see tests/CMakeLists.txt),
// so that a real full-screen window has a projector's size.
namespace {

// The topics of fullscreen.dat, in file order.
enum Topic { Otazky = 1, Temata, Pribehy };

// The pages are reached by clicking the buttons themselves, so open() has to start while the
// topics are showing; it does not find its way back from another page.
struct Window : FixtureWindow {
    Window()
        : FixtureWindow(QStringLiteral("fullscreen.dat"))
    {
        form->Silent = true;
    }

    // Topics count from 1 here and from 0 in the button list, so Otazky (1) is item 0.
    TButton *topic(int n) const { return qobject_cast<TButton *>(form->TopicButtons->Item(n - 1)); }
    // Finds a cube by its Tag, not by its place in the list. The result is null when no cube has
    // that number, and callers click it unchecked.
    TButton *cube(int n) const
    {
        for (int i = 0; i < form->CubeButtons->Count(); ++i) {
            if (form->CubeButtons->Item(i)->Tag() == n)
                return qobject_cast<TButton *>(form->CubeButtons->Item(i));
        }
        return nullptr;
    }

    // Goes from the topics to the named page: topics, cubes, question, reveal,
    // justification, theme, story, story-revealed.
    void open(const QString &page)
    {
        if (page == QLatin1String("topics"))
            return;
        // "story" and "story-revealed" both start with "story" and lead to Pribehy. Any page not
        // matched by a prefix, "cubes" included, goes through Otazky.
        const int t = page.startsWith(QLatin1String("theme")) ? Temata : page.startsWith(QLatin1String("story")) ? Pribehy : Otazky;
        topic(t)->Click();
        if (page == QLatin1String("cubes"))
            return;
        cube(t == Otazky ? 10 : 1)->Click();
        // The same button moves a question on: one press reveals the answer, a second brings the
        // justification. "question", "theme" and "story" need none.
        const int presses = page == QLatin1String("reveal") || page == QLatin1String("story-revealed") ? 1
            : page == QLatin1String("justification")                                                      ? 2
                                                                                                          : 0;
        for (int i = 0; i < presses; ++i)
            form->IBtnOdpoved->Click();
    }
};

// Every size and font of the window, in creation order.
QStringList sizesOf(const TTIFoHlavni *form)
{
    QStringList sizes;
    for (const TControl *control : form->findChildren<TControl *>()) {
        // The lists are compared entry by entry, so two of them match only if the same controls
        // exist in the same order. Take both with the same page open.
        QString line = describe(control) + QStringLiteral(" %1,%2 %3x%4").arg(control->Left()).arg(control->Top())
                                                .arg(control->Width()).arg(control->Height());
        if (auto *panel = qobject_cast<const TTPanel *>(control))
            line += QStringLiteral(" border %1").arg(panel->BorderWidth());
        line += QStringLiteral(" font %1/%2").arg(const_cast<TControl *>(control)->Font().Height())
                    .arg(const_cast<TControl *>(control)->Font().Size());
        sizes.append(line);
    }
    return sizes;
}

} // namespace

// Each test builds its own window, so no layout or opened cube is carried from one row to the
// next.
class tst_FullScreen : public QObject
{
    Q_OBJECT

private slots:
    void pagesFitTheScreen_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("page");
        // The tighter side decides. For 1920×1080, 1920 / 1016 is 1.88976 and 1080 / 741 is
        // 1.45749, so the height wins; for 1024×768 and 800×600 it is the width.
        const struct {
            QSize client;
            double scale; // min(W / 1016, H / 741), worked out by hand
        } screens[] = {{{1016, 741}, 1.0},       {{1280, 800}, 1.07962},  {{1920, 1080}, 1.45749}, {{1920, 1200}, 1.61943},
                       {{3840, 2160}, 2.91498}, {{1024, 768}, 1.00787}, {{800, 600}, 0.787402}};
        // Seven sizes by eight pages give 56 rows, named like "1920x1080 reveal".
        for (const auto &screen : screens) {
            for (const char *page : {"topics", "cubes", "question", "reveal", "justification", "theme", "story",
                                     "story-revealed"}) {
                QTest::addRow("%dx%d %s", screen.client.width(), screen.client.height(), page)
                    << screen.client << screen.scale << QString::fromLatin1(page);
            }
        }
    }

    void pagesFitTheScreen()
    {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        QFETCH(QString, page);
        Window w;
        w.form->SetFullScreenLayout(true);
        // Setting the client size by hand allows sizes larger than the test screen, such as
        // 3840×2160.
        w.form->SetClientSize(client.width(), client.height());
        // The table's scales are rounded to six digits, which can put them up to 5e-6 off, hence
        // the tolerance.
        QVERIFY(qAbs(w.form->Scale() - scale) < 1e-5);
        // The page is opened after scaling here; leavingFullScreenRestoresEverySize opens it first
        // and scales afterwards, so both orders are tried.
        w.open(page);
        verifyNothingClipped(w.form);
        QCOMPARE(w.form->IPanHead->Height(), ScaledSize(86, scale));
        QCOMPARE(w.form->IPanPaticka->Height(), ScaledSize(60, scale));
        if (page == QLatin1String("question")) {
            // A short question keeps the file's size, at the show's scale.
            QCOMPARE(w.form->Question()->ILblOtazkaText->Font().Size(), qRound(26 * scale));
            // At 1920×1080 the question's 26 becomes 37.89, rounded to 38, and the answer's 24
            // becomes 34.98, rounded to 35.
            QCOMPARE(w.form->Question()->ILblOdpovedA->Font().Size(), qRound(24 * scale));
        }
    }

    void everyPageHasTheScaledBorder_data()
    {
        QTest::addColumn<QString>("panel");
        for (const char *panel : {"IPanOtazkaHlavni", "IPanOtazkaZdovodneni", "IPanTemaHlavni", "IPanPribehHlavni",
                                  "IPanPoradi", "IPanBzucaky", "IPanTelefony", "IPanFinale"})
            QTest::newRow(panel) << QString::fromLatin1(panel);
    }

    // Pages shown over another (the standings, the buzzer test, the join
    // page, the final) are framed as the cube's pages are, at any scale.
    void everyPageHasTheScaledBorder()
    {
        QFETCH(QString, panel);
        FixtureWindow w(QStringLiteral("teams.dat"));
        w.form->Silent = true;
        w.form->SetFullScreenLayout(true);
        w.form->SetClientSize(1920, 1080);
        // The panel is looked up by object name, so renaming one in the form fails the check below
        // rather than dereferencing null.
        const auto *page = w.form->findChild<TTPanel *>(panel);
        QVERIFY(page);
        QCOMPARE(page->BorderWidth(), ScaledSize(Designed::PageBorder, w.form->Scale()));
        // Going back must give the designed border itself, with no rounding left over from the
        // scaled one.
        w.form->SetFullScreenLayout(false);
        w.form->SetClientSize(Designed::ClientSize.width(), Designed::ClientSize.height());
        QCOMPARE(page->BorderWidth(), Designed::PageBorder);
    }

    void leavingFullScreenRestoresEverySize_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"topics", "cubes", "question", "justification", "theme", "story-revealed"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }

    void leavingFullScreenRestoresEverySize()
    {
        QFETCH(QString, page);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.form));
        w.open(page);
        // Taken after the page is open, so that the later lists describe the same controls.
        const QStringList designed = sizesOf(w.form);

        QTest::keyClick(w.form, Qt::Key_F11);
        // The new size arrives through the event loop, so it is waited for before the scale is
        // read.
        QTRY_COMPARE(w.form->size(), QSize(1920, 1080));
        QVERIFY(qAbs(w.form->Scale() - 1080.0 / 741) < 1e-9);
        // Without this, a layout that never changed would pass the final comparison.
        QVERIFY(sizesOf(w.form) != designed);
        verifyNothingClipped(w.form);

        QTest::keyClick(w.form, Qt::Key_F11);
        QTRY_COMPARE(w.form->size(), QSize(1016, 741));
        QCOMPARE(w.form->Scale(), 1.0);
        QCOMPARE(sizesOf(w.form), designed);
    }

    void playedCubesStayPlayed()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.form));
        w.open(QStringLiteral("cubes"));
        // Opening cube 3 and going back is what marks it as played.
        w.cube(3)->Click();
        w.form->IBtnZpet->Click();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Cubes);
        // The count includes the played cube, which is hidden but stays in the list. The loop
        // below relies on the tags running from 1 to this count.
        const int cubes = w.form->CubeButtons->Count();

        // F5 enters full screen and Escape leaves it, in that order, so comparing the key with F5
        // gives the state expected after each press.
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_Escape}) {
            QTest::keyClick(w.form, key);
            QTRY_COMPARE(w.form->isFullScreen(), key == Qt::Key_F5);
            QTRY_COMPARE(w.form->Scale() > 1, key == Qt::Key_F5);
            QCOMPARE(w.form->CubeButtons->Count(), cubes);
            // isVisibleTo asks whether the cube itself is hidden within the form, whatever the
            // state of the window.
            for (int n = 1; n <= cubes; ++n)
                QCOMPARE(w.cube(n)->isVisibleTo(w.form), n != 3);
        }
    }
};

QTEST_MAIN(tst_FullScreen)
#include "tst_fullscreen.moc"
