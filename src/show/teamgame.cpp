// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Playing as teams, switched on by the file's TYMY: the score strip, awarding
// and penalties from the keys and the boxes, undo and redo, the board that
// remembers opened cubes, the standings page, a new game, and the game's file.
#include "tifohlavni.h"

#include "gamearchive.h"
#include "gamefile.h"
#include "gamejson.h"
#include "messagedialogs.h"
#include "showscale.h"
#include "tapplication.h"
#include "tcolorbutton.h"
#include "gamereport.h"
#include "tgamerecorder.h"
#include "tgamewriter.h"
#include "tkeys.h"
#include "tscorestrip.h"
#include "tshowfigures.h"
#include "tstringlist.h"
#include "ttbitbtn.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "ttstandings.h"
#include "valuelist.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// Greys with three equal channels, so the byte order of a TColor makes no difference to them.
constexpr TColor PlayedTopicBack = 0xC8C8C8;
constexpr TColor PlayedTopicText = 0x707070;
// The standings' text before it is fitted to the page, in points.


} // namespace

// Without teams Game stays null, and the methods below test it to do nothing in a quiz played
// without scores. The model and the recorder get the bare pointer from Game, so later code must
// change the game in place, as restoreGame and NewGame do, and not put another object into Game.
void TTIFoHlavni::setUpGame()
{
    Teams = ReadTeams(*Settings);
    if (Teams.isEmpty())
        return;
    QStringList names;
    for (const TTeamSetup &team : Teams)
        names.append(team.Name);
    Game = std::make_unique<TGame>(names);
    Game->SetTeamColours(teamColours());
    // A missing or unrecognised ODPOVIDAJI falls back to answering by buzzer.
    m_answerMode = AnswerModeSetting(Settings->ReadString(QString(), QStringLiteral("ODPOVIDAJI"), QString()))
                       .value_or(TAnswerMode::Buzzer);
    // The model is filled before scoresChanged is connected: updateStrip uses m_strip without a
    // check, and the strip is made further down.
    m_model->SetTeams(Teams);
    m_model->SetGame(Game.get());
    m_model->SetAnswerMode(m_answerMode);
    // The strip shows a change of the scores, then the game's file keeps it.
    connect(m_model.get(), &TShowModel::scoresChanged, this, [this] { updateStrip(); });
    connect(m_model.get(), &TShowModel::scoresChanged, this, [this] { saveGame(); });

    m_strip = new TScoreStrip(IPanPaticka, Teams, this);
    connect(m_strip, &TScoreStrip::awardAsked, this, [this](int team) { AwardTeam(team); });
    connect(m_strip, &TScoreStrip::penaltyAsked, this, [this](int team) { PenaliseTeam(team); });
    buildGamePages();
    setUpBuzzers();
    // After the buzzers' marks and record: a press reaches the room first.
    m_recorder = new TGameRecorder(m_model, Game.get(), this);
    connect(m_recorder, &TGameRecorder::recorded, this, [this] { saveGame(); });
    buildFinalPage();
    layOutStrip();
}

void TTIFoHlavni::startGameFile()
{
    // Decided at show: Silent is set after the window is made.
    if (!Game || Silent || m_gameWriter)
        return;
    // Until this writer exists saveGame does nothing, so changes made earlier live in memory
    // alone.
    m_gameWriter = std::make_unique<TGameWriter>(::GameFilePath(m_settingsPath));
    // A folder that cannot be written: said once, and the game goes on in memory.
    connect(m_gameWriter.get(), &TGameWriter::Failed, this, [this](const QString &problem) {
        if (m_saveWarned)
            return;
        // Set before the dialog opens, so that another failure arriving while it is on screen does
        // not open a second one. The queued connection also keeps the dialog out of the writer's
        // own call.
        m_saveWarned = true;
        ShowStandardMessage(1,
                            QStringLiteral("Hru nelze uložit do „%1“: %2. Hraje se dál, ale pád programu ji ztratí.")
                                .arg(QDir::toNativeSeparators(m_gameWriter->Path()), problem),
                            QPoint(-1, -1), MB_ICONEXCLAMATION, nullptr, QString(), 0, 0, nullptr, std::nullopt, false);
    }, Qt::QueuedConnection);
    // Asked once the window is on screen, over it.
    QTimer::singleShot(0, this, [this] { Application()->Guard([this] { restoreGame(); }); });
}

void TTIFoHlavni::buildGamePages()
{
    IPanPoradi = pagePanel(TShowPage::Standings, QStringLiteral("IPanPoradi"));
    IPoradi = new TTStandings(IPanPoradi);
    IPoradi->SetName(QStringLiteral("IPoradi"));
    IPoradi->SetAlign(alClient);
    m_figures = new TShowFigures(pagePanel(TShowPage::Figures, QStringLiteral("IPanCisla")), this);
}

QString TTIFoHlavni::GameFilePath() const
{
    return m_gameWriter ? m_gameWriter->Path() : QString();
}

void TTIFoHlavni::FlushGame()
{
    // Without a writer there is nothing to wait for.
    if (m_gameWriter)
        m_gameWriter->WaitForIdle();
}

void TTIFoHlavni::layOutStrip()
{
    if (!m_strip)
        return;
    // Between "?" (or the story's player, which takes its place) and "zpět".
    const int gap = Scaled(Designed::FooterBorder);
    // The further right edge of the two counts, so the strip keeps its place whichever is shown.
    // With right edges at 100 and 160, a gap of 10 and "zpět" at 900, the strip runs from 170 to
    // 890.
    const int left = std::max(IBtnOdpoved->Left() + IBtnOdpoved->Width(), IIMPHlavni->Left() + IIMPHlavni->Width()) + gap;
    const int right = IPanZpetAlign->Left() - gap;
    m_strip->LayOut(QRect(left, IBtnOdpoved->Top(), right - left, IBtnOdpoved->Height()), gap);
}

void TTIFoHlavni::updateStrip()
{
    if (!Game)
        return;
    // With no cube open the holder is -1, no team. The standings are redrawn just when they are on
    // screen; ShowStandings fills them on opening.
    m_strip->ShowScores([this](int team) { return Game->Score(team); },
                        OpenCube.Topic.isEmpty() ? -1 : Game->Holder(OpenCube));
    if (CurrentPage() == TShowPage::Standings)
        fitStandings();
}

// Counts the opened cubes numbered from 1 to the topic's cap, so with a cap of 6 the topic is
// played at the sixth. A topic with a cap of 0 is not played, though 0 opened would equal it. The
// count relies on Opened listing a cube once.
bool TTIFoHlavni::TopicPlayed(const QString &topic)
{
    if (!Game)
        return false;
    const int cap = CubeCap(topic);
    int opened = 0;
    for (const TCubeKey &cube : Game->Opened())
        opened += cube.Topic == topic && cube.Cube >= 1 && cube.Cube <= cap ? 1 : 0;
    return cap > 0 && opened == cap;
}

void TTIFoHlavni::greyPlayedTopics()
{
    if (!Game || !TopicButtons || !TopicNames)
        return;
    for (int i = 0; i < TopicButtons->Count(); ++i) {
        auto *button = qobject_cast<TColorButton *>(TopicButtons->Item(i));
        // The tag is the topic's number from 1, while TopicNames counts from 0.
        const int n = int(TopicButtons->Item(i)->Tag());
        if (!button || n < 1 || n > TopicNames->Count())
            continue;
        const bool played = TopicPlayed(TopicNames->Strings(n - 1));
        // Both branches set every colour, so that the same call restores a topic after a new game.
        // The hover colour goes grey too, or a played topic would light up under the mouse.
        button->SetBackColor(played ? PlayedTopicBack : ButtonBackColor);
        button->SetHoverColor(played ? PlayedTopicBack : ButtonHoverColor);
        button->SetForeColor(played ? PlayedTopicText : clBlack);
    }
}

// Hides and does not show again: NewGame brings the buttons back itself. CubeButtons belong to the
// current topic, whose name with the button's tag makes the key.
void TTIFoHlavni::hideOpenedCubes()
{
    if (!Game || !CubeButtons || !TopicNames || CurrentTopicNumber < 1 || CurrentTopicNumber > TopicNames->Count())
        return;
    const QString topic = TopicNames->Strings(CurrentTopicNumber - 1);
    for (int i = 0; i < CubeButtons->Count(); ++i) {
        TControl *cube = CubeButtons->Item(i);
        if (Game->IsOpened({topic, int(cube->Tag())}))
            cube->SetVisible(false);
    }
}

void TTIFoHlavni::openedCube(const TCubeKey &cube, const TDFieldPair &fields)
{
    // Set before the check of Game, as the cube and the phones' setting matter in a quiz without
    // teams too.
    OpenCube = cube;
    // A round whose question must be heard first is "only on the screen".
    m_model->SetPageOnPhones(Settings->ReadString(cube.Topic, QStringLiteral("OTAZKA_NA_TELEFONECH"), QStringLiteral("1")).trimmed()
                             != QLatin1String("0"));
    if (!Game)
        return;
    // The cube's own points are taken only when names and values pair up one to one; otherwise the
    // text stays empty and CubePoints has just the round's BODY to go by.
    QString cubePoints;
    if (const int k = IndexOfValue(fields.Names, QStringLiteral("BODY"));
        k >= 0 && fields.Values && k < fields.Values->size() && fields.Names->size() == fields.Values->size())
        cubePoints = fields.Values->at(k);
    OpenCubePoints = CubePoints(Settings->ReadString(cube.Topic, QStringLiteral("BODY"), QString()), cubePoints);
    // The grey and the save depend on Open returning true; the strip is updated either way,
    // because the open cube, and with it the holder, may have changed.
    if (Game->Open(cube)) {
        greyPlayedTopics();
        saveGame();
    }
    updateStrip();
    // A question every team answers at once arms no buzzer, nor does the final.
    if (!isFinalCube() && (BehaviourType != QLatin1String("OTAZKY") || !everyoneAnswers()))
        openBuzzing(cube);
}

// Goes through the model, because setUpGame ties both the strip and the saving to its
// scoresChanged.
void TTIFoHlavni::gameChanged()
{
    m_model->ScoresChanged();
}

// Returns false when nothing was awarded. Game->Award stands last in the condition because it
// changes the game: it must not run without an open cube or away from a cube's page. OpenCube may
// still name a cube after its page is left, hence both checks.
bool TTIFoHlavni::AwardTeam(int team)
{
    // In the final a team's number is the presenter's verdict on a theme, no award.
    if (isFinalCube())
        return JudgeFinal(team, true);
    if (!Game || OpenCube.Topic.isEmpty() || !IsCubePage(CurrentPage()) || !Game->Award(OpenCube, OpenCubePoints, team))
        return false;
    m_buzz->Award();
    gameChanged();
    return true;
}

bool TTIFoHlavni::PenaliseTeam(int team)
{
    if (isFinalCube())
        return JudgeFinal(team, false);
    if (!Game || OpenCube.Topic.isEmpty() || !IsCubePage(CurrentPage())
        || !Game->Penalise(OpenCube, OpenCubePoints, team))
        return false;
    // The buzzing learns of the penalty after the game has accepted it; a refused penalty leaves
    // the buzzers as they were.
    m_buzz->Penalise(team);
    buzzChanged();
    gameChanged();
    return true;
}

bool TTIFoHlavni::UndoStep()
{
    if (!Game || !Game->CanUndo())
        return false;
    // Copied before Undo, which moves the step out of the history; finalStepped needs it
    // afterwards, with -1 for back and 1 for forward.
    const TGameStep step = Game->History().constLast();
    if (!Game->Undo())
        return false;
    gameChanged();
    finalStepped(step, -1);
    return true;
}

bool TTIFoHlavni::RedoStep()
{
    if (!Game || !Game->CanRedo())
        return false;
    // The next step to redo is the first of the list, and is copied before Redo takes it away.
    const TGameStep step = Game->RedoSteps().constFirst();
    if (!Game->Redo())
        return false;
    gameChanged();
    finalStepped(step, 1);
    return true;
}

void TTIFoHlavni::ShowStandings()
{
    // Opening the page over itself is refused: m_beforeStandings would then hold the standings,
    // and leaving would lead nowhere else.
    if (!Game || CurrentPage() == TShowPage::Standings)
        return;
    m_beforeStandings = coverPage(TShowPage::Standings);
    fitStandings();
}

void TTIFoHlavni::leaveStandings()
{
    uncoverPage(m_beforeStandings);
}

void TTIFoHlavni::ShowFigures()
{
    if (!Game || CurrentPage() == TShowPage::Figures)
        return;
    m_beforeFigures = coverPage(TShowPage::Figures);
    // The report is made afresh at each opening, from the game as it stands, and fitted to the
    // current scale after it is filled.
    m_figures->Fill(MakeGameReport(*Game, m_settingsPath));
    m_figures->Fit(m_scale);
}

void TTIFoHlavni::leaveFigures()
{
    uncoverPage(m_beforeFigures);
}

TTIFoHlavni::TCoveredPage TTIFoHlavni::coverPage(TShowPage page)
{
    // Over the page, not instead of it: what its footer showed comes back with it.
    const TCoveredPage covered{CurrentPage(), {IBtnOdpoved->Visible(), IIMPHlavni->Visible(), IBtnZpet->Visible()}};
    // The footer's state is read above before it is changed here; afterwards the old visibility
    // would be lost.
    IBtnOdpoved->SetVisible(false);
    IIMPHlavni->SetVisible(false);
    IBtnZpet->SetVisible(true);
    showBookPage(page);
    return covered;
}

void TTIFoHlavni::uncoverPage(const TCoveredPage &covered)
{
    showBookPage(covered.Page);
    // The indices follow the order in which coverPage stored them: answer button, player, "zpět".
    IBtnOdpoved->SetVisible(covered.Footer.at(0));
    IIMPHlavni->SetVisible(covered.Footer.at(1));
    IBtnZpet->SetVisible(covered.Footer.at(2));
}

void TTIFoHlavni::fitStandings()
{
    if (!Game || !IPoradi)
        return;
    QList<TStandingsBar> bars;
    for (const TStanding &standing : Game->Standings()) {
        // One index serves both lists, which holds because setUpGame makes the game's names from
        // Teams in the same order.
        const TTeamSetup &team = Teams.at(standing.Team);
        bars.append({Game->TeamNames().at(standing.Team), standing.Score, standing.Place, standing.Leader, team.Colour,
                     team.TextColour});
    }
    IPoradi->SetBars(bars);
}

// With ask false the game restarts without a question. Any answer other than OK leaves everything
// as it was.
void TTIFoHlavni::NewGame(bool ask)
{
    if (!Game)
        return;
    if (ask) {
        TDEntryList buttons = StandardButtons(4, false);
        const int answer = ShowTypedMessage(4, QStringLiteral("Začít novou hru? Body a odehrané kostky se smažou."),
                                            QPoint(-1, -1), 0, nullptr, buttons, QString(), 2, 0, nullptr,
                                            std::nullopt, false);
        if (answer != mrOk)
            return;
    }
    // Before Clear, as the archive copy is made from the scores about to be wiped.
    keepGame(*Game);
    Game->Clear();
    forgetFinal();
    if (CubeButtons) {
        for (int i = 0; i < CubeButtons->Count(); ++i) {
            // The cube whose page is open stays played: it is being played now.
            TControl *cube = CubeButtons->Item(i);
            // The tag alone identifies the cube here, since the buttons shown are those of the
            // current topic.
            cube->SetVisible(!(cube->Tag() == OpenCube.Cube && IsCubePage(CurrentPage())));
        }
    }
    // Clear has forgotten the open cube as well, so it is opened again; otherwise its topic could
    // not count as fully played.
    if (IsCubePage(CurrentPage()) && !OpenCube.Topic.isEmpty())
        Game->Open(OpenCube);
    greyPlayedTopics();
    updateStrip();
    saveGame();
}

QList<std::int32_t> TTIFoHlavni::teamColours() const
{
    QList<std::int32_t> colours;
    for (const TTeamSetup &team : Teams)
        colours.append(team.Colour);
    return colours;
}

// An empty text is a success with nothing to keep. A failure goes back to the caller, unlike in
// keepGame, which reports it in a dialog.
TResult<QString> TTIFoHlavni::KeepGame()
{
    if (!Game || Silent)
        return QString();
    return GameArchive::Keep(*Game, m_settingsPath);
}

// Takes the game as a parameter because restoreGame archives a saved game that is not the one
// being played.
void TTIFoHlavni::keepGame(const TGame &game)
{
    if (Silent)
        return;
    const TResult<QString> kept = GameArchive::Keep(game, m_settingsPath);
    // The game plays on without its copy: said once, as a failed save is.
    if (kept || m_keepWarned)
        return;
    // Set before the dialog, so that a further failure while it is open stays quiet.
    m_keepWarned = true;
    ShowStandardMessage(1, QStringLiteral("Odehranou hru nelze uschovat do „%1“: %2.")
                               .arg(QDir::toNativeSeparators(GameArchive::Folder()), kept.Reason()),
                        QPoint(-1, -1), MB_ICONEXCLAMATION, nullptr, QString(), 0, 0, nullptr, std::nullopt, false);
}

void TTIFoHlavni::saveGame()
{
    if (!Game || !m_gameWriter)
        return;
    // The absolute path identifies the quiz whatever the working directory is.
    m_gameWriter->Save(*Game, QFileInfo(m_settingsPath).absoluteFilePath());
}

void TTIFoHlavni::restoreGame()
{
    if (!Game || !m_gameWriter)
        return;
    const QString path = m_gameWriter->Path();
    const TGameFile file = ReadGameFile(path);
    // No file is the ordinary first start, so nothing is said.
    if (file.Status == TGameFile::Missing)
        return;
    // A file that cannot be read and one whose content does not fit end in the same failure,
    // handled once below. The function passed in accepts a cube while its topic is still in the
    // quiz and its number is from 1 to the cap.
    const TResult<TRestoredGame> restored = file.Status != TGameFile::Read
        ? TResult<TRestoredGame>(TFailure{file.Problem})
        : GameFromJson(file.Object, Game->TeamNames(), [this](const TCubeKey &cube) {
              return TopicNames && TopicNames->IndexOf(cube.Topic) >= 0 && cube.Cube >= 1 && cube.Cube <= CubeCap(cube.Topic);
          });
    if (!restored) {
        // Must come before saveGame, which writes the new game to the same path.
        const QString aside = KeepBrokenAside(path);
        ShowErrorMessage(QStringLiteral("Uloženou hru „%1“ nelze použít: %2. Začíná nová hra.")
                             .arg(QDir::toNativeSeparators(path), restored.Reason()),
                         aside.isEmpty() ? QString()
                                         : QStringLiteral("Soubor zůstal vedle jako „%1“.").arg(QDir::toNativeSeparators(aside)));
        saveGame();
        return;
    }
    // A saved game with nothing under way raises no question.
    if (!restored->Game.InProgress())
        return;
    const QString detail = restored->Dropped.isEmpty()
        ? QString()
        : QStringLiteral("Kvíz se od uložení změnil; tohle v něm už není:\n") + restored->Dropped.join(u'\n');
    const int answer = ShowTypedMessage(4, QStringLiteral("Pokračovat v rozehrané hře?"), QPoint(-1, -1), 0, nullptr,
                                        StandardButtons(4, !detail.isEmpty()), detail, 1, 0, nullptr, std::nullopt,
                                        false);
    if (answer == mrOk) {
        *Game = restored->Game;
        // The assignment replaced the colours set in setUpGame with those of the restored game, so
        // the quiz's colours are set again.
        Game->SetTeamColours(teamColours());
    } else {
        // A declined game goes to the archive first, because the save below replaces it in the
        // file.
        keepGame(restored->Game);
        Game->Clear();
    }
    // Runs after either answer, as the topics and cubes on screen were drawn before the game was
    // known.
    greyPlayedTopics();
    hideOpenedCubes();
    updateStrip();
    saveGame();
}

// True means the key was used up, even when there was nothing to undo or the award was refused.
// Alt is turned away first, and Ctrl with a letter not listed returns false, so Ctrl+3 cannot
// award points.
bool TTIFoHlavni::gameKey(int key, TShiftState shift)
{
    if (!Game || shift.testFlag(ssAlt))
        return false;
    if (shift.testFlag(ssCtrl)) {
        switch (key) {
        case 'Z':
            shift.testFlag(ssShift) ? RedoStep() : UndoStep();
            return true;
        case 'Y':
            RedoStep();
            return true;
        case 'N':
            NewGame(true);
            return true;
        default:
            return false;
        }
    }
    if (key == 'P') {
        ShowStandings();
        return true;
    }
    if (key == 'V') {
        ShowFigures();
        return true;
    }
    int digit = 0;
    if (key >= '1' && key <= '8')
        digit = key - '0';
    else if (key > VK_NUMPAD0 && key <= VK_NUMPAD0 + 8)
        digit = key - VK_NUMPAD0;
    // Only a team that exists, on a cube's page: with 4 teams, 5 is left to others. Key 3 awards
    // team index 2, and Shift+3 penalises it.
    if (digit == 0 || digit > Game->TeamCount() || !IsCubePage(CurrentPage()))
        return false;
    shift.testFlag(ssShift) ? PenaliseTeam(digit - 1) : AwardTeam(digit - 1);
    return true;
}
