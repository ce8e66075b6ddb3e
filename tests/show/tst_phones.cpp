// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzclock.h"
#include "dialogrun.h"
#include "buzzorder.h"
#include "fixturewindow.h"
#include "loopbackroom.h"
#include "stepbound.h"
#include "tanswerround.h"
#include "tbuzzerinputs.h"
#include "testphone.h"
#include "teveryoneanswers.h"
#include "tjoinpageview.h"
#include "tphonesview.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttanswertally.h"
#include "ttjoinpage.h"
#include "ttpanel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// buzzers.dat: Červení, Modří and Zelení; the phones on the loopback alone.
struct Window : FixtureWindow {
    // A test that needs other questions passes another fixture. Team numbers given to phone() and
    // key bindings follow that file's order of teams, so with buzzers.dat team 0 is Červení, 1
    // Modří and 2 Zelení.
    explicit Window(const QString &fixture = QStringLiteral("buzzers.dat"))
        : FixtureWindow(fixture)
    {
        // Set before M turns the phones on. No test assumes a port number; they read the real one
        // back through port().
        form->PhoneOptions = {{QStringLiteral("127.0.0.1")}, 0, {}};
        // The show's first turns (the game's file, the controllers) are over
        // before the test clicks.
        QTRY_VERIFY(form->BuzzerInputs()->ControllersReady());
    }

    // keyClick() sends the press and the release before it returns, so a test may look at the page
    // in its next line without waiting.
    void key(Qt::Key key) { QTest::keyClick(form.data(), key); }
    // Ask while the phones are on. A test that needs the number after StopPhones() has to keep its
    // own copy, as turnedOffThePhonesAreTold() does.
    quint16 port() const { return form->Phones()->Port(); }
    void openQuestion()
    {
        // Back through the logo first, then topic, then cube: the cube buttons are those of the
        // topic just opened, so the order cannot change. The question is the first cube of the
        // first topic.
        form->PAZpet_Click(form->IDImLogo);
        qobject_cast<TButton *>(form->TopicButtons->Item(0))->Click();
        qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    }
    // A phone in the room, joined with the address's token, playing for the team.
    std::unique_ptr<TTestPhone> phone(int team) const
    {
        // The phones must be on before this is called, because the port and the token are read
        // from the running room. The caller owns the phone, and has to check it for null before
        // using it.
        auto joined = std::make_unique<TTestPhone>(port());
        joined->Open();
        // The QTRY_ macros return without a value, so they cannot stand in a function that returns
        // a pointer. qWaitFor() keeps the events running just the same, and null tells the caller
        // that the time ran out.
        if (!QTest::qWaitFor([&] { return joined->Connected(); }, 5 * StepBoundMs()))
            return nullptr;
        joined->Hello(QString::fromLatin1(form->Phones()->Token()));
        joined->ChooseTeam(team);
        // An empty state means that nothing has come from the show yet, and "vyber" that the team
        // is not settled. Whatever follows is accepted, since it depends on the page the show is
        // on.
        if (!QTest::qWaitFor([&] { return !joined->State().isEmpty() && joined->State() != QLatin1String("vyber"); },
                             5 * StepBoundMs()))
            return nullptr;
        return joined;
    }
};

// What zbarimg reads from the picture, or why it could not.
QString decoded(const QImage &picture)
{
    // The folder goes away with this function, so the picture has to be read before the return;
    // waitForFinished() sees to that.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("join.png"));
    // A failure comes back as text instead of stopping here. The caller compares the result with
    // the address, so its message then shows the reason.
    if (!picture.save(path))
        return QStringLiteral("not saved");
    QProcess zbar;
    // With --raw the kind of code is not printed before the text, and -q drops the summary. What
    // remains is the address and a line end, which trimmed() takes off.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    // False also when the program could not be started at all, for example when it is not
    // installed; errorString() tells this from a timeout.
    if (!zbar.waitForFinished(10 * StepBoundMs()))
        return QStringLiteral("zbarimg did not finish: ") + zbar.errorString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which fill the rows for
// the test of the same name. Each test makes its own window and phones, so none relies on what
// another left behind.
class tst_Phones : public QObject
{
    Q_OBJECT

private slots:
    void withoutTeamsThePhonesAreTheAudience();
    void everyTeamAnswersFromItsPhones();
    void theJoinPageOverThePage();
    void theQrCodeReadsAsTheAddress_data();
    void theQrCodeReadsAsTheAddress();
    void theFirstThumbWinsOverAQuickerNetwork();
    void aPlayerWhoGaveANameIsSaidWithTheTeam();
    void theRoomsPageOnThePhones();
    void thePicturesCopyForTheJoinedPhones();
    void theHintComesWhenNoPhoneJoins();
    void turnedOffThePhonesAreTold();
    void aTakenPortIsSaidAndTheShowGoesOn();
};

void tst_Phones::withoutTeamsThePhonesAreTheAudience()
{
    // Phones once needed teams; now a class without them votes as the audience.
    FixtureWindow w(QStringLiteral("audience.dat"));
    w.form->PhoneOptions = LoopbackRoom();
    w.form->Silent = true;
    // One key does both: it turns the phones on and brings up the join page.
    QTest::keyClick(w.form.data(), Qt::Key_M);
    QVERIFY(w.form->PhonesOn());
    QCOMPARE(w.form->CurrentPage(), TShowPage::Join);
    const quint16 port = w.form->Phones()->Port();
    // Unlike Window::phone(), this one chooses no team: after the hello it goes straight to
    // "ceka". The empty pointers are spelled out because the returns of a lambda must agree on one
    // type, which a bare nullptr would not.
    auto join = [&] {
        auto phone = std::make_unique<TTestPhone>(port);
        phone->Open();
        if (!QTest::qWaitFor([&] { return phone->Connected(); }, 5 * StepBoundMs()))
            return std::unique_ptr<TTestPhone>();
        phone->Hello(QString::fromLatin1(w.form->Phones()->Token()));
        if (!QTest::qWaitFor([&] { return phone->State() == QLatin1String("ceka"); }, 5 * StepBoundMs()))
            return std::unique_ptr<TTestPhone>();
        return phone;
    };
    std::vector<std::unique_ptr<TTestPhone>> phones;
    for (int i = 0; i < 3; ++i) {
        phones.push_back(join());
        QVERIFY(phones.back());
    }
    // The page counts a phone a little after the phone knows it has joined, hence the wait.
    // value(0) gives an empty entry while the list has none, where at(0) would stop the test
    // program.
    QTRY_COMPARE(w.form->JoinPage()->ITelefony->Teams().value(0).Phones, 3);
    QCOMPARE(w.form->JoinPage()->ITelefony->Teams().value(0).Name, QStringLiteral("Publikum"));

    w.form->IBtnZpet->Click();
    w.form->TopicButtons->Item(0)->Click();
    w.form->CubeButtons->Item(0)->Click();
    for (const auto &phone : phones)
        QTRY_COMPARE(phone->State(), QStringLiteral("odpovedi"));
    // Indexes of answers counted from zero: two phones vote for B and one for A.
    const int votes[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i)
        phones.at(i)->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), votes[i]}});
    // Wait for the three votes before the extra one is sent, so that the caption speaks of the
    // first votes alone.
    QTRY_COMPARE(w.form->Everyone()->ILblOdpovedelo->Caption(), QStringLiteral("Hlasovali 3"));
    // A second vote of a phone does not count.
    phones.at(2)->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 3}});
    QTRY_COMPARE(phones.at(2)->State(), QStringLiteral("odpovezeno"));
    // Counted by answer: one vote for A, two for B. Had the second vote of the last phone counted,
    // the last number would be 1, and had it replaced the first, A would have lost its vote.
    QCOMPARE(w.form->Everyone()->AudienceVotes(), (QList<int>{1, 2, 0, 0}));

    w.form->IBtnOdpoved->Click();
    // Whole percents of three votes: 1/3 is 33.3, shown as 33, and 2/3 is 66.7, shown as 67.
    const int shares[] = {33, 67, 0, 0};
    for (int answer = 0; answer < 4; ++answer) {
        const TTAnswerTally *tally = w.form->Everyone()->AnswerTallies.at(answer);
        QVERIFY(tally->ShowsShare());
        // The no-break space closes the number, so a text such as "33,3" would not pass for 33.
        QVERIFY2(tally->ShareText().startsWith(QString::number(shares[answer]) + QChar(0x00a0)),
                 qPrintable(tally->ShareText()));
    }
    QTRY_COMPARE(phones.at(0)->State(), QStringLiteral("vysledek"));
    // The right answer in the same numbering as the votes, so 1 is B. A missing field would read
    // as 0 and fail here.
    QCOMPARE(phones.at(0)->Last(QStringLiteral("stav")).value(QStringLiteral("spravna")).toInt(), 1);
}

void tst_Phones::everyTeamAnswersFromItsPhones()
{
    Window w;
    // The mode is chosen before the question opens, since the phones get their state from the way
    // the question is played.
    w.form->SetAnswerMode(TAnswerMode::Everyone);
    w.key(Qt::Key_M);
    const auto red = w.phone(0);
    const auto blue = w.phone(1);
    QVERIFY(red && blue);
    // The second M leaves the join page; the phones stay on and joined.
    w.key(Qt::Key_M);
    w.openQuestion();
    QTRY_COMPARE(blue->State(), QStringLiteral("odpovedi"));
    QTRY_COMPARE(red->State(), QStringLiteral("odpovedi"));
    // Nothing armed: a buzz does not count on such a question.
    red->Press();
    blue->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 0}});
    red->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 1}});
    QTRY_COMPARE(w.form->Model()->AnswerRound()->Answered(), 2);
    // Looked at after both answers are in, because red pressed before it answered. An empty order
    // seen earlier might mean merely that the buzz was still on its way.
    QVERIFY(w.form->BuzzRound()->Order().isEmpty());
    // The boxes stand in the order of the teams. Zelení, number 2, have no phone here, so their
    // box has to stay unmarked.
    QCOMPARE(w.form->Strip()->ScoreBoxes.at(0)->Answered(), true);
    QCOMPARE(w.form->Strip()->ScoreBoxes.at(2)->Answered(), false);
    // The presenter clears Červení's answer: their phone may answer again.
    QVERIFY(w.form->ClearAnswer(0));
    QTRY_COMPARE(red->State(), QStringLiteral("odpovedi"));
    red->Send({{QStringLiteral("t"), QStringLiteral("odp")}, {QStringLiteral("o"), 0}});
    // The optional tells answer A, which is 0, from no answer. It was 1 before the presenter
    // cleared it, so 0 also proves that the new answer was taken.
    QTRY_COMPARE(w.form->Model()->AnswerRound()->AnswerOf(0), std::optional<int>(0));

    // The first question's right answer is A: both were right.
    w.form->IBtnOdpoved->Click();
    // Both teams get the full points of the cube; they are not divided between those who were
    // right.
    QCOMPARE(w.form->Game->Score(0), w.form->OpenCubePoints);
    QCOMPARE(w.form->Game->Score(1), w.form->OpenCubePoints);
    QTRY_COMPARE(blue->State(), QStringLiteral("vysledek"));
    QCOMPARE(blue->Last(QStringLiteral("stav")).value(QStringLiteral("volba")).toInt(), 0);
}

void tst_Phones::theJoinPageOverThePage()
{
    Window w;
    // The question is opened first so that the join page has something beneath it to return to.
    w.openQuestion();
    QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
    QVERIFY(!w.form->PhonesOn());
    w.key(Qt::Key_M);
    QVERIFY(w.form->PhonesOn());
    QCOMPARE(w.form->CurrentPage(), TShowPage::Join);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(w.port());
    // One address, because the options name the loopback alone; the port is the one the room
    // really listens on.
    QCOMPARE(w.form->JoinPage()->ITelefony->Addresses(), QStringList{address});
    QCOMPARE(w.form->JoinPage()->ITelefony->RoomCode(), QString::fromLatin1(w.form->Phones()->RoomCode()));
    QCOMPARE(w.form->JoinPage()->ITelefony->Teams().size(), 3);
    QCOMPARE(w.form->JoinPage()->ITelefony->Teams().at(1).Name, QStringLiteral("Modří"));
    QCOMPARE(w.form->JoinPage()->ITelefony->Teams().at(1).Phones, 0);
    QVERIFY(!w.form->JoinPage()->ITelefony->HintShown());

    const auto blue = w.phone(1);
    QVERIFY(blue);
    // The phone learns that it joined before the page has to show it, so the count is waited for.
    QTRY_COMPARE(w.form->JoinPage()->ITelefony->Teams().at(1).Phones, 1);
    QCOMPARE(TTJoinPage::PhonesText(1), QStringLiteral("1 telefon"));
    // A player who gives a name is counted too.
    blue->Name(QStringLiteral("Jana"));
    QTRY_COMPARE(w.form->JoinPage()->ITelefony->Teams().at(1).Players, 1);
    // Czech nouns change with the number: one form for 1, another for 2 to 4 and a third from 5
    // up. The counts 1, 3 and 7 for phones and 1, 2 and 5 for players go through all three.
    QCOMPARE(TTJoinPage::CountText(1, 1), QStringLiteral("1 telefon, 1 hráč"));
    QCOMPARE(TTJoinPage::CountText(3, 2), QStringLiteral("3 telefony, 2 hráči"));
    QCOMPARE(TTJoinPage::CountText(7, 5), QStringLiteral("7 telefonů, 5 hráčů"));

    // M again: back to the question, the phones still on.
    w.key(Qt::Key_M);
    QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
    QVERIFY(w.form->IBtnOdpoved->Visible());
    QVERIFY(w.form->PhonesOn());
    // And "zpět" from the join page too.
    w.key(Qt::Key_M);
    // This closes the join page alone: the question beneath is shown again, not the cubes it was
    // opened from.
    w.form->IBtnZpet->Click();
    QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
}

void tst_Phones::theQrCodeReadsAsTheAddress_data()
{
    // Adds the rows with the "fullScreen" column that the test fetches.
    AddScreenSizeRows();
}

void tst_Phones::theQrCodeReadsAsTheAddress()
{
    QFETCH(bool, fullScreen);
    Window w;
    if (fullScreen)
        w.ShowFullScreen();
    w.key(Qt::Key_M);
    QCOMPARE(w.form->CurrentPage(), TShowPage::Join);
    TTJoinPage *page = w.form->JoinPage()->ITelefony;
    // The side of the code's smallest square, in pixels: at least 5 in the window and 10 in full
    // screen. The sampling below relies on the lower bound.
    QVERIFY(page->ModulePixels() >= (fullScreen ? 10 : 5));
    QImage picture(page->size(), QImage::Format_RGB32);
    // A colour the code never has: a spot the page leaves unpainted stays magenta and fails the
    // check of the pixels.
    picture.fill(Qt::magenta);
    page->render(&picture);
    // The code with its quiet zone is all the page paints there: black and white only.
    const QRect code = page->CodeRect();
    // Steps of 3 are shorter than the 5 pixels of the smallest square, so no square of the code is
    // skipped. bottom() and right() are the last pixels inside the rectangle, hence the <=.
    for (int y = code.top(); y <= code.bottom(); y += 3) {
        for (int x = code.left(); x <= code.right(); x += 3) {
            const QRgb pixel = picture.pixel(x, y);
            QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Decoded from the whole page, with everything around the code, and compared with the address
    // a phone has to open.
    QCOMPARE(decoded(picture), w.form->Phones()->JoinAddress(QStringLiteral("127.0.0.1")));
}

void tst_Phones::theFirstThumbWinsOverAQuickerNetwork()
{
    Window w;
    w.key(Qt::Key_M);
    const auto blue = w.phone(1);
    QVERIFY(blue);
    w.key(Qt::Key_M);
    // The phone's answers come back slowly from now on: its presses may take
    // as long on their way.
    blue->ReplyDelayMs = 60;
    w.openQuestion();
    QTRY_COMPARE(blue->State(), QStringLiteral("pripraveno"));
    QTest::qWait(400);

    // Modří's thumb first; the Červení's key 20 ms later reaches the show
    // before the phone's message, which takes 40 ms.
    const qint64 touched = BuzzClockNow();
    blue->Press(0, 40);
    const TBuzzer red = TBuzzer::OfKey('Q');
    // The key has to belong to Červení before its event is handed over, or the press would be
    // nobody's.
    w.form->BuzzerInputs()->Bindings().Bind(0, red);
    // The event is handed over directly with a stamp 20 ms (20,000,000 ns) after the touch.
    // Nothing waits in between, so the phone's message cannot have been handled yet.
    QVERIFY(w.form->BuzzerEvent({red, true, touched + 20'000'000}));
    // For now the key leads, being the one press known. The next line waits for the phone's
    // earlier touch to arrive and take the first place.
    QCOMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(0));
    QTRY_COMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(1));
    const QList<TBuzzPlace> order = w.form->BuzzRound()->Order();
    QCOMPARE(order.size(), 2);
    // The phone's touch is placed within its clock's uncertainty (a few ms on
    // a loaded machine), so the key's gap is 20 ms give or take that.
    const TBuzzPress touch = w.form->BuzzRound()->Presses().constFirst();
    // Nanoseconds to whole milliseconds, plus 2 for rounding and the time between the lines. An
    // uncertainty of 3,400,000 ns gives 3 + 2 = 5, so a gap from 15 to 25 ms passes.
    const qint64 slackMs = touch.UncertaintyNs / 1'000'000 + 2;
    QVERIFY2(qAbs(touch.Stamp - touched) <= touch.UncertaintyNs + 2'000'000,
             qPrintable(QStringLiteral("%1 ms off, uncertainty %2 ms")
                            .arg(double(touch.Stamp - touched) / 1e6)
                            .arg(double(touch.UncertaintyNs) / 1e6)));
    QVERIFY2(qAbs(order.at(1).GapMs - 20) <= slackMs, qPrintable(QString::number(order.at(1).GapMs)));
    QCOMPARE(w.form->ILblBzucak->Caption(), QStringLiteral("Modří"));
    QTRY_COMPARE(blue->State(), QStringLiteral("prvni"));

    // Modří answer wrong: locked out, and told so.
    QTest::keyClick(w.form.data(), Qt::Key_2, Qt::ShiftModifier);
    QTRY_COMPARE(blue->State(), QStringLiteral("odpovidal"));
    // The page left: waiting for the next question.
    w.form->IBtnZpet->Click();
    QTRY_COMPARE(blue->State(), QStringLiteral("ceka"));
}

void tst_Phones::aPlayerWhoGaveANameIsSaidWithTheTeam()
{
    Window w;
    w.key(Qt::Key_M);
    const auto blue = w.phone(1);
    QVERIFY(blue);
    blue->Name(QStringLiteral("Jana"));
    // One list for each team, empty where nobody gave a name. The name must have reached the show
    // before the press, or the press would be shown with the team alone.
    QTRY_COMPARE(w.form->Phones()->PlayersPerTeam(), (QList<QStringList>{{}, {QStringLiteral("Jana")}, {}}));
    w.key(Qt::Key_M);
    w.openQuestion();
    QTRY_COMPARE(blue->State(), QStringLiteral("pripraveno"));
    blue->Press();
    QTRY_COMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(1));
    QCOMPARE(w.form->ILblBzucak->Caption(), QStringLiteral("Modří – Jana"));
    QCOMPARE(BuzzOrderLines(w.form->BuzzRound()->Order(), w.form->Game->TeamNames()),
             QStringList{QStringLiteral("1. Modří – Jana")});
    // The game's file keeps who pressed with the press.
    w.form->FlushGame();
    QFile file(w.form->GameFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first question buzzed on, its first arming, the first press in it. A step that is
    // missing gives an empty value instead of an error, so a changed layout shows up in the
    // comparison below.
    const QJsonObject place = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value(QStringLiteral("buzzes"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("armings"))
                                  .toArray()
                                  .at(0)
                                  .toArray()
                                  .at(0)
                                  .toObject();
    QCOMPARE(place.value(QStringLiteral("player")).toString(), QStringLiteral("Jana"));
}

// phonepage.dat: a question for the phones, one only on the screen, a theme.
void tst_Phones::theRoomsPageOnThePhones()
{
    Window w(QStringLiteral("phonepage.dat"));
    w.key(Qt::Key_M);
    const auto red = w.phone(0);
    QVERIFY(red);
    w.key(Qt::Key_M);
    // Looks up the newest page message at each call, so the QTRY_ checks see those that come while
    // they wait.
    const auto page = [&red] { return red->Last(QStringLiteral("stranka")); };

    w.form->OpenTopic(0);
    w.form->OpenCubeOfTopic(1);
    QTRY_COMPARE(page().value(QStringLiteral("druh")).toString(), QStringLiteral("otazka"));
    // The quiz's texts as written: the page sets them as text.
    QCOMPARE(page().value(QStringLiteral("text")).toString(), QStringLiteral("Teče <b>Vltava</b> Prahou?"));
    const QJsonArray answers = page().value(QStringLiteral("odpovedi")).toArray();
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers.at(1).toObject().value(QStringLiteral("z")).toString(), QStringLiteral("B"));
    QCOMPARE(answers.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("<i>Ne</i>"));
    // Before the answer is revealed the phone must not even be sent it, whatever its page would
    // show.
    QVERIFY(!page().contains(QStringLiteral("spravna")));
    // The first "?" reveals the right answer, the second the justification.
    w.form->PressAnswer();
    // The default is -1 because the right answer is 0 here: a plain toInt() would read a missing
    // field as the right one.
    QTRY_COMPARE(page().value(QStringLiteral("spravna")).toInt(-1), 0);
    QVERIFY(!page().contains(QStringLiteral("zduvodneni")));
    w.form->PressAnswer();
    QTRY_COMPARE(page().value(QStringLiteral("zduvodneni")).toString(), QStringLiteral("Vltava teče Prahou od jihu k severu."));
    w.form->PressTopics();
    // Pages with nothing for the phones come as a message without "druh".
    QTRY_VERIFY(!page().contains(QStringLiteral("druh")));

    // A round only on the screen: no message to a phone holds its question,
    // nor does the next page's, which once came with this one's texts.
    const qsizetype before = red->Messages.size();
    w.form->OpenTopic(1);
    w.form->OpenCubeOfTopic(1);
    QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
    QVERIFY(!w.form->Model()->PageOnPhones());
    // The phones still work as buzzers for such a question; just its texts are held back.
    QTRY_COMPARE(red->State(), QStringLiteral("pripraveno"));
    QVERIFY(!page().contains(QStringLiteral("druh")));
    w.form->OpenTopic(0);
    w.form->OpenCubeOfTopic(2);
    QTRY_COMPARE(page().value(QStringLiteral("text")).toString(), QStringLiteral("Teče Labe Prahou?"));
    // Runs after the next question has arrived, so the message that brought it is looked through
    // as well.
    for (qsizetype i = before; i < red->Messages.size(); ++i) {
        const QByteArray sent = QJsonDocument(red->Messages.at(i)).toJson();
        QVERIFY2(!sent.contains("Tajn"), sent.constData());
    }

    w.form->OpenTopic(2);
    w.form->OpenCubeOfTopic(1);
    QTRY_COMPARE(page().value(QStringLiteral("druh")).toString(), QStringLiteral("tema"));
    QCOMPARE(page().value(QStringLiteral("text")).toString(), QStringLiteral("Jaro v lese"));

    // The presenter puts a round's question on the phones after all.
    w.form->OpenTopic(1);
    w.form->OpenCubeOfTopic(2);
    // First the page has to be off the phones; otherwise the text below could not be put down to
    // SetPageOnPhones().
    QTRY_VERIFY(!page().contains(QStringLiteral("druh")));
    w.form->Model()->SetPageOnPhones(true);
    QTRY_COMPARE(page().value(QStringLiteral("text")).toString(), QStringLiteral("Druhá tajná otázka"));
}

// A picture larger than a phone's screen: the phones get the show's own
// smaller JPEG, at an address that names no file, and only with a joined phone's key.
void tst_Phones::thePicturesCopyForTheJoinedPhones()
{
    Window w(QStringLiteral("phonepage.dat"));
    QImage stripes(2400, 1200, QImage::Format_RGB32);
    stripes.fill(Qt::red);
    for (int x = 0; x < stripes.width(); x += 200)
        for (int y = 0; y < stripes.height(); ++y)
            for (int dx = 0; dx < 100; ++dx)
                stripes.setPixel(x + dx, y, qRgb(0, 0, 255));
    // Saved before the cube is opened, since the show looks for the file then.
    QVERIFY(stripes.save(w.folder.filePath(QStringLiteral("velky.png"))));
    w.key(Qt::Key_M);
    const auto red = w.phone(0);
    QVERIFY(red);
    w.key(Qt::Key_M);
    w.form->OpenTopic(3);
    w.form->OpenCubeOfTopic(1);
    const auto page = [&red] { return red->Last(QStringLiteral("stranka")); };
    // The phone gets a number for the picture. A missing field reads as 0, so waiting for more
    // than 0 also waits for the message.
    QTRY_VERIFY(page().value(QStringLiteral("obrazek")).toInt() > 0);
    QVERIFY(!QJsonDocument(page()).toJson().contains("velky"));
    const QByteArray number = QByteArray::number(page().value(QStringLiteral("obrazek")).toInt());
    // Sends a plain request over its own socket, so the test sees the status and the headers as
    // they are. Writing right after connectToHost() is fine, as the socket keeps the bytes until
    // it is connected.
    const auto asked = [&w](const QByteArray &path) {
        QTcpSocket socket;
        QByteArray response;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { response += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, w.port());
        socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(w.port()) + "\r\n\r\n");
        // The end of the response is told by the server closing the connection. If it stays open,
        // the text put in front makes the callers' checks fail and say why.
        if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5 * StepBoundMs()))
            return QByteArray("still open: ") + response;
        return response + socket.readAll();
    };
    const QByteArray response = asked("/obrazek/" + number + "/" + red->Key().toLatin1());
    QVERIFY2(response.startsWith("HTTP/1.1 200 OK") && response.contains("Content-Type: image/jpeg"), response.left(300).constData());
    // The picture starts four bytes on from the first empty line, which ends the headers.
    const QImage sent = QImage::fromData(response.mid(response.indexOf("\r\n\r\n") + 4), "JPEG");
    QCOMPARE(sent.size(), QSize(TPhonesView::PictureSide, TPhonesView::PictureSide / 2));
    // Its stripes are still there: blue at the left edge, red a stripe on.
    QVERIFY(qBlue(sent.pixel(10, 300)) > 200 && qRed(sent.pixel(10, 300)) < 60);
    QVERIFY(qRed(sent.pixel(80, 300)) > 200 && qBlue(sent.pixel(80, 300)) < 60);
    // In turn: no key, a key no phone has, the next number with a good key, and the picture's own
    // file name.
    for (const QByteArray &refused : {"/obrazek/" + number + "/", "/obrazek/" + number + "/nekdo",
                                      "/obrazek/" + QByteArray::number(number.toInt() + 1) + "/" + red->Key().toLatin1(),
                                      QByteArray("/velky.png")}) {
        const QByteArray answer = asked(refused);
        QVERIFY2(answer.startsWith("HTTP/1.1 403") || answer.startsWith("HTTP/1.1 404"), (refused + ": " + answer.left(60)).constData());
    }
}

void tst_Phones::theHintComesWhenNoPhoneJoins()
{
    Window w;
    // Shortened before M, so that the join page starts with this time.
    w.form->JoinHintMs = 200;
    w.key(Qt::Key_M);
    // Checked at once after the key, to tell a hint that comes later from one that is there from
    // the start.
    QVERIFY(!w.form->JoinPage()->ITelefony->HintShown());
    QTRY_VERIFY(w.form->JoinPage()->ITelefony->HintShown());
    const auto phone = w.phone(0);
    QVERIFY(phone);
    QTRY_VERIFY(!w.form->JoinPage()->ITelefony->HintShown());
}

void tst_Phones::turnedOffThePhonesAreTold()
{
    Window w;
    w.key(Qt::Key_M);
    // Kept now, because the test needs it when the room is gone.
    const quint16 port = w.port();
    const auto phone = w.phone(2);
    QVERIFY(phone);
    w.form->StopPhones();
    QVERIFY(!w.form->PhonesOn());
    QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
    QTRY_COMPARE(phone->State(), QStringLiteral("konec"));
    QTRY_VERIFY(phone->Disconnects > 0);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // Refused, not merely closed: nothing listens on the port any more. The connection is tried in
    // the background, so the error has to be waited for.
    QTRY_COMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
}

void tst_Phones::aTakenPortIsSaidAndTheShowGoesOn()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    Window w;
    // Just the port is replaced; the address stays the loopback one, where the other server
    // already holds this port.
    w.form->PhoneOptions.Port = taken.serverPort();
    QString said;
    // Prepared before the key, since the message may come up while the key is still being handled
    // and would then wait for someone to close it. The text is read first, then the dialog is
    // ended.
    WhileShown([&](TTIFoHlasky *dialog) {
        said = dialog->ILbLZprava->Caption();
        dialog->SetModalResult(1);
    });
    w.key(Qt::Key_M);
    QTRY_VERIFY(!said.isEmpty());
    QVERIFY2(said.contains(QString::number(taken.serverPort())), qPrintable(said));
    QVERIFY(!w.form->PhonesOn());
    QCOMPARE(w.form->CurrentPage(), TShowPage::Topics);
    w.openQuestion();
    // The failed start must leave the show usable: a question opens as it would without phones.
    QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
}

// The class with Q_OBJECT is declared in this .cpp, so its generated code has to be included here,
// after the class.
QTEST_MAIN(tst_Phones)
#include "tst_phones.moc"
