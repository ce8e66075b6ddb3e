// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tform.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;
class TMiniature;
class TShowModel;

// The presenter's window of a show: what the audience sees in small, what it
// does not see yet (the right answer, the justification, the story's text),
// what the next "?" will do, the answer timer and the time, and buttons that
// act on the show. Every key of the show typed here acts on the show. It
// reads the show from its model and asks it for things through the model;
// the miniature is a picture of the show's window, taken after each of its
// repaints.
class TTIFoModerator : public TForm
{
    Q_OBJECT

public:
    TTIFoModerator(std::shared_ptr<TShowModel> model, QWidget *mirrored);
    ~TTIFoModerator() override;

    TMiniature *IMiniatura = nullptr;
    QLabel *ILblObsah = nullptr;
    QLabel *ILblDalsi = nullptr;
    QLabel *ILblCas = nullptr;
    QLabel *ILblHodiny = nullptr;
    QLabel *ILblZaznam = nullptr;
    QPushButton *IBtnOdpoved = nullptr;
    QPushButton *IBtnZpet = nullptr;
    QPushButton *IBtnTemata = nullptr;
    QPushButton *IBtnZatemnit = nullptr;
    QWidget *IPanTemata = nullptr;
    QWidget *IPanKostky = nullptr;
    QWidget *IPanTymy = nullptr;
    // Buzzers: the order of presses with their gaps, who is locked out, and R.
    QWidget *IPanBzucaky = nullptr;
    QLabel *ILblBzucaky = nullptr;
    QPushButton *IBtnZnovu = nullptr;
    // Phones: how many per team, the QR code's address when there are
    // several, the join page (M) and turning them off.
    QWidget *IPanTelefony = nullptr;
    QLabel *ILblTelefony = nullptr;
    QComboBox *ICbxAdresa = nullptr;
    QPushButton *IBtnPripojeni = nullptr;
    QPushButton *IBtnVypnout = nullptr;
    // Whether the phones show the cube's page; off for a round "only on the screen".
    QCheckBox *IChbNaTelefonech = nullptr;
    // The named players, to take one out of the team, and the host's consent to the removed.
    QComboBox *ICbxHraci = nullptr;
    QPushButton *IBtnOdebrat = nullptr;
    QPushButton *IBtnVratit = nullptr;
    // How the teams answer (H) and, when every team answers at once, each
    // team's answer: a button an answer, and one to clear it.
    QWidget *IPanOdpovedi = nullptr;
    QLabel *ILblOdpovidaji = nullptr;
    QPushButton *IBtnOdpovidaji = nullptr;
    // The final: the wagers as the presenter sees them, one typed in for a
    // team, the wagers closed, and a theme's verdicts.
    // The game's results: kept as it stands, then its report written where the presenter says.
    QWidget *IPanVysledky = nullptr;
    QPushButton *IBtnVysledky = nullptr;
    QPushButton *IBtnCisla = nullptr;
    QLabel *ILblVysledky = nullptr;
    // Asks where the report goes, given a name to start from; empty: nowhere.
    // A test answers it instead of a file dialog.
    std::function<QString(const QString &suggested)> AskReportFile;
    QWidget *IPanFinale = nullptr;
    QLabel *ILblFinale = nullptr;
    QPushButton *IBtnUzavritSazky = nullptr;
    struct TFinalControls {
        QLineEdit *Amount = nullptr;
        QPushButton *Wager = nullptr;
        QPushButton *Right = nullptr;
        QPushButton *Wrong = nullptr;
        QLabel *State = nullptr;
    };
    const QList<TFinalControls> &FinalRows() const { return m_finalRows; }

    // Brings every part up to the show as it is now, the miniature included.
    void Refresh();
    // What the show's next "?" does, in Czech; empty when "?" does nothing.
    QString NextAnswerAction() const;
    // The topic and cube buttons, in order; a cube's button is disabled once opened.
    QList<QPushButton *> TopicButtons() const { return m_topicButtons; }
    QList<QPushButton *> CubeButtons() const { return m_cubeButtons; }
    // Each team's award (+) and penalty (−) buttons.
    QList<QPushButton *> AwardButtons() const { return m_awardButtons; }
    QList<QPushButton *> PenaltyButtons() const { return m_penaltyButtons; }
    // Each team's answer buttons, in the answers' order, and its clearing one.
    QList<QList<QPushButton *>> AnswerButtons() const { return m_answerButtons; }
    QList<QPushButton *> ClearButtons() const { return m_clearButtons; }

protected:
    // Every key goes to the show, to its focused control, as if typed there.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QPushButton *button(const QString &caption, QWidget *parent);
    static QLabel *textLabel(QWidget *parent, const QString &name, int points, bool bold = false);
    void buildPhones(QVBoxLayout *column);
    void refreshPhones();
    void buildAnswers(QVBoxLayout *column);
    void rebuildAnswerGrid(int teams, int answers);
    void refreshAnswers();
    void buildFinal(QVBoxLayout *column);
    void buildResults(QVBoxLayout *column);
    void refreshResults();
    void writeResults();
    void refreshFinal();
    void scheduleRefresh();
    void refreshMiniature();
    void refreshContent();
    void refreshTopics();
    void refreshCubes();
    void refreshTeams();
    void refreshBuzzers();
    void refreshTimes();
    QString questionHtml() const;
    QString storyHtml() const;
    void openTopic(int index);
    void openCube(qint64 cube);
    void forwardKey(QKeyEvent *event);
    // A letter's key pressed and released on the show, as a button here stands for it.
    void typeKey(int key);
    // Runs an action on the show as a click there would, errors shown by the program.
    void act(const std::function<void()> &action);

    std::shared_ptr<TShowModel> m_model;
    // The window the miniature pictures.
    QPointer<QWidget> m_mirrored;
    QTimer *m_ticker = nullptr;
    bool m_refreshPending = false;
    bool m_grabbing = false;
    QList<QPushButton *> m_topicButtons;
    QList<QPushButton *> m_cubeButtons;
    QList<QPushButton *> m_awardButtons;
    QList<QPushButton *> m_penaltyButtons;
    QList<QLabel *> m_teamLabels;
    QGridLayout *m_answerGrid = nullptr;
    QList<QWidget *> m_answerWidgets;
    QList<QList<QPushButton *>> m_answerButtons;
    QList<QPushButton *> m_clearButtons;
    QList<TFinalControls> m_finalRows;
    // Why the presenter's last wager for each team was refused.
    QStringList m_finalRefusals;
    QGridLayout *m_cubeGrid = nullptr;
    // The topic whose cubes the grid shows and how many, to rebuild it only when they change.
    int m_cubesTopic = -1;
    int m_cubesCount = -1;
};
