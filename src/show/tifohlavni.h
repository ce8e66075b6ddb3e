// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tanswertimer.h"
#include "tphonesview.h"
#include "tshowpictures.h"
#include "answersettings.h"
#include "buttongrid.h"
#include "tbuzzer.h"
#include "tbuzzround.h"
#include "phoneservice.h"
#include "teamsetup.h"
#include "tgame.h"
#include "ttdynpole.h"
#include "tform.h"
#include "showactions.h"
#include "showpage.h"
#include "tshowmodel.h"

#include <QHash>

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class TTBitBtn;
class TTMediaPlayer;
class TTImage;
class TTIniString;
class TTLabel;
class TTNoteBook;
class TTPanel;
class TTTimer;
class TStringList;
class TTBevel;
class TScoreStrip;
class TTStandings;
class TGameRecorder;
class TGameWriter;

class TBuzzerInputs;
class TBuzzerTestPage;
class TJoinPageView;
class TEveryoneAnswers;
class TQuestionPage;
class TShowFigures;
class TShowFinal;
class QTimer;

// The main window: a header with the logo and the chosen topic's name, a book
// of pages each registered under its TShowPage, and a footer with the answer
// button, the player and the back button. It writes the show's model, and
// the features beside it (the question's page, every team answering, the
// final, the score strip, the buzzers' inputs, the pictures, the timer, the
// phones' views) own their widgets and state.
class TTIFoHlavni : public TForm, public TShowActions
{
    Q_OBJECT

public:
    explicit TTIFoHlavni(const QString &settingsPath);
    ~TTIFoHlavni() override;

    // The answer timer of a question whose topic has CAS_ODPOVEDI, in the header.
    TAnswerTimer *AnswerTimer() const { return m_answerTimer; }

    // The show's state, which every other view reads and asks through.
    std::shared_ptr<TShowModel> Model() const { return m_model; }
    void PressAnswer() override;
    void PressBack() override;
    void PressTopics() override;
    void OpenTopic(int index) override;
    void OpenCubeOfTopic(qint64 cube) override;
    bool TypeKey(const TShowKeyEvent &event) override;

    // The designed controls, named as in the design.
    TTPanel *IPanHlavni = nullptr;
    TTPanel *IPanHead = nullptr;
    TTImage *IDImLogo = nullptr;
    TTLabel *ILblInfo = nullptr;
    TTNoteBook *IXTBObrazovka = nullptr;
    TTPanel *IPanSeznam = nullptr;
    TTPanel *IPanOblast = nullptr;
    TTPanel *IPanOtazkaHlavni = nullptr;
    TTPanel *IPanTemaHlavni = nullptr;
    TTPanel *IPanPribehHlavni = nullptr;
    TTPanel *IPanOtazkaZdovodneni = nullptr;
    TTPanel *IPanPaticka = nullptr;
    TTBitBtn *IBtnOdpoved = nullptr;
    TTMediaPlayer *IIMPHlavni = nullptr;
    TTPanel *IPanZpetAlign = nullptr;
    TTBitBtn *IBtnZpet = nullptr;
    TTTimer *ISTmSpravna = nullptr;
    TTLabel *ILblOtazkaZduvodneni = nullptr;
    TTLabel *ILblTemaText = nullptr;
    TTLabel *ILblPribehAnotace = nullptr;
    TTBevel *IBvlPribehMezera = nullptr;
    TTLabel *ILblPribehText = nullptr;
    // Covers the page area in black while the presenter blanks the show.
    TTPanel *IPanZatemneni = nullptr;
    // Playing as teams (TYMY): the standings page.
    TTPanel *IPanPoradi = nullptr;
    TTStandings *IPoradi = nullptr;
    // Buzzers (TYMY): the name of the team that buzzed first, in its colours,
    // in the header between the logo (or the answer timer) and the topic's name.
    TTLabel *ILblBzucak = nullptr;

    // A key of the show, as if typed in this window (see presenterKey); true
    // when it was taken. Another window of the show hands its keys on here.
    bool ShowKey(int key, TShiftState shift) { return presenterKey(key, shift); }

    int CurrentTopicNumber = 0;
    std::unique_ptr<TTIniString> Settings;
    std::unique_ptr<TStringList> TopicNames;
    std::unique_ptr<TControlList> TopicButtons;
    std::unique_ptr<TControlList> CubeButtons;
    QString BehaviourType;
    QString CurrentTopic;
    TColor ButtonBackColor = 0;
    TColor ButtonHoverColor = 0;
    // Set for rendering pages: a story's reveal opens and plays nothing, and its
    // player shows as the reveal would leave it; a game of teams is neither
    // read nor written.
    bool Silent = false;
    // Set by what pictures or checks every page: a final's topic opens its
    // cube as any other, with no wagers.
    bool WalkingPages = false;
    // The score strip in the footer, a box a team; none without TYMY.
    TScoreStrip *Strip() const { return m_strip; }
    // The game of the file's teams; none without TYMY.
    std::unique_ptr<TGame> Game;
    QList<TTeamSetup> Teams;
    // The cube whose page is open (an empty topic when none) and its points.
    TCubeKey OpenCube;
    qint64 OpenCubePoints = 0;

    // The cube's points to the team (from 0), or taken from it for a wrong
    // answer; on a page of an opened cube only. True when something changed.
    bool AwardTeam(int team) override;
    bool PenaliseTeam(int team) override;
    bool UndoStep();
    bool RedoStep();
    // A buzzer's press or release, from any source, in any order of stamps;
    // true when the buzzer is bound, so that nothing else hears it.
    bool BuzzerEvent(const TBuzzerEvent &event);
    // R: the winner cleared, and every team not locked out armed again.
    void RearmBuzzers() override;
    // The cube's buzzing; none without teams.
    const TBuzzRound *BuzzRound() const { return m_buzz.get(); }
    // The keyboard, the controllers and the machine's bindings; none without teams.
    TBuzzerInputs *BuzzerInputs() const { return m_inputs; }
    // Z: the buzzer test over the page it came from; "zpět" and Esc return.
    void ShowBuzzerTest();
    // The buzzer test's page; none without teams.
    TBuzzerTestPage *BuzzerTest() const { return m_buzzerTest; }
    // Phones as buzzers (TYMY). Where the server listens: set before it starts.
    TPhoneServerOptions PhoneOptions;
    // M: the join page over the current page, the server started first if it
    // is off; M again (or "zpět") hides the page, and the server stays on.
    void PhonesKey();
    // The server started and its address printed; a problem in the program's
    // dialog, and false. Without teams it says phones need them.
    bool StartPhones();
    // "Vypnout telefony": the port closed, every phone told the game ended.
    void StopPhones() override;
    void RemovePlayer(int team, const QString &name) override;
    void AllowRemoved() override;
    bool PhonesOn() const;
    const TPhoneService *Phones() const { return m_phones.get(); }
    // The address the QR code shows, among the server's.
    int QrAddress() const { return m_qrAddress; }
    void SetQrAddress(int index) override;
    // How long the join page waits for a first phone before it says why none may come.
    int JoinHintMs = 30'000;
    // The join page; none before the phones could start.
    TJoinPageView *JoinPage() const { return m_joinPage; }
    // How a teams show's questions are answered (H): the first buzzer, or
    // every team at once, from its phones or through the presenter;
    // ODPOVIDAJI sets it at the start. Theme and story pages always buzz.
    TAnswerMode AnswerMode() const { return m_answerMode; }
    void SetAnswerMode(TAnswerMode mode);
    // The question's page: its number, markers, question and answers.
    TQuestionPage *Question() const { return m_question; }
    // Every team answering the open question or, without teams, the audience
    // voting from its phones: the round, its count and its tallies.
    TEveryoneAnswers *Everyone() const { return m_everyone; }
    // The presenter answering for a team (or changing its answer), or
    // clearing it, before the reveal; false when nothing changed.
    bool AnswerFor(int team, int answer) override;
    bool ClearAnswer(int team) override;
    // The final (FINALE=1 in a quiz of teams; see final.cpp).
    bool IsFinalTopic(const QString &topic);
    // The final's round and its page; none without teams.
    TShowFinal *Final() const { return m_final; }
    // The presenter's wager for a team, which replaces the team's own: empty
    // when taken, else why not.
    QString WagerFor(int team, const QString &typed) override;
    // The wagers closed, a missing one 0, and the final's cube opened.
    void CloseWagers() override;
    // On a theme's final, the presenter's verdict for a team, until the reveal.
    bool JudgeFinal(int team, bool right) override;
    // The standings page; "zpět" returns to the page before it.
    void ShowStandings();
    // V: the game's figures over the page shown; "zpět" returns.
    void ShowFigures();
    TShowFigures *Figures() const { return m_figures; }
    // After asking, when ask is set: scores, history and board cleared.
    void NewGame(bool ask);
    // The game kept among the played games (see gamearchive.h).
    TResult<QString> KeepGame() override;
    // Where the game's file is; empty when none is written.
    QString GameFilePath() const;
    // Waits until the game's file holds the last change.
    void FlushGame();

    void ShowPage(TShowPage page);
    TShowPage CurrentPage() const;

    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormDestroy(QObject *sender);
    void FormResize(QObject *sender);
    void FormCloseQuery(QObject *sender, bool &canClose);
    void IXTBObrazovkaPageChanged(QObject *sender);
    void PAZpet_Click(QObject *sender);
    void PASeznam_Click(QObject *sender);
    void PAOblast_Click(QObject *sender);
    void IBtnOdpovedClick(QObject *sender);
    void ISTmSpravnaTimer(QObject *sender);

    void FillQuestion(const QString &topic, int cube);
    void FillTheme(const QString &topic, int cube);
    void FillStory(const QString &topic, int cube);
    void FitQuestion();
    void FitTheme();
    void FitStory();
    void FitJustification();
    // Play disabled and Stop enabled while playing, the other way round when not.
    void SetPlayerButtons(bool playing);
    void IIMPHlavniPostClick(QObject *sender, int button);
    void IIMPHlavniNotify(QObject *sender);

    // The picture control of a cube's page (question, justification, theme,
    // story); null for the other pages.
    TTImage *PagePicture(TShowPage page) const { return m_pictures->Image(page); }
    // Waits for the pictures of the page shown being read, each at most until
    // it is given up, and lays the page out with them, as a command that
    // pictures or checks the page must; true when one was waited for.
    bool SettlePictures() { return m_pictures->Settle(); }

    // Fits the chosen topic's name into the header right of the logo: smaller,
    // down to InfoFloorHeight pixels, then cut short with "…".
    void FitInfo();

    // A font size of the topic's settings as the pages take it: below 1 the
    // default, above LargestFontSize that.
    int FontSizeSetting(const QString &topic, const QString &key, int defaultSize);

    // The cap of the cube grid: the topic's non-blank data lines (0: none),
    // counted once a topic.
    int CubeCap(const QString &topic);
    // With teams, a topic all of whose cubes have been opened.
    bool TopicPlayed(const QString &topic);

    // The show's scale: 1 in a window, normal or maximised; in full screen the
    // client area over the designed one, the smaller of the two ratios. Every
    // designed size and every font size of the file is multiplied by it.
    double Scale() const { return m_scale; }
    // A dialog over the show reads from the room as the show does.
    double DialogScale() const override { return m_scale; }
    // A designed size at the show's scale.
    int Scaled(int designed) const;
    // Lays the show out as full screen does whatever the window's state: a
    // picture of what a projector of the window's size shows.
    void SetFullScreenLayout(bool on);

    // Font sizes from the settings are kept within this range of points.
    static constexpr int LargestFontSize = 200;

protected:
    // The presenter's keys, seen before the focused control: see presenterKey.
    void KeyDown(int &key, TShiftState shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Page Down, Right, Space: "?"; Page Up, Left, Backspace: "zpět"; Home: the
    // topics; B or ".": blank the page area and back; 1 to 9 on the topic page,
    // from the number row on any layout or the keypad: that topic; F11: full
    // screen and back, F5 and Shift+F5 (a clicker's start): full screen, Esc (its
    // stop) leaving it; F12: the presenter's screen, when the model has one; T and Shift+T: the answer timer.
    // A key whose button is hidden does nothing. True when the key was taken.
    bool presenterKey(int key, TShiftState shift);
    void buildDesign();
    // The model told what the pages show now (see modelview.cpp); only what changed is signalled.
    void publish();
    void publishContent();
    void publishRecording();
    void schedulePublish();
    void followRecording();
    void buildQuestionPage();
    void buildThemeAndStoryPages();
    void buildTopicGrid();
    // The chosen topic's cubes, at the show's scale.
    void buildCubeGrid(const QString &topic);
    // Sets every designed size at the show's scale.
    void applyScaledSizes();
    // Takes a new scale: sizes, both grids (played cubes stay hidden) and the
    // shown page's fit.
    void applyScale(double scale);

    // Playing as teams: see teamgame.cpp.
    void setUpGame();
    // The game's file: written from now on, and a game in it offered.
    void startGameFile();
    void buildGamePages();
    void layOutStrip();
    void updateStrip();
    // After a change of the scores: the strip shows it, the file gets it.
    void gameChanged();
    void greyPlayedTopics();
    void hideOpenedCubes();
    void openedCube(const TCubeKey &cube, const TDFieldPair &fields);
    void fitStandings();
    void leaveStandings();
    void leaveFigures();
    void saveGame();
    void restoreGame();
    // The game kept before it is replaced or once it ended, a failure said once.
    void keepGame(const TGame &game);
    QList<std::int32_t> teamColours() const;
    bool gameKey(int key, TShiftState shift);
    // The topic's field names beside the values of the cube's data line, their
    // escapes removed unless unescape is false.
    TDFieldPair cubeFields(const QString &topic, int cube, bool unescape = true);
    // The answer button's press on the question page and on the story page.
    void RevealQuestion();
    void RevealStory();
    // FontSizeSetting of the current topic at the show's scale.
    int fontSizeSetting(const QString &key, int defaultSize);
    // The page's panel, framed at the show's scale, the page added to the
    // book under its name first when it is not there.
    TTPanel *pagePanel(TShowPage page, const QString &name);
    void addPage(TShowPage page);
    TWinControl *bookPage(TShowPage page) const;
    // Turns the book to the page and tells the model.
    void showBookPage(TShowPage page);
    // The topic's CHOVANI_TYP as the show takes it: OTAZKY when missing.
    QString behaviourOf(const QString &topic) const;
    // A page shown over another (the standings, the buzzer test): the page it
    // covers and the footer's "?", player and "zpět" as they were shown there.
    struct TCoveredPage {
        TShowPage Page = TShowPage::Topics;
        QList<bool> Footer{false, false, false};
    };
    // Shows the page over the current one with only "zpět" in the footer.
    TCoveredPage coverPage(TShowPage page);
    void uncoverPage(const TCoveredPage &covered);
    // Buzzers (see buzzing.cpp).
    void setUpBuzzers();
    // The keys, the controllers and the machine's bindings, from the show's first showing on.
    void startBuzzers();
    // A controller plugged in or pulled out: said on the buzzer test, never over a question.
    void controllerChanged(const QString &name, bool attached);
    void openBuzzing(const TCubeKey &cube);
    void closeBuzzing();
    // After a press, a penalty, a re-arm, an opening or closing: the model
    // tells the marks and sound, the game's record, the phones and the presenter.
    void buzzChanged();
    void markBuzzWinner();
    void recordBuzzes();
    // The marks of the header and the score strip for the winner, or none.
    void showBuzzWinner(std::optional<int> winner);
    // The open cube's winner marked again, as a page shown over it is left.
    void showCubeBuzzWinner();
    void layOutBuzzMark();
    // The header's room beside the logo that the winner's mark takes.
    int buzzMarkWidth() const;
    bool buzzerKey(int key, TShiftState shift);
    // Phones (see phones.cpp).
    void buildJoinPage();
    bool phonesKey(int key, TShiftState shift);
    void showJoinPage();
    void leaveJoinPage();
    void phonesChanged();
    void phonePressed(int team, const TPhonePlace &place);
    // Every team answering, and the audience's vote (see everyone.cpp).
    bool answerModeKey(int key, TShiftState shift);
    // Whether a question opened now is answered by all: teams in "všichni",
    // or the audience while phones are on.
    bool everyoneAnswers() const;
    void openAnswers(int answers);
    void closeAnswers();
    // The answer timer ran out: no more answers.
    void closeAnswersOnTime();
    // "?": answering closed, what was chosen shown, the points given.
    void revealAnswers();
    // Before the question's fonts are fitted: the tallies' column and the count's font.
    void sizeAnswerColumn(int answerSize);
    void answersChanged();
    bool phoneAnswered(int team, int phone, int answer);
    // The final (see final.cpp).
    void buildFinalPage();
    bool isFinalCube() const;
    void openFinal(const QString &topic);
    void showFinalPage();
    void openFinalCube();
    QString phoneWagered(int team, const QString &typed);
    void wagersChanged();
    // A question's reveal: each team right when it chose the right answer.
    void finalAnswersRevealed(int right);
    void startFinalReveal();
    // "?" on the final's page: the wagers closed, the next team, or the standings.
    void finalAnswerButton();
    void revealNextFinalist();
    // A settled wager undone (by -1) or redone (1) moves the reveal with it.
    void finalStepped(const TGameStep &step, int by);
    void refreshFinalPage();
    // The final as it stands to the game's file, the presenter told.
    void finalChanged();
    void forgetFinal();
    // The buzzer test (see buzzertest.cpp).
    void buildBuzzerTest();
    void leaveBuzzerTest();
    bool buzzerTestKey(int key, TShiftState shift);
    // Lays the page shown out again at the window's size.
    void fitPage();
    // A picture field of the cube's data line as written, its backslashes
    // kept as folder separators; empty when the field is empty or blank.
    QString pictureName(const QString &topic, int cube, const QString &field);
    // Room and pixels for the page's picture at the page's size now.
    void layOutPicture(TShowPage page);
    // Shows the pictures' problems noted since, in the program's own error dialog.
    void raisePictureProblems();

    QString m_settingsPath;
    std::shared_ptr<TShowModel> m_model;
    TAnswerTimer *m_answerTimer = nullptr;
    bool m_publishPending = false;
    // Reads the story's recording's position for the model while its page is shown.
    QTimer *m_recordingClock = nullptr;
    TShowPage m_page = TShowPage::Topics;
    // Where each page registered under its name sits in the page book.
    QHash<TShowPage, int> m_bookIndex;
    // Every page's panel, framed by a border at the show's scale.
    QList<TTPanel *> m_pagePanels;
    // Why the story's recording has no usable name, for the reveal; empty when it has.
    QString m_recordingProblem;
    // The chosen topic's whole name; the header may show it shortened.
    QString m_infoText;
    double m_scale = 1.0;
    bool m_fullScreenLayout = false;
    std::unique_ptr<TGameWriter> m_gameWriter;
    bool m_saveWarned = false;
    bool m_keepWarned = false;
    TGameRecorder *m_recorder = nullptr;
    // CubeCap of each topic asked for: the settings do not change once loaded.
    QHash<QString, int> m_cubeCaps;
    TShowPictures *m_pictures = nullptr;
    std::unique_ptr<TBuzzRound> m_buzz;
    TBuzzerInputs *m_inputs = nullptr;
    // What the game held of the open cube's buzzing before its page opened.
    TCubeBuzzes m_buzzBefore;
    // The winner the marks show, and whether this arming has sounded.
    std::optional<int> m_markedWinner;
    bool m_buzzSounded = false;
    TBuzzerTestPage *m_buzzerTest = nullptr;
    TCoveredPage m_beforeTest;
    TCoveredPage m_beforeJoin;
    std::unique_ptr<TPhoneService> m_phones;
    // What the phones are told, from the model; made as the phones first start.
    TPhonesView *m_phonesView = nullptr;
    int m_qrAddress = 0;
    TJoinPageView *m_joinPage = nullptr;
    TCoveredPage m_beforeStandings;
    TCoveredPage m_beforeFigures;
    TShowFigures *m_figures = nullptr;
    TAnswerMode m_answerMode = TAnswerMode::Buzzer;
    TEveryoneAnswers *m_everyone = nullptr;
    TQuestionPage *m_question = nullptr;
    TShowFinal *m_final = nullptr;
    TScoreStrip *m_strip = nullptr;
};

// Appends the cube captions of the topic: for each line of its DATA block, in
// file order, the field named by its LABEL key among its POLE_DATA names.
void ReadCubeCaptions(TTIniString &settings, const QString &topic, TStringList &captions);
