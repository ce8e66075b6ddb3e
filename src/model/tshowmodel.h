// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "answersettings.h"
#include "result.h"
#include "showpage.h"
#include "teamsetup.h"
#include "tgame.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class TAnswerRound;
class TBuzzRound;
class TFinalRound;
class TPhoneService;
class TShowActions;
struct TShowKeyEvent;

// What the next "?" does.
enum class TRevealStep { None, Answer, Justification, Story };

// A cube of the chosen topic's grid.
struct TShownCube {
    qint64 Number = 0;
    QString Caption;
    bool Opened = false;

    friend bool operator==(const TShownCube &, const TShownCube &) = default;
};

// An answer of the question's page, as its marker and text; a hidden one is not shown.
struct TShownAnswer {
    QString Marker;
    QString Text;
    bool Shown = false;
    // The marker's colour, in the file's encoding ($00BBGGRR).
    qint32 MarkerColour = 0;

    friend bool operator==(const TShownAnswer &, const TShownAnswer &) = default;
};

// The texts of the opened cube's page and of the standings.
struct TShownContent {
    QString QuestionNumber;
    QString QuestionText;
    QList<TShownAnswer> Answers;
    // The right answer's index among Answers; -1 when it is none of them.
    int Correct = 0;
    QString Justification;
    QString ThemeText;
    QString StoryAnnotation;
    QString StoryText;
    QString StandingsText;
    // The files of the question's, the justification's and the theme's
    // pictures as found, for the views that show them elsewhere; empty: none.
    QString QuestionPicture;
    QString JustificationPicture;
    QString ThemePicture;

    friend bool operator==(const TShownContent &, const TShownContent &) = default;
};

// The footer's buttons and the page area's blanking.
struct TShownControls {
    bool AnswerShown = false;
    bool BackShown = false;
    TRevealStep Next = TRevealStep::None;
    bool Blanked = false;

    friend bool operator==(const TShownControls &, const TShownControls &) = default;
};

// The answer timer as the header shows it; the colour in the file's encoding ($00BBGGRR).
struct TShownTimer {
    bool Shown = false;
    QString Text;
    qint32 Colour = 0;
    bool Paused = false;

    friend bool operator==(const TShownTimer &, const TShownTimer &) = default;
};

// The story's recording, in milliseconds.
struct TShownRecording {
    bool Open = false;
    qint64 Position = 0;
    qint64 Length = 0;

    friend bool operator==(const TShownRecording &, const TShownRecording &) = default;
};

// The show as the room sees it and as its rules hold it. The show that plays
// writes it; every view reads it and listens to its signals, one a change,
// and asks for what a presenter does through it. The rules' objects stay the
// show's: the model points at them while they live, and a show that goes
// leaves the model pointing at none, its requests dropped.
class TShowModel : public QObject
{
    Q_OBJECT

public:
    explicit TShowModel(QObject *parent = nullptr);
    ~TShowModel() override;

    // The show's designed client size, whose proportions a picture of it keeps.
    QSize DesignedSize() const { return m_designedSize; }
    void SetDesignedSize(const QSize &size) { m_designedSize = size; }

    TShowPage Page() const { return m_page; }
    void SetPage(TShowPage page);

    // The topics' names in the grid's order, and the chosen one's place (from 1; 0: none).
    QStringList Topics() const { return m_topics; }
    int TopicNumber() const { return m_topicNumber; }
    void SetTopics(const QStringList &topics);
    void SetTopicNumber(int number);
    // The chosen topic's name, empty when none.
    QString TopicName() const;

    QList<TShownCube> Cubes() const { return m_cubes; }
    void SetCubes(const QList<TShownCube> &cubes);

    // The cube whose page is open (an empty topic when none) and its points.
    TCubeKey OpenCube() const { return m_openCube; }
    qint64 OpenCubePoints() const { return m_openCubePoints; }
    void SetOpenCube(const TCubeKey &cube, qint64 points);

    const TShownContent &Content() const { return m_content; }
    void SetContent(const TShownContent &content);
    const TShownControls &Controls() const { return m_controls; }
    void SetControls(const TShownControls &controls);
    const TShownTimer &Timer() const { return m_timer; }
    void SetTimer(const TShownTimer &timer);
    const TShownRecording &Recording() const { return m_recording; }
    void SetRecording(const TShownRecording &recording);

    // The teams as the file sets them up; none without TYMY.
    QList<TTeamSetup> Teams() const { return m_teams; }
    void SetTeams(const QList<TTeamSetup> &teams);
    const TGame *Game() const { return m_game; }
    void SetGame(const TGame *game);
    // Scores, board or history changed.
    void ScoresChanged();

    const TBuzzRound *BuzzRound() const { return m_buzz; }
    void SetBuzzRound(const TBuzzRound *round);
    // A press, a penalty's lockout, a re-arm, an opening or closing.
    void BuzzChanged();

    TAnswerMode AnswerMode() const { return m_answerMode; }
    void SetAnswerMode(TAnswerMode mode);
    const TAnswerRound *AnswerRound() const { return m_answers; }
    void SetAnswerRound(const TAnswerRound *round);
    void AnswersChanged();

    const TFinalRound *FinalRound() const { return m_final; }
    void SetFinalRound(const TFinalRound *round);
    void FinalChanged();

    // The phones' server while it runs, and which of its addresses the QR code holds.
    const TPhoneService *Phones() const { return m_phones; }
    void SetPhones(const TPhoneService *phones);
    int QrAddress() const { return m_qrAddress; }
    void SetQrAddress(int index);
    // Whether the phones show the cube's page (its question, answers and
    // reveal, or its theme), or the round is "only on the screen": the
    // topic's OTAZKA_NA_TELEFONECH sets it as a cube opens, the presenter may
    // switch it at any time.
    bool PageOnPhones() const { return m_pageOnPhones; }
    void SetPageOnPhones(bool on);
    void PhonesChanged();

    // The show that carries out what views ask; null when none plays.
    void SetActions(TShowActions *actions);
    // Forgets every object of the show's, as the show goes.
    void Detach();

    // What views ask of the show; nothing when none plays.
    void PressAnswer();
    void PressBack();
    void PressTopics();
    void OpenTopic(int index);
    void OpenCubeOfTopic(qint64 cube);
    bool TypeKey(const TShowKeyEvent &event);
    bool AwardTeam(int team);
    bool PenaliseTeam(int team);
    void RearmBuzzers();
    bool AnswerFor(int team, int answer);
    bool ClearAnswer(int team);
    QString WagerFor(int team, const QString &typed);
    void CloseWagers();
    bool JudgeFinal(int team, bool right);
    void StopPhones();
    void AskQrAddress(int index);
    TResult<QString> KeepGame();
    void RemovePlayer(int team, const QString &name);
    void AllowRemoved();
    // F12: the presenter's screen opened or closed, by whoever provides it;
    // false when nobody does.
    bool TogglePresenter();

signals:
    void pageChanged();
    void topicsChanged();
    void cubesChanged();
    void openCubeChanged();
    void contentChanged();
    void controlsChanged();
    void timerChanged();
    void recordingChanged();
    void teamsChanged();
    void scoresChanged();
    void buzzChanged();
    void answersChanged();
    void finalChanged();
    void phonesChanged();
    void pageOnPhonesChanged();
    void presenterToggled();

private:
    QSize m_designedSize{4, 3};
    TShowPage m_page = TShowPage::Topics;
    QStringList m_topics;
    int m_topicNumber = 0;
    QList<TShownCube> m_cubes;
    TCubeKey m_openCube;
    qint64 m_openCubePoints = 0;
    TShownContent m_content;
    TShownControls m_controls;
    TShownTimer m_timer;
    TShownRecording m_recording;
    QList<TTeamSetup> m_teams;
    const TGame *m_game = nullptr;
    const TBuzzRound *m_buzz = nullptr;
    TAnswerMode m_answerMode = TAnswerMode::Buzzer;
    const TAnswerRound *m_answers = nullptr;
    const TFinalRound *m_final = nullptr;
    const TPhoneService *m_phones = nullptr;
    int m_qrAddress = 0;
    bool m_pageOnPhones = true;
    TShowActions *m_actions = nullptr;
};
