// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "dialogrun.h"
#include "gamearchive.h"
#include "testpaths.h"
#include "messagedialogs.h"
#include "picturegate.h"
#include "stepbound.h"
#include "tapplication.h"
#include "tanswerround.h"
#include "tbutton.h"
#include "testphone.h"
#include "tgame.h"
#include "tfinalround.h"
#include "tbuzzerinputs.h"
#include "gamearchive.h"
#include "tifohlavni.h"
#include "tifomoderator.h"
#include "phoneservice.h"
#include "tminiature.h"
#include "tpresenter.h"
#include "tquestionpage.h"
#include "tshowmodel.h"
#include "tfont.h"
#include "ttbitbtn.h"
#include "ttcustomlabel.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "tttimer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include <cmath>

// Runs twice (see CMakeLists.txt): on one offscreen screen of 1920×1080, and
// on a laptop's 1366×768 beside a projector's 1920×1080.
namespace {

// The topics of presenter.dat, in file order.
enum Topic { Otazky = 1, Pribehy, Temata };

// Looked for in two forms: HTML-escaped in the presenter's content, which is rich text, and plain
// in the captions of the show.
const QString Justification = QString::fromUtf8("Vltava teče Prahou od jihu k severu.");

// The show on a copy of presenter.dat with its presenter's screen open.
struct Show {
    // Declared first and so destroyed last: the form is freed in the destructor's body while its
    // data file still exists.
    QTemporaryDir folder;
    // A guarded pointer, because a test may free the form itself. It is then null, and the
    // destructor leaves it alone.
    QPointer<TTIFoHlavni> form;
    TPresenter *presenter = nullptr;

    // The quiz of the fixture named, with the pictures it names from the pictures' fixtures.
    explicit Show(const QString &fixture = QStringLiteral("presenter.dat"), const QStringList &pictures = {})
    {
        // The data file gets the same name whatever the fixture, while the pictures keep theirs
        // and lie beside it.
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(TestPath("FIXTURES", "/") + fixture, path);
        for (const QString &picture : pictures)
            QFile::copy(TestPath("PICTURE_FIXTURES", "/") + picture, folder.filePath(picture));
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Silent = true;
        form->Show();
        presenter = AttachPresenter(form, form->Model(), true);
        // The helpers below reach the window through the presenter, so the constructor waits until
        // it is open.
        QTRY_VERIFY(presenter->IsOpen());
    }
    // One Show stands for one form and one folder, and its destructor frees them, so it is not
    // copied.
    Show(const Show &) = delete;
    Show &operator=(const Show &) = delete;
    ~Show()
    {
        if (form)
            form->Free();
    }

    TTIFoModerator *window() const { return presenter->Window(); }
    QString content() const { return window()->ILblObsah->text(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QPushButton *cube(int n) const
    {
        // Searched by object name at every call, not kept, since a click may rebuild the grid and
        // leave an old pointer dangling. The result is null when no cube has the number.
        for (QPushButton *button : window()->CubeButtons()) {
            if (button->objectName() == QStringLiteral("IBtnKostka%1").arg(n))
                return button;
        }
        return nullptr;
    }
    // Through the presenter's window, as the presenter would.
    void open(int topic, int cube)
    {
        // Topics count from 1 and the list from 0: Pribehy is 2 and takes the button at 1. The
        // topic goes first, as the cubes clicked next are those of its page. The parameter hides
        // the method cube(), hence this-> in the next line.
        click(window()->TopicButtons().at(topic - 1));
        click(this->cube(cube));
    }
};

// Whether any control the audience can see shows the text.
bool audienceShows(TTIFoHlavni *form, const QString &text)
{
    // The search goes through all levels below the form. isVisibleTo asks about the parents up to
    // the form, so a caption on a hidden page does not count even when its own control is not
    // hidden. Only captions are read, not text painted in another way.
    for (const TControl *control : form->findChildren<TControl *>()) {
        if (control->isVisibleTo(form) && control->Caption().contains(text))
            return true;
    }
    return false;
}

// The tests take the projector as the screen at index 1, which exists only when this is true.
bool isMultiScreen()
{
    return QGuiApplication::screens().size() > 1;
}

} // namespace

// Tests the presenter's window together with the show it steers. Most tests click or type in the
// presenter's window and read the outcome from the form, its model or the window's labels; some
// act on the show and watch the window follow. Each builds its own Show, so scores, opened cubes
// and bindings do not pass from one test to the next. QTRY checks are used where a change arrives
// through the event loop, plain ones where it must be there when the click returns.
class tst_Presenter : public QObject
{
    Q_OBJECT

private slots:
    void twoWindowsOnTheScreens()
    {
        Show show;
        QCOMPARE(show.form->windowTitle(), QStringLiteral("vortena"));
        QCOMPARE(show.window()->windowTitle(), QString::fromUtf8("vortena – moderátor"));
        QVERIFY(show.window()->isWindow() && show.form->isWindow());
        QScreen *primary = QGuiApplication::primaryScreen();
        if (isMultiScreen()) {
            // With two screens the show belongs on the second and the presenter on the primary
            // one.
            QScreen *projector = QGuiApplication::screens().at(1);
            QTRY_VERIFY(show.form->isFullScreen());
            QCOMPARE(show.form->screen(), projector);
            QTRY_COMPARE(show.form->geometry(), projector->geometry());
            QCOMPARE(show.window()->screen(), primary);
            QTRY_VERIFY(show.window()->isMaximized());
            // Full screen is scaled as full screen always is.
            QVERIFY(show.form->Scale() > 1);
        } else {
            // On a single screen neither window may cover the other, so neither is full screen or
            // maximized.
            QVERIFY(!show.form->isFullScreen());
            QVERIFY(!show.window()->isMaximized());
            const QRect area = primary->availableGeometry();
            QVERIFY(area.contains(show.form->geometry()));
            QVERIFY(area.contains(show.window()->geometry()));
            // Side by side: the show's window at its designed size, the presenter's right of it.
            QCOMPARE(show.form->size(), QSize(1016, 741));
            // right() is the last column inside the rectangle, so a left edge greater than it
            // means no overlap. The show's 1016 pixels leave about 900 of a 1920 wide screen to
            // the presenter.
            QVERIFY(show.window()->geometry().left() > show.form->geometry().right());
        }
    }

    // An error over the show in full screen (on the projector, where there is one)
    // reads from the room as the show does: at its scale, centred on its screen.
    void errorDialogTakesTheShowsScale()
    {
        Show show;
        // Asked for explicitly, so that the run with one screen, where the show starts in a
        // window, tests the same thing.
        show.form->SetFullScreen(true);
        QTRY_VERIFY(show.form->isFullScreen());
        // The scale follows the window a little later. The designed height of 741 goes into 1080
        // about 1.46 times, so passing 1.4 shows that the scale of the full screen is in force
        // before it is read.
        QTRY_VERIFY(show.form->Scale() > 1.4);
        const double scale = show.form->Scale();
        show.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(show.form));
        // Rounds to the nearest whole pixel: 20 at a scale of 1.46 is 29.2 and gives 29. Halves go
        // away from zero, so a negative height rounds like a positive one.
        const auto scaled = [scale](int designed) { return int(std::lround(designed * scale)); };
        const QImage designedPicture = TBitmap::FromResource(QStringLiteral(":/pictures/RAZGCHYBA.bmp")).Image();
        QVERIFY(!designedPicture.isNull());

        // Set as the last step of the callback. A check that fails in there returns only from the
        // callback, and a dialog that never came would not run it at all; both leave this false.
        bool checked = false;
        // Has to be set up before ShowErrorMessage, which does not return until the dialog is
        // closed.
        WhileShown([&](TTIFoHlasky *dialog) {
            // Closes the dialog on every way out of the callback. Without it a failed check would
            // leave the modal dialog open and the test hanging.
            const auto close = qScopeGuard([dialog] { dialog->SetModalResult(mrOk); });
            QCOMPARE(dialog->screen(), show.form->screen());
            QCOMPARE(dialog->ILbLZprava->Font().Height(), scaled(TFont().Height()));
            QCOMPARE(dialog->IBBTprvni->Font().Height(), scaled(TFont().Height()));
            // The message is laid out in the font it is drawn in, measured.
            const QFontMetrics metrics(dialog->ILbLZprava->Font().ToQFont());
            QVERIFY2(dialog->ILbLZprava->Height() >= metrics.height(), qPrintable(QString::number(metrics.height())));
            QCOMPARE(dialog->IBBTprvni->Width(), scaled(TTIFoHlavniHlasky::DefaultButtonWidth));
            QCOMPARE(dialog->IBBTprvni->Height(), scaled(TTIFoHlavniHlasky::DefaultButtonHeight));
            QCOMPARE(dialog->IImgObrazek->Picture().size(), designedPicture.size() * scale);
            QCOMPARE(dialog->ILbLZprava->Top() >= scaled(TTIFoHlasky::Margin), true);
            const QRect area = show.form->screen()->availableGeometry();
            QTRY_VERIFY(area.contains(dialog->geometry()));
            // manhattanLength adds the two offsets, so 10 across and 5 down count as 15 against
            // the tolerance.
            const QPoint offCentre = dialog->frameGeometry().center() - area.center();
            QVERIFY2(offCentre.manhattanLength() <= 2 * scaled(TForm::ClassicCaptionHeight),
                     qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
            // The details open under the buttons by the designed height at the scale.
            const int closedHeight = dialog->ClientHeight();
            QTest::mouseClick(dialog->IBBTdruhy, Qt::LeftButton);
            QCOMPARE(dialog->ClientHeight(), closedHeight + scaled(TTIFoHlasky::DetailHeight));
            checked = true;
        });
        ShowErrorMessage(QString::fromUtf8("Soubor „chybí.dat“ nelze přečíst."), QStringLiteral("No such file"));
        QVERIFY(checked);
    }

    void answersOnlyForThePresenter_data()
    {
        // Each press moves the question one step: to the revealed answer, then to the
        // justification page, after which no action is left.
        QTest::addColumn<int>("presses"); // of "?" after the question opens
        QTest::addColumn<QString>("next");
        QTest::newRow("before the reveal") << 0 << QString::fromUtf8("Odhalit správnou odpověď");
        QTest::newRow("after the reveal") << 1 << QString::fromUtf8("Ukázat zdůvodnění");
        QTest::newRow("on the justification") << 2 << QString();
    }

    void answersOnlyForThePresenter()
    {
        QFETCH(int, presses);
        QFETCH(QString, next);
        Show show;
        show.open(Otazky, 1);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        for (int i = 0; i < presses; ++i)
            show.click(show.window()->IBtnOdpoved);
        const QString content = show.content();
        // The right answer by a mark and bold, and the justification, all along.
        QVERIFY2(content.contains(QString::fromUtf8("<b>✓ B</b></td><td><b>Vltava</b>")), qPrintable(content));
        QVERIFY(content.contains(QStringLiteral("Labe")) && content.contains(QStringLiteral("Odra")));
        // Escaped as it is in the content, so that a character special to HTML would not break the
        // comparison.
        QVERIFY(content.contains(Justification.toHtmlEscaped()));
        QCOMPARE(show.window()->NextAnswerAction(), next);
        QVERIFY(show.window()->ILblDalsi->text().contains(next));
        // The audience sees the justification only on its page, and never a mark.
        QCOMPARE(audienceShows(show.form, Justification), presses == 2);
        QVERIFY(!audienceShows(show.form, QString::fromUtf8("✓")));
    }

    void storyAndThemeForThePresenter()
    {
        Show show;
        show.open(Pribehy, 1);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Story);
        const QString text = QString::fromUtf8("Šemík skočil z hradeb");
        QVERIFY(show.content().contains(text));
        // The same text must be in the presenter's content and absent from the show, as the story
        // has not been revealed.
        QVERIFY(!audienceShows(show.form, text));
        QCOMPARE(show.window()->NextAnswerAction(), QString::fromUtf8("Odhalit příběh"));
        QVERIFY(show.window()->ILblZaznam->text().startsWith(QString::fromUtf8("Záznam")));
        // Back to the topics first, since open() starts by clicking a topic.
        show.click(show.window()->IBtnTemata);
        show.open(Temata, 1);
        QVERIFY(show.content().contains(QString::fromUtf8("Řeky a jejich povodí")));
        // A theme has no further step for "?", so no next action is named.
        QCOMPARE(show.window()->NextAnswerAction(), QString());
    }

    // Cube, "?", "zpět", blanking and the award, clicked in the presenter's window.
    void actionsActOnTheShow()
    {
        Show show;
        show.click(show.window()->TopicButtons().at(Otazky - 1));
        QCOMPARE(show.form->CurrentPage(), TShowPage::Cubes);
        show.click(show.cube(2));
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        QVERIFY(show.form->Question()->ILblOtazkaText->Caption().startsWith(QString::fromUtf8("Který kraj")));
        show.click(show.window()->IBtnOdpoved);
        QVERIFY(show.form->ISTmSpravna->Enabled());
        // The buttons are indexed by team from 0, while the label names count from 1: the award at
        // index 1 goes to the team shown in ILblTym2.
        show.click(show.window()->AwardButtons().at(1));
        QCOMPARE(show.form->Game->Score(1), 100);
        show.click(show.window()->PenaltyButtons().at(0));
        // A penalty is taken even from a score of 0, so a team can go below zero.
        QCOMPARE(show.form->Game->Score(0), -100);
        QVERIFY(show.window()->findChild<QLabel *>(QStringLiteral("ILblTym2"))->text().endsWith(QStringLiteral("100")));
        show.click(show.window()->IBtnZatemnit);
        QVERIFY(show.form->IPanZatemneni->Visible());
        // The same button blanks and unblanks the show.
        show.click(show.window()->IBtnZatemnit);
        QVERIFY(!show.form->IPanZatemneni->Visible());
        show.click(show.window()->IBtnZpet);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Cubes);
        // The opened cube is marked and cannot be opened again; another cube opens from any page.
        QVERIFY(!show.cube(2)->isEnabled());
        QVERIFY(show.cube(2)->text().contains(QString::fromUtf8("✓")));
        show.click(show.cube(1));
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        // The first press reveals the answer, the second goes on to the justification.
        show.click(show.window()->IBtnOdpoved);
        show.click(show.window()->IBtnOdpoved);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Justification);
        show.click(show.window()->IBtnTemata);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Topics);
    }

    // "Výsledky…" keeps the game as it stands and writes its report where the presenter says.
    void resultsFromThePresenter()
    {
        QTemporaryDir data;
        // The old value is saved so the variable can be put back for the tests that follow. The
        // order of the declarations matters: the show is destroyed first, then the variable is
        // restored, then the temporary folder goes.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const auto restore = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
        Show show;
        // Kept games are written by a show that plays for real, not one that pictures its pages.
        show.form->Silent = false;
        TTIFoModerator *window = show.window();
        QVERIFY(window->IPanVysledky->isVisibleTo(window));
        QStringList asked;
        // Stands in for the question about the file: it notes the name suggested and always
        // answers with the same path, so no dialog waits for a user.
        window->AskReportFile = [&](const QString &suggested) {
            asked.append(suggested);
            return data.filePath(QStringLiteral("vysledky.csv"));
        };
        // With no points given there is nothing to report, so the presenter is told so and no file
        // is asked for.
        show.click(window->IBtnVysledky);
        QCOMPARE(window->ILblVysledky->text(), QStringLiteral("Ve hře zatím nikdo nedostal body."));
        QVERIFY(asked.isEmpty());

        show.open(Otazky, 2);
        show.click(window->AwardButtons().at(1));
        show.click(window->IBtnVysledky);
        QCOMPARE(asked.size(), 1);
        // A .pdf is suggested but a .csv is given back, and what is read below is a table. The
        // name given back decides, not the suggested one.
        QVERIFY2(asked.constFirst().endsWith(QStringLiteral(".pdf")), qPrintable(asked.constFirst()));
        QCOMPARE(window->ILblVysledky->text(),
                 QStringLiteral("Výsledky jsou v „%1“.").arg(data.filePath(QStringLiteral("vysledky.csv"))));
        // The data home is a fresh folder, so the only game in it is the one kept by this test.
        QCOMPARE(GameArchive::Kept().size(), 1);
        QFile table(data.filePath(QStringLiteral("vysledky.csv")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        // Splitting at the line ends leaves one empty piece after the last of them, which is the
        // final 1 in the count below.
        const QList<QByteArray> rows = table.readAll().split('\n');
        // The header, a row for each team at the one cube opened, and the last line's end.
        QCOMPARE(rows.size(), 1 + 2 + 1);
        // Row 0 is the header and row 1 the first team, so the team at index 1, which got the
        // award, is in row 2.
        QVERIFY2(rows.at(2).contains(";Modří;") && rows.at(2).contains(";správně;100"), rows.at(2).constData());
    }

    void buzzersForThePresenter()
    {
        Show show;
        const QString text = QStringLiteral("Bzučáky: až na stránce kostky.");
        QCOMPARE(show.window()->ILblBzucaky->text(), text);
        QVERIFY(!show.window()->IBtnZnovu->isEnabled());
        show.open(Otazky, 1);
        QCOMPARE(show.window()->ILblBzucaky->text(), QStringLiteral("Bzučáky: čeká se na stisk."));
        // Q stands for the team at 0, Červení, and W for the team at 1, Modří. Without the
        // bindings the events below would belong to no team.
        show.form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
        show.form->BuzzerInputs()->Bindings().Bind(1, TBuzzer::OfKey('W'));
        // Times are in nanoseconds: the second press is 134000000 later, which is the +0,134 s in
        // the text expected below.
        const qint64 start = 1000000000;
        show.form->BuzzerEvent({TBuzzer::OfKey('W'), true, start});
        show.form->BuzzerEvent({TBuzzer::OfKey('Q'), true, start + 134000000});
        // The second press changes no winner and repaints nothing on the show, yet it is here.
        QTRY_COMPARE(show.window()->ILblBzucaky->text(), QStringLiteral("Bzučáky:\n1. Modří\n2. Červení +0,134 s"));
        // Penalising the first team excludes it and clears the presses, so the round waits again
        // for the others.
        show.form->PenaliseTeam(1);
        QTRY_COMPARE(show.window()->ILblBzucaky->text(), QStringLiteral("Bzučáky: čeká se na stisk.\nVyloučení: Modří"));
        // The other team is still allowed, and its new press wins the reopened round.
        show.form->BuzzerEvent({TBuzzer::OfKey('Q'), true, start + 900000000});
        QTRY_VERIFY(show.form->BuzzRound()->Winner() == 0);
        QVERIFY(show.window()->IBtnZnovu->isEnabled());
        // The button resets the round and also takes the buzzer label off the show.
        show.click(show.window()->IBtnZnovu);
        QVERIFY(!show.form->BuzzRound()->Winner());
        QVERIFY(!show.form->ILblBzucak->Visible());
    }

    // A presenter's window that outlives the show reads no widget or rule of
    // the show's, and its buttons ask nobody: the model forgot the show.
    void aPresenterOutlivingTheShowActsOnNothing()
    {
        Show show;
        // A share of the model held by the test keeps it alive once the form is gone, so it can be
        // asked what it still knows.
        const std::shared_ptr<TShowModel> model = show.form->Model();
        // A second window, made here and not by the presenter, so it is still there when the form
        // has been freed.
        TTIFoModerator window(model, show.form);
        window.show();
        show.open(Otazky, 1);
        show.form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
        show.form->BuzzerEvent({TBuzzer::OfKey('Q'), true, 1000000000});
        // The window must have shown something of the show first, or having nothing left to show
        // later would prove little.
        QTRY_VERIFY(window.ILblBzucaky->text().contains(QStringLiteral("1. Červení")));

        show.form->Free();
        // The form may be deleted only when the event loop runs; the guarded pointer turns null
        // when that has happened.
        QTRY_VERIFY(!show.form);
        QCOMPARE(model->Game(), nullptr);
        QCOMPARE(model->BuzzRound(), nullptr);
        // A click may rebuild the grids: the buttons are held by guarded pointers.
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *button : window.findChildren<QPushButton *>())
            buttons.append(button);
        // Guards the loop below against passing merely because hardly any buttons were found.
        QVERIFY(buttons.size() > 10);
        for (const QPointer<QPushButton> &button : std::as_const(buttons)) {
            if (button)
                button->click();
        }
        // Keys reach the show by another way than the buttons, and Refresh reads the model again;
        // both have to cope with the show being gone.
        QTest::keyClick(&window, Qt::Key_PageDown);
        window.Refresh();
        QVERIFY(window.IPanBzucaky->isHidden());
        QVERIFY(window.IPanTymy->isHidden());
    }

    void phonesForThePresenter()
    {
        Show show;
        // Set before the phones are switched on, so that the service starts with it. The loopback
        // address keeps the test on this machine.
        show.form->PhoneOptions = {{QStringLiteral("127.0.0.1")}, 0, {}};
        TTIFoModerator *window = show.window();
        QCOMPARE(window->ILblTelefony->text(), QStringLiteral("Telefony: vypnuté."));
        QVERIFY(!window->IBtnVypnout->isEnabled());
        show.click(window->IBtnPripojeni);
        QVERIFY(show.form->PhonesOn());
        QCOMPARE(show.form->CurrentPage(), TShowPage::Join);
        // The code is read from the running service, as the label has to show the same one.
        const QString code = QString::fromLatin1(show.form->Phones()->RoomCode());
        QTRY_COMPARE(window->ILblTelefony->text(),
                     QStringLiteral("Telefony: 0 (Červení 0, Modří 0), kód %1").arg(code));
        QCOMPARE(window->IBtnPripojeni->text(), QStringLiteral("Skrýt připojení (M)"));
        // One address: nothing to choose.
        QVERIFY(window->ICbxAdresa->isHidden());
        QCOMPARE(window->ICbxAdresa->count(), 1);
        // A player who gives a name is listed with the team's phones.
        TTestPhone jana(show.form->Phones()->Port());
        jana.Open();
        QTRY_VERIFY(jana.Connected());
        jana.Hello(QString::fromLatin1(show.form->Phones()->Token()));
        jana.ChooseTeam(1);
        jana.Name(QStringLiteral("Jana"));
        // Once a player is named, the label parts the teams with a semicolon, since commas could
        // part names; without names it is a comma.
        QTRY_COMPARE(window->ILblTelefony->text(),
                     QStringLiteral("Telefony: 1 (Červení 0; Modří 1: Jana), kód %1").arg(code));
        // A player taken out of the team from here.
        QCOMPARE(window->ICbxHraci->count(), 1);
        QCOMPARE(window->ICbxHraci->itemText(0), QStringLiteral("Modří – Jana"));
        // Only the team is lost: the phone stays connected, so the total below is still 1 while
        // both teams show 0. The phone itself is told by the message waited for next.
        show.click(window->IBtnOdebrat);
        QTRY_COMPARE(window->ILblTelefony->text(), QStringLiteral("Telefony: 1 (Červení 0, Modří 0), kód %1").arg(code));
        QTRY_VERIFY(!jana.Last(QStringLiteral("odebran")).isEmpty());
        QCOMPARE(window->ICbxHraci->count(), 0);
        // The second click on the same button hides the joining page again but leaves the phones
        // on; switching them off is a button of its own.
        show.click(window->IBtnPripojeni);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Topics);
        QVERIFY(window->IBtnVypnout->isEnabled());
        show.click(window->IBtnVypnout);
        QVERIFY(!show.form->PhonesOn());
        QTRY_COMPARE(window->ILblTelefony->text(), QStringLiteral("Telefony: vypnuté."));
    }

    // The way of answering switched from here, and a team without phones
    // answered for, changed and cleared until the reveal.
    void answersForThePresenter()
    {
        Show show;
        TTIFoModerator *window = show.window();
        QVERIFY(window->IPanOdpovedi->isVisibleTo(window));
        QCOMPARE(window->ILblOdpovidaji->text(), QStringLiteral("Odpovídá tým, který bzučel první."));
        // While the first to buzz answers, there are no answers to enter for a team, so there are
        // no buttons.
        QVERIFY(window->AnswerButtons().isEmpty());
        show.click(window->IBtnOdpovidaji);
        QCOMPARE(show.form->AnswerMode(), TAnswerMode::Everyone);
        QTRY_COMPARE(window->ILblOdpovidaji->text(), QStringLiteral("Odpovídají všechny týmy najednou."));
        QTest::keyClick(show.window(), Qt::Key_1);
        show.click(show.cube(1));
        // One list for each team, and in it one button for each answer, so at(1).at(0) is the
        // first answer of the second team.
        QTRY_COMPARE(window->AnswerButtons().size(), 2);
        const int answers = show.form->Model()->AnswerRound()->Answers();
        QCOMPARE(window->AnswerButtons().at(1).size(), answers);
        // Index 0 is a real answer. The optional keeps it apart from no answer, which is nullopt
        // after the clearing below.
        show.click(window->AnswerButtons().at(1).at(0));
        QCOMPARE(show.form->Model()->AnswerRound()->AnswerOf(1), std::optional<int>(0));
        QTRY_VERIFY(window->AnswerButtons().at(1).at(0)->isChecked());
        // A second answer replaces the first, so the button of the earlier one must come
        // unchecked.
        show.click(window->AnswerButtons().at(1).at(answers - 1));
        QCOMPARE(show.form->Model()->AnswerRound()->AnswerOf(1), std::optional<int>(answers - 1));
        QTRY_VERIFY(!window->AnswerButtons().at(1).at(0)->isChecked());
        // Clearing is offered only to a team that has an answer.
        QVERIFY(window->ClearButtons().at(1)->isEnabled());
        QVERIFY(!window->ClearButtons().at(0)->isEnabled());
        show.click(window->ClearButtons().at(1));
        QCOMPARE(show.form->Model()->AnswerRound()->AnswerOf(1), std::nullopt);
        // Gives the first team an answer just before the reveal, so its clear button would be
        // enabled if the reveal did not lock it.
        show.click(window->AnswerButtons().at(0).at(0));
        show.click(window->IBtnOdpoved);
        QVERIFY(show.form->Model()->AnswerRound()->Revealed());
        QTRY_VERIFY(!window->AnswerButtons().at(0).at(0)->isEnabled());
        QVERIFY(!window->ClearButtons().at(0)->isEnabled());
    }

    // The final from the presenter's screen: a wager typed in for a team
    // (one over its score refused with its range), the wagers closed, the
    // missing one said, and a theme judged.
    void theFinalForThePresenter()
    {
        // The path climbs from this test's fixtures to those of the show's tests; Show still
        // copies the file under its usual name.
        Show show(QStringLiteral("../../show/fixtures/final.dat"));
        TTIFoModerator *window = show.window();
        QVERIFY(!window->IPanFinale->isVisibleTo(window));
        // The scores are set before the final opens, because they bound the wagers: 500 gives the
        // team at 0 the range 0–500 expected below.
        show.form->Game->SetScore(0, 500);
        show.form->Game->SetScore(2, 300);
        QTest::keyClick(show.window(), Qt::Key_3);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Final);
        QTRY_VERIFY(window->IPanFinale->isVisibleTo(window));
        const auto &rows = window->FinalRows();
        QCOMPARE(rows.at(0).Amount->placeholderText(), QStringLiteral("0–500"));
        // One over the highest wager allowed, so it tests the very edge of the range.
        QTest::keyClicks(rows.at(0).Amount, QStringLiteral("501"));
        show.click(rows.at(0).Wager);
        QCOMPARE(rows.at(0).State->text(), QStringLiteral("Sázka musí být celé číslo od 0 do 500."));
        // keyClicks types onto what is there: without the clearing the field would read 501450.
        rows.at(0).Amount->clear();
        QTest::keyClicks(rows.at(0).Amount, QStringLiteral("450"));
        show.click(rows.at(0).Wager);
        QCOMPARE(show.form->Model()->FinalRound()->Wagers().AmountOf(0), std::optional<qint64>(450));
        QTRY_COMPARE(rows.at(0).State->text(), QStringLiteral("sázka 450"));
        QTRY_COMPARE(window->ILblFinale->text(), QStringLiteral("Finále – sázky: vsadilo 1 z 3."));
        // Closing does not wait for the missing wagers. The two teams that gave none count with 0
        // and are named in the line.
        show.click(window->IBtnUzavritSazky);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Theme);
        QTRY_COMPARE(window->ILblFinale->text(),
                     QStringLiteral("Finále – sázky uzavřeny. Bez sázky, tedy 0: Modří, Zelení."));
        QVERIFY(rows.at(2).Right->isVisibleTo(window));
        // Judged wrong is stored as false, which differs from not judged yet, an optional without
        // a value.
        show.click(rows.at(2).Wrong);
        QCOMPARE(show.form->Model()->FinalRound()->Right(2), std::optional<bool>(false));
        QTRY_COMPARE(rows.at(2).State->text(), QStringLiteral("sázka 0, špatně"));
    }

    // Every key of the show typed in the presenter's window acts on the show.
    void keysOfTheShowInThePresentersWindow()
    {
        Show show;
        QTest::keyClick(show.window(), Qt::Key_1);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Cubes);
        show.click(show.cube(1));
        // Page Down does the work of the "?" button.
        QTest::keyClick(show.window(), Qt::Key_PageDown);
        QVERIFY(show.form->ISTmSpravna->Enabled());
        QTest::keyClick(show.window(), Qt::Key_B);
        QVERIFY(show.form->IPanZatemneni->Visible());
        // Unblanks the show before the score key is typed.
        QTest::keyClick(show.window(), Qt::Key_B);
        // What a digit does depends on the page: on the topics 1 opened a topic, while on a
        // question 2 gives the points to the second team.
        QTest::keyClick(show.window(), Qt::Key_2);
        QCOMPARE(show.form->Game->Score(1), 100);
        QTest::keyClick(show.window(), Qt::Key_Home);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Topics);
        // Tab and Enter move and press the show's focus, as typed there.
        QTest::keyClick(show.window(), Qt::Key_1);
        QTest::keyClick(show.window(), Qt::Key_Tab);
        QTest::keyClick(show.window(), Qt::Key_Return);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        // The number on the page tells which cube the focus was on when Return pressed it: Tab had
        // moved it to the second.
        QCOMPARE(show.form->Question()->ILblOtazkaCislo->Caption(), QStringLiteral("2."));
        QTest::keyClick(show.window(), Qt::Key_Home);
        // F12 closes the presenter's window from either window, and opens it again.
        QTest::keyClick(show.window(), Qt::Key_F12);
        QVERIFY(!show.presenter->IsOpen());
        // The presenter's window is closed by now, so the key that opens it again has to go to the
        // show.
        QTest::keyClick(show.form, Qt::Key_F12);
        QTRY_VERIFY(show.presenter->IsOpen());
    }

    // The presenter's window follows a change made in the show's own window
    // without being asked (bench_presenter times how soon).
    void followsTheShow()
    {
        Show show;
        QVERIFY(QTest::qWaitForWindowExposed(show.window()));
        QTest::keyClick(show.form, Qt::Key_1);
        // Nothing here calls Refresh, as other tests do, so the change has to reach the window by
        // itself within a second.
        QTRY_VERIFY_WITH_TIMEOUT(show.content().contains(QString::fromUtf8("Vyberte kostku")), 1000);
        QTest::keyClick(show.form, Qt::Key_B);
        QTRY_VERIFY_WITH_TIMEOUT(show.content().contains(QString::fromUtf8("zatemněné")), 1000);
    }

    // The miniature is the show's picture, blanking included.
    void miniatureIsWhatTheAudienceSees()
    {
        Show show;
        QVERIFY(QTest::qWaitForWindowExposed(show.form));
        QVERIFY(QTest::qWaitForWindowExposed(show.window()));
        show.open(Otazky, 1);
        // Brings the miniature up to date now, so it can be compared with the show in its present
        // state.
        show.window()->Refresh();
        const QImage miniature = show.window()->IMiniatura->Picture();
        QVERIFY(!miniature.isNull());
        const double ratio = double(show.form->width()) / show.form->height();
        // The miniature has whole pixels, so its proportions can only come near those of the show.
        QVERIFY(qAbs(double(miniature.width()) / miniature.height() - ratio) < 0.02);
        // The show is grabbed and scaled the same smooth way to the miniature's size, as the two
        // are compared pixel by pixel. Both are converted to one format below, so that only the
        // picture can differ.
        const QImage audience = show.form->grab().toImage().scaled(miniature.size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        QCOMPARE(miniature.convertToFormat(QImage::Format_RGB32), audience.convertToFormat(QImage::Format_RGB32));

        QTest::keyClick(show.form, Qt::Key_B);
        show.window()->Refresh();
        const QImage blank = show.window()->IMiniatura->Picture();
        const QPoint middle(blank.width() / 2, blank.height() / 2);
        QCOMPARE(blank.pixelColor(middle), QColor(Qt::black));
    }

    // A picture slow to decode holds neither screen: the presenter's click
    // returns at once, and the miniature shows the picture when it comes.
    void slowPictureHoldsNeitherScreen()
    {
        Show show(QStringLiteral("picture.dat"), {QStringLiteral("wide.png")});
        // Keeps the picture workers occupied until Release, so the picture cannot be ready when
        // the page opens.
        BusyPictureWorkers busy(TestPath("PICTURE_FIXTURES", "/tiny.png"));
        QElapsedTimer clock;
        // Started after the show is built, so only the two clicks in open() are timed.
        clock.start();
        show.open(1, 1);
        QVERIFY(clock.elapsed() < StepBoundMs());
        TTImage *picture = show.form->PagePicture(TShowPage::Question);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        // The page is already current while its picture is still being decoded; the picture stays
        // hidden until it has come.
        QVERIFY(!picture->isVisibleTo(show.form));
        busy.Release();
        QTRY_VERIFY(picture->isVisibleTo(show.form));
        // Takes both pictures anew at each call, because QTRY_VERIFY repeats it until the
        // miniature has caught up with the show.
        auto miniatureIsTheShow = [&show] {
            const QImage miniature = show.window()->IMiniatura->Picture();
            const QImage audience = show.form->grab().toImage().scaled(miniature.size(), Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
            return miniature.convertToFormat(QImage::Format_RGB32) == audience.convertToFormat(QImage::Format_RGB32);
        };
        QTRY_VERIFY(miniatureIsTheShow());
    }

    void answerTimerForThePresenter()
    {
        Show show;
        // Shared with the lambda, so the time stays valid for as long as the timer keeps its
        // clock, even after this variable is gone.
        auto now = std::make_shared<qint64>(0);
        // Replaced before the question opens, so the answer time starts at 0 on this clock and
        // passes only when the test moves it.
        show.form->AnswerTimer()->Clock = [now] { return *now; };
        show.open(Otazky, 1);
        show.window()->Refresh();
        QCOMPARE(show.window()->ILblCas->text(), QStringLiteral("30"));
        *now = 21000;
        // 21000 ms of the 30 s have gone, which leaves 9. Tick is called by hand, as the real
        // timer need not be waited for.
        show.form->AnswerTimer()->Tick();
        QTRY_COMPARE(show.window()->ILblCas->text(), QStringLiteral("9"));
        QVERIFY(show.window()->ILblCas->styleSheet().contains(QColor(255, 128, 0).name()));
        // T pauses the time: the 9 stays and gets the pause mark beside it.
        QTest::keyClick(show.window(), Qt::Key_T);
        QTRY_COMPARE(show.window()->ILblCas->text(), QString::fromUtf8("9 ‖"));
        QVERIFY(!show.window()->ILblHodiny->text().isEmpty());
    }

    // A screen unplugged in the middle of a question: the show keeps its page,
    // as a window beside the presenter's; plugged in again, it is full screen there.
    void screenGoesAndComes()
    {
        if (!isMultiScreen())
            QSKIP("needs the run with two screens");
        Show show;
        show.open(Otazky, 1);
        // Starts the reveal before the move, so the test can see that its timer is still enabled
        // in the other window.
        show.click(show.window()->IBtnOdpoved);
        QTRY_VERIFY(show.form->isFullScreen());
        QScreen *primary = QGuiApplication::primaryScreen();
        QScreen *projector = QGuiApplication::screens().at(1);

        // The screens are handed to Place as a list, so unplugging is played out without removing
        // a real one.
        show.presenter->Place({primary});
        QTRY_VERIFY(!show.form->isFullScreen());
        QCOMPARE(show.form->screen(), primary);
        QVERIFY(!show.window()->isMaximized());
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
        QVERIFY(show.form->ISTmSpravna->Enabled());
        QVERIFY(show.form->Question()->ILblOtazkaText->Caption().startsWith(QString::fromUtf8("Která řeka")));

        // The primary screen comes first in the list and the projector second, the same order as
        // in screens().
        show.presenter->Place({primary, projector});
        QTRY_VERIFY(show.form->isFullScreen());
        QCOMPARE(show.form->screen(), projector);
        QCOMPARE(show.form->CurrentPage(), TShowPage::Question);
    }
};

// Gives the test its main function and application object; the moc output follows because the
// class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(tst_Presenter)
#include "tst_presenter.moc"
