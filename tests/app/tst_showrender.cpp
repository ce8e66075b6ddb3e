// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gamefile.h"
#include "testpaths.h"
#include "pagepicture.h"
#include "picturegate.h"
#include "showrender.h"
#include "showwalk.h"
#include "startup.h"
#include "tapplication.h"
#include "tcolor.h"
#include "tifohlavni.h"
#include "tobjectlist.h"
#include "tquestionpage.h"
#include "ttbitbtn.h"
#include "ttlabel.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Paths come back relative to the folder, such as "01-zemepis/000-cubes.png", and sorted, because
// QDirIterator promises no order and callers compare the whole list with a literal one.
QStringList picturesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A file that cannot be opened gives an empty string, so the failure shows in the caller's next
// check for some expected text.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many pixels of the rectangle have exactly this colour.
int pixelsOf(const QImage &image, const QRect &rect, TColor colour)
{
    // Only exact matches count, so the blended pixels at the edges of letters are left out. That
    // is why callers ask for "more than 20" and not for an exact number.
    const QRgb wanted = ColorToQColor(colour).rgb();
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. A
    // rectangle at y = 681 with height 60 covers rows 681 to 740. It must lie within the picture.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    return count;
}

// The result can be used on a rendered picture only while the window's client area has the size of
// that render; callers set the size first.
QRect windowRect(const TControl *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The number of pixels in which two pictures differ.
int differingPixels(const QImage &a, const QImage &b)
{
    // Pictures of different sizes have no pixel pairs to compare, so all of the first one counts
    // as different. A missing file loads as a null image and ends here too.
    if (a.size() != b.size())
        return a.width() * a.height();
    // Both are brought to one format of 32 bits a pixel, which lets the scan lines be read as QRgb
    // values and keeps the stored format from counting as a difference.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            count += p[column] != q[column] ? 1 : 0;
    }
    return count;
}

} // namespace

// Renders shows into temporary folders with RenderShow and reads the files back. The expected
// places and colours come partly from a live TTIFoHlavni form opened at the same size, so render
// and player are held to each other. Two cases only compute: the slugs that name the topic
// folders, and the parsing of --render with --size. QtTest runs a function ending in _data first
// and then the function of that name once for each row.
class tst_ShowRender : public QObject
{
    Q_OBJECT

private slots:
    void topicSlug_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        QTest::newRow("Czech letters lose their marks") << QString::fromUtf8("Zeměpis") << "zemepis";
        QTest::newRow("capitals with marks") << QString::fromUtf8("ČEŠTINA Ř") << "cestina-r";
        // The leading "<" and the closing characters leave no dash at the ends, and the whole run
        // between the word and the 1 becomes a single dash.
        QTest::newRow("runs of other characters are one dash") << QString::fromUtf8("<Zvířata & \"%1\">") << "zvirata-1";
        // A name without usable characters falls back to a fixed word, so the folder name never
        // ends in a bare number and dash.
        QTest::newRow("nothing usable") << QString::fromUtf8("«»…") << "tema";
        QTest::newRow("empty") << "" << "tema";
        QTest::newRow("cut at forty") << QString(60, u'a') << QString(40, u'a');
    }

    void topicSlug()
    {
        QFETCH(QString, name);
        QFETCH(QString, slug);
        QCOMPARE(TopicSlug(name), slug);
    }

    // The demo as a presenter reviews it: every page and state, and the pixels
    // the player shows at the same steps.
    void demoRendered()
    {
        QTemporaryDir folder;
        int topicsSeen = 0;
        const TRenderResult result = RenderShow(TestPath("DEMO"), folder.path(), DesignedClientSize,
                                                [&topicsSeen](int topic, int topics, const QString &) {
                                                    // A failed QCOMPARE returns from this lambda only:
                                                    // the failure is recorded and the render goes on.
                                                    QCOMPARE(topics, 4);
                                                    // The last reported number is kept, not a count of
                                                    // calls, so 4 at the end means that the fourth topic
                                                    // was reached.
                                                    topicsSeen = topic;
                                                });
        QCOMPARE(result.Error, QString());
        QCOMPARE(topicsSeen, 4);
        const QStringList files = picturesIn(folder.path());
        // 1 topic page; 4 cube grids; 15 + 8 questions in three states; 9 themes; 4 stories in two.
        QCOMPARE(files.size(), 1 + 4 + 3 * (15 + 8) + 9 + 2 * 4);
        // The sum above is 91. Comparing RenderShow's own count with the files on disk also
        // catches two pictures written under one name.
        QCOMPARE(result.Pictures, files.size());
        // One name of each kind shows the pattern: a topic number of two digits, its slug, a cube
        // number of three digits and the state. Cube 000 is the topic's grid.
        for (const char *expected : {"00-topics.png", "01-zemepis/000-cubes.png", "01-zemepis/012-reveal.png",
                                        "02-priroda/008-justification.png", "03-cestina/008-theme.png",
                                        "04-povesti/004-story-revealed.png"})
            QVERIFY2(files.contains(QLatin1String(expected)), expected);
        const QString index = readText(folder.filePath(QStringLiteral("index.html")));
        // The index must refer to each picture exactly once, by its path relative to the output
        // folder.
        for (const QString &file : files)
            QCOMPARE(index.count(QStringLiteral("src=\"%1\"").arg(file)), 1);
        QVERIFY(index.contains(QString::fromUtf8("Zeměpis · kostka 3 · správná odpověď")));
        // Loading each file again also proves that it is a readable picture, since a broken one
        // would have an empty size.
        for (const QString &file : files)
            QCOMPARE(QImage(folder.filePath(file)).size(), DesignedClientSize);

        // The player, on the same file at the same size, says where things are.
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(TestPath("DEMO"));
        // With the client area at the render's size, a control's place in the window is also its
        // place in the picture.
        form->SetClientSize(DesignedClientSize.width(), DesignedClientSize.height());
        form->Show();
        const QImage topics(folder.filePath(QStringLiteral("00-topics.png")));
        // The sample is taken 8 pixels in from the button's left edge at half its height, where
        // the render must show the button's background colour.
        const QRect firstTopic = windowRect(form->TopicButtons->Item(0), form);
        QCOMPARE(QColor(topics.pixel(firstTopic.left() + 8, firstTopic.center().y())), ColorToQColor(form->ButtonBackColor));

        form->TopicButtons->Item(0)->Click();
        // The cube is found by its Tag and not by its index, so the check does not depend on the
        // order of the buttons.
        for (int i = 0; i < form->CubeButtons->Count(); ++i)
            if (form->CubeButtons->Item(i)->Tag() == 3)
                form->CubeButtons->Item(i)->Click();
        // The question page has to be open before its labels and the index of the correct answer
        // are read below.
        QCOMPARE(form->CurrentPage(), TShowPage::Question);
        const QImage question(folder.filePath(QStringLiteral("01-zemepis/003-question.png")));
        const QImage reveal(folder.filePath(QStringLiteral("01-zemepis/003-reveal.png")));
        for (int i = 0; i < 4; ++i) {
            const QRect row = windowRect(qobject_cast<TControl *>(form->Question()->AnswerLabels.at(i)), form);
            const bool correct = i == form->Question()->CorrectAnswerIndex;
            QVERIFY(pixelsOf(question, row, TQuestionPage::AnswerColor) > 20);
            QCOMPARE(pixelsOf(question, row, TQuestionPage::RevealedWrongColor), 0);
            // Comparing with a bool checks both directions: the correct row must be yellow and not
            // in the wrong answers' colour, and the other three rows must be the reverse.
            QCOMPARE(pixelsOf(reveal, row, TQuestionPage::BlinkYellow) > 20, correct);
            QCOMPARE(pixelsOf(reveal, row, TQuestionPage::RevealedWrongColor) > 20, !correct);
        }
        // In the yellow phase the answer button's "?" blinks with the answer.
        QVERIFY(pixelsOf(reveal, windowRect(form->IBtnOdpoved, form), TQuestionPage::BlinkYellow) > 5);
        QCOMPARE(pixelsOf(question, windowRect(form->IBtnOdpoved, form), TQuestionPage::BlinkYellow), 0);
        form->Free();
    }

    void otherSizeAndEscapedNames()
    {
        QTemporaryDir folder;
        // The folder does not exist yet and has a space and accented letters in its name, so
        // RenderShow has to create it and cope with such a path.
        const QString out = folder.filePath(QStringLiteral("nová složka"));
        const QSize size(1280, 800);
        const TRenderResult result = RenderShow(TestPath("FIXTURES", "/render_names.dat"), out, size);
        QCOMPARE(result.Error, QString());
        // The topic whose kind opens no page still has its grid.
        QCOMPARE(picturesIn(out), (QStringList{"00-topics.png", "01-zvirata-1/000-cubes.png",
                                               "01-zvirata-1/001-justification.png", "01-zvirata-1/001-question.png",
                                               "01-zvirata-1/001-reveal.png", "01-zvirata-1/002-justification.png",
                                               "01-zvirata-1/002-question.png", "01-zvirata-1/002-reveal.png",
                                               "02-nezname-chovani/000-cubes.png"}));
        QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("01-zvirata-1/002-reveal.png"))).size(), size);
        const QString index = readText(QDir(out).filePath(QStringLiteral("index.html")));
        // Folders use the slug, but the index shows the name itself, escaped for HTML. The "%1"
        // must come through as text and not be filled in as a placeholder.
        QVERIFY(index.contains(QString::fromUtf8("&lt;Zvířata &amp; &quot;%1&quot;&gt; · kostka 2 · zdůvodnění")));
        // This says something only after the check before it, because an index that could not be
        // read would not contain the raw name either.
        QVERIFY(!index.contains(QString::fromUtf8("<Zvířata")));
    }

    // With teams: their standings, and the strip at zero on every page.
    void teamsRendered()
    {
        QTemporaryDir folder;
        const TRenderResult result = RenderShow(TestPath("SHOW_FIXTURES", "/teams.dat"), folder.path(), QSize(1016, 741));
        QCOMPARE(result.Error, QString());
        const QStringList files = picturesIn(folder.path());
        QVERIFY(files.contains(QStringLiteral("00-standings.png")));
        QCOMPARE(result.Pictures, files.size());
        QVERIFY(readText(folder.filePath(QStringLiteral("index.html"))).contains(QString::fromUtf8("pořadí týmů")));
        // The first team's box, in the palette's orange, at the footer of every page.
        const QRect footer(0, 741 - 60, 1016, 60);
        // The footer covers rows 681 to 740. TColor holds blue, green and red from the high byte
        // down, so 0x009FE6 is red E6, green 9F and blue 00.
        for (const QString &file : files)
            QVERIFY2(pixelsOf(QImage(folder.filePath(file)), footer, 0x009FE6) > 500, qPrintable(file));
        // No game was written: a render plays nothing.
        QVERIFY(!QFileInfo::exists(GameFilePath(TestPath("SHOW_FIXTURES", "/teams.dat"))));
    }

    // Each page's picture is in its render: right of the texts, or below them.
    void picturesRendered_data()
    {
        QTest::addColumn<bool>("late");
        QTest::newRow("pictures read at once") << false;
        QTest::newRow("pictures that come late are waited for") << true;
    }

    void picturesRendered()
    {
        QFETCH(bool, late);
        QTemporaryDir folder;
        // Optional, so that the workers are occupied in the late case only, and declared out here
        // so that they stay under control until the test ends.
        std::optional<BusyPictureWorkers> busy;
        if (late) {
            // Held until the first cube is being opened, past the time a page waits for its picture.
            busy.emplace(TestPath("PICTURE_FIXTURES", "/tiny.png"));
            // The grid's file serves as the sign that the walk has got to the first topic's cubes.
            // The path is captured by value because this variable is gone before RenderShow
            // creates the file.
            const QString grid = folder.filePath(QStringLiteral("01-mapy/000-cubes.png"));
            busy->ReleaseWhen([grid] { return QFile::exists(grid); }, 3 * TPagePicture::PromptMs);
        }
        const TRenderResult result = RenderShow(TestPath("FIXTURES", "/render_pictures.dat"), folder.path(), QSize(1016, 741));
        QCOMPARE(result.Error, QString());
        // Blue is in the high byte: 0xFF8000 is a blue with half green, and 0x0080FF is the orange
        // with the same bytes reversed.
        const TColor wideBlue = 0xFF8000;
        const TColor tallOrange = 0x0080FF;
        // The window is split at 1016 / 2 = 508. The top 86 and bottom 60 rows are left out, so
        // each half is 508 by 595 pixels, rows 86 to 680.
        const QRect rightHalf(508, 86, 508, 741 - 86 - 60);
        const QRect leftHalf(0, 86, 508, 741 - 86 - 60);
        const struct {
            const char *file;
            TColor colour;
        } pages[] = {{"01-mapy/001-question.png", wideBlue}, {"01-mapy/001-reveal.png", wideBlue},
                     {"01-mapy/001-justification.png", tallOrange}, {"02-temata/001-theme.png", wideBlue}};
        for (const auto &page : pages) {
            const QImage image(folder.filePath(QString::fromLatin1(page.file)));
            // More than 5000 of about 302,000 pixels shows that the picture is there, and none in
            // the left half shows that it does not reach under the texts.
            QVERIFY2(pixelsOf(image, rightHalf, page.colour) > 5000, page.file);
            QCOMPARE(pixelsOf(image, leftHalf, page.colour), 0);
        }
    }

    void unwritableFolder()
    {
        QTemporaryDir folder;
        // A plain file stands where the output folder should be. Creating a folder there fails for
        // every user, root included, which taking away permissions would not achieve.
        QFile blocker(folder.filePath(QStringLiteral("soubor")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const TRenderResult result = RenderShow(TestPath("DEMO"), blocker.fileName(), DesignedClientSize);
        QVERIFY(result.Error.contains(blocker.fileName()));
        QCOMPARE(result.Pictures, 0);
    }

    void sizeOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: it renders
        QTest::addColumn<QSize>("size");
        QTest::newRow("the designed size") << QStringList{"--render", "out"} << -1 << DesignedClientSize;
        QTest::newRow("another size") << QStringList{"--render", "out", "--size", "1920x1080"} << -1 << QSize(1920, 1080);
        // Sizes out of range, above or below, are refused with exit code 2 and not adjusted.
        QTest::newRow("below the designed size") << QStringList{"--render", "out", "--size", "800x600"} << 2 << QSize();
        QTest::newRow("absurd") << QStringList{"--render", "out", "--size", "99999x99999"} << 2 << QSize();
        QTest::newRow("not a size") << QStringList{"--render", "out", "--size", "velká"} << 2 << QSize();
        // A size without a render has nothing to apply to and is refused, not ignored.
        QTest::newRow("size without render") << QStringList{"--size", "1920x1080"} << 2 << QSize();
    }

    void sizeOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QSize, size);
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
        // Refused rows carry an empty QSize that is not compared; only their exit code counts.
        if (exitCode < 0) {
            QCOMPARE(parsed.RenderFolder, QStringLiteral("out"));
            QCOMPARE(parsed.RenderSize, size);
        }
    }

    void renderIsWhatFullScreenShows()
    {
        QTemporaryDir folder;
        const TRenderResult result = RenderShow(TestPath("SHOW_FIXTURES", "/fullscreen.dat"), folder.path(), QSize(1920, 1080));
        QVERIFY2(result.Error.isEmpty(), qPrintable(result.Error));

        // The same walk through a real full-screen window: each page as it opens.
        QTemporaryDir quiz;
        // The live form opens a copy in a folder of its own, so the fixture is not the file being
        // played.
        QVERIFY(QFile::copy(TestPath("SHOW_FIXTURES", "/fullscreen.dat"), quiz.filePath(QStringLiteral("nastaveni.dat"))));
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(quiz.filePath(QStringLiteral("nastaveni.dat")));
        // QVERIFY and QCOMPARE leave the function by returning, so the guard frees the form on
        // those paths too. It is declared after the folder and therefore runs before the folder is
        // removed. The QPointer is null if the form is already gone.
        const auto freeForm = qScopeGuard([&form] {
            if (form)
                form->Free();
        });
        form->Show();
        form->Silent = true;
        form->showFullScreen();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The window system grants full screen in its own time, so the size is waited for. The
        // screen must be exactly 1920x1080, the size of the render, or the comparison stops here.
        QTRY_COMPARE(form->size(), QSize(1920, 1080));
        int compared = 0;
        // Builds the name under which RenderShow stored the same step: topic 1, cube 3 and
        // "question" give "01-<slug>/003-question.png". Topic 0 is the page of topics, where the
        // state is not used.
        auto compare = [&](const TShowWalk::TStep &step, const QString &state) {
            const QString file = step.Topic == 0
                ? QStringLiteral("00-topics.png")
                : QStringLiteral("%1-%2/%3-%4.png")
                      .arg(step.Topic, 2, 10, QLatin1Char('0'))
                      .arg(TopicSlug(step.TopicName))
                      .arg(step.Cube, 3, 10, QLatin1Char('0'))
                      .arg(state);
            const int differing = differingPixels(form->grab().toImage(), QImage(QDir(folder.path()).filePath(file)));
            // A difference is only reported, so the walk goes on and names all differing pictures
            // before the final count fails.
            if (differing != 0)
                qWarning("%s differs in %d pixels", qPrintable(file), differing);
            compared += differing == 0 ? 1 : 0;
        };
        // As the contact sheet shows a reveal: the blink in its yellow phase.
        auto yellowPhase = [&form] {
            auto *correct = qobject_cast<TTLabel *>(form->Question()->AnswerLabels.at(form->Question()->CorrectAnswerIndex));
            // The timer's handler is called directly, so no time passes. The label and the button
            // must be yellow together, so the loop runs until both are. The answer has to be
            // revealed before this is called.
            while (correct->Font().Color() != TQuestionPage::BlinkYellow
                   || form->IBtnOdpoved->Font().Color() != TQuestionPage::BlinkYellow)
                form->ISTmSpravnaTimer(form);
        };
        TShowWalk(form).Run([&](const TShowWalk::TStep &step) {
            // Cube 0 means that no cube is open. Such a step is treated as a grid without asking
            // the form for its page, and it falls to the default branch.
            switch (step.Cube == 0 ? TShowPage::Cubes : form->CurrentPage()) {
            case TShowPage::Question:
                compare(step, QStringLiteral("question"));
                // The order matters, since the same button moves a question on twice: the first
                // press reveals the answer, the second brings the justification. Each state is
                // compared before the next press.
                TShowWalk::Press(form->IBtnOdpoved);
                yellowPhase();
                compare(step, QStringLiteral("reveal"));
                TShowWalk::Press(form->IBtnOdpoved);
                compare(step, QStringLiteral("justification"));
                break;
            case TShowPage::Theme: compare(step, QStringLiteral("theme")); break;
            case TShowPage::Story:
                compare(step, QStringLiteral("story"));
                TShowWalk::Press(form->IBtnOdpoved);
                compare(step, QStringLiteral("story-revealed"));
                break;
            default: compare(step, QStringLiteral("cubes")); break;
            }
            return true;
        });
        // The topics, five grids, twelve questions in three states, a theme and a story in two.
        QCOMPARE(compared, 1 + 5 + 12 * 3 + 1 + 2);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ShowRender)
#include "tst_showrender.moc"
