/*
 * Opens story cubes in a real main window and checks the texts, their order on the page and the
 * sizes their fonts shrink to. StoryWindow copies the fixture into a temporary folder, creates the
 * form on it and opens a cube by setting the topic and behaviour, showing the page and filling it,
 * in that order. The tests then read captions, fonts and positions straight from the form's
 * controls. Font sizes are checked from both sides: the size chosen fits, and one size more does
 * not.
 */
#include "tapplication.h"
#include "tbutton.h"
#include "textfit.h"
#include "tgraphiccontrol.h"
#include "tifohlavni.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "ttlabel.h"
#include "ttpanel.h"

#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window on pages.dat, with a story cube opened as a click would.
struct StoryWindow {
    // Declared before the form and so removed after it: the destructor frees the form while the
    // folder still exists.
    QTemporaryDir folder;
    // Becomes null if the form is destroyed by other means, which keeps the destructor from
    // freeing it twice.
    QPointer<TTIFoHlavni> form;

    StoryWindow()
    {
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(QStringLiteral(FIXTURES "/pages.dat"), path);
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
    }
    ~StoryWindow()
    {
        if (form)
            form->Free();
    }

    // The topic and the behaviour are set before the page is shown and filled, so both steps find
    // the state a click would have left.
    void open(const QString &topic, int cube)
    {
        form->CurrentTopic = topic;
        form->BehaviourType = QStringLiteral("PRIBEH");
        form->ShowPage(pgPribeh);
        form->FillStory(topic, cube);
    }

    // The border is taken off twice, at the top and at the bottom.
    int available() const
    {
        return form->IPanPribehHlavni->ClientHeight() - 2 * form->IPanPribehHlavni->BorderWidth();
    }
    int column() const { return SumTextHeights({form->ILblPribehAnotace, form->IBvlPribehMezera, form->ILblPribehText}); }
};

} // namespace

class tst_StoryPage : public QObject
{
    Q_OBJECT

private slots:
    // One row for a complete story and two for incomplete data, where both labels are expected to
    // be empty rather than keep an earlier text.
    void fillStory_data()
    {
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("annotation");
        QTest::addColumn<QString>("text");
        QTest::newRow("trimmed fields") << 1 << "O koni na Vyšehradě" << "Šemík skočil z hradeb.";
        QTest::newRow("fields too few: empty texts") << 2 << "" << "";
        QTest::newRow("no data line: empty texts") << 3 << "" << "";
    }

    void fillStory()
    {
        QFETCH(int, cube);
        QFETCH(QString, annotation);
        QFETCH(QString, text);
        StoryWindow w;
        w.open(QStringLiteral("Příběhy"), cube);
        QCOMPARE(w.form->ILblPribehAnotace->Caption(), annotation);
        QCOMPARE(w.form->ILblPribehText->Caption(), text);
        QVERIFY(!w.form->ILblPribehText->Visible()); // hidden until "?"
        QVERIFY(w.form->IBtnOdpoved->Visible());
        QCOMPARE(w.form->ILblPribehAnotace->Font().Size(), 26);
        QCOMPARE(w.form->ILblPribehText->Font().Size(), 24);
        // Annotation, line and text stand in this order.
        QCOMPARE(w.form->ILblPribehAnotace->Top(), 50);
        // The line starts right where the annotation ends, so its place follows the annotation's
        // height instead of being fixed.
        QCOMPARE(w.form->IBvlPribehMezera->Top(), 50 + w.form->ILblPribehAnotace->Height());
    }

    void revealShowsTheText()
    {
        StoryWindow w;
        w.open(QStringLiteral("Příběhy"), 1);
        w.form->IBtnOdpoved->Click();
        QCOMPARE(w.form->CurrentPage(), int(pgPribeh));
        QVERIFY(w.form->ILblPribehText->Visible());
        QVERIFY(!w.form->IBtnOdpoved->Visible());
        // The text starts 20 px below the top of the line, not below its bottom edge.
        QCOMPARE(w.form->ILblPribehText->Top(), w.form->IBvlPribehMezera->Top() + 20);
        const QFontMetrics metrics(w.form->ILblPribehText->Font().ToQFont());
        // Ascent plus descent is the height of a single line, so this also proves that the short
        // text does not wrap.
        QCOMPARE(w.form->ILblPribehText->Height(), metrics.ascent() + metrics.descent());
        w.form->IBtnZpet->Click(); // back to the cubes
        QCOMPARE(w.form->CurrentPage(), int(pgOblast));
    }

    void wideAnnotationThenTallText()
    {
        StoryWindow w;
        w.open(QStringLiteral("Dlouhý příběh"), 1);
        TTLabel *annotation = w.form->ILblPribehAnotace;
        TTLabel *text = w.form->ILblPribehText;
        // The annotation shrinks alone until its one line fits the width...
        QVERIFY(annotation->Font().Size() < 60);
        // MeasureTextHeight gives the width through its second argument; only that width matters
        // here.
        int width = 0;
        MeasureTextHeight(annotation, &width);
        QVERIFY(width <= annotation->ClientWidth());
        // One size more has to overflow, which proves that the fit stopped at the largest size and
        // did not shrink too far.
        annotation->Font().SetSize(annotation->Font().Size() + 1);
        MeasureTextHeight(annotation, &width);
        QVERIFY(width > annotation->ClientWidth());
        // Put back before the height checks below, which depend on the annotation's fitted size.
        annotation->Font().SetSize(annotation->Font().Size() - 1);
        const QFontMetrics metrics(annotation->Font().ToQFont());
        QCOMPARE(annotation->Height(), metrics.ascent() + metrics.descent());
        // ...then the text alone until annotation, line and text fit the page.
        QVERIFY(text->Font().Size() < 40);
        QCOMPARE(w.available(), 495);
        // The text is still hidden and a hidden label does not count in the column, so without
        // this the check would pass on the annotation and line alone.
        text->SetVisible(true);
        QVERIFY(w.column() <= w.available());
        // The same proof from above for the text. The size is not restored, as nothing is measured
        // after it.
        text->Font().SetSize(text->Font().Size() + 1);
        QVERIFY(w.column() > w.available());
    }

    void resizeWhileHiddenKeepsTheTextSize()
    {
        StoryWindow w;
        w.open(QStringLiteral("Dlouhý příběh"), 1);
        QVERIFY(w.form->ILblPribehText->Font().Size() < 40);
        w.form->SetClientSize(1100, 760); // refits: the hidden text does not count
        // 40 is the text's size when nothing makes it shrink: while it is hidden, the annotation
        // and the line fit by themselves.
        QCOMPARE(w.form->ILblPribehText->Font().Size(), 40);
        w.form->IBtnOdpoved->Click();
        w.form->SetClientSize(1016, 741); // shown now: it shrinks again
        QVERIFY(w.form->ILblPribehText->Font().Size() < 40);
    }
};

QTEST_MAIN(tst_StoryPage)
#include "tst_storypage.moc"
