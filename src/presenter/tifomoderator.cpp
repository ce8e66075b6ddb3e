// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tifomoderator.h"

#include "buzzorder.h"
#include "showactions.h"
#include "tapplication.h"
#include "tbuzzround.h"
#include "tcolor.h"
#include "tgame.h"
#include "tminiature.h"
#include "tshowmodel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The designed size of the presenter's window; any larger size is fine.
constexpr QSize DesignedSize{900, 700};
// The cube grid's columns.
constexpr int CubeColumns = 8;

// Makes plain text fit for the rich text label. Escaping comes first: done after the line breaks,
// it would turn their tags into visible text.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// m:ss of a time in milliseconds.
QString minutesAndSeconds(qint64 ms)
{
    // A negative time counts as 0, and parts of a second are dropped, not rounded: 65 999 ms gives
    // 65 seconds, shown as 1:05. Minutes do not roll over into hours, so 3 725 000 ms is 62:05.
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The name is the object name, not the text, which the caller sets later. The parent owns the
// label; placing it in a layout is also left to the caller.
QLabel *TTIFoModerator::textLabel(QWidget *parent, const QString &name, int points, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The window holds a share in the model and follows it in three ways: the model's signals and the
// show's repaints ask for a full refresh, while a timer moves the clock and times alone. The
// mirrored window may be null, and then there is just no miniature. The widgets are built before
// the timer, the filter and the signals are set up, because every refresh writes to them.
TTIFoModerator::TTIFoModerator(std::shared_ptr<TShowModel> model, QWidget *mirrored)
    : m_model(std::move(model))
    , m_mirrored(mirrored)
{
    SetName(QStringLiteral("IFoModerator"));
    SetCaption(QStringLiteral("vortena – moderátor"));
    SetColor(clBtnFace);
    setMinimumSize(480, 400);
    resize(DesignedSize);
    // The show ends the program; the presenter's window never keeps it alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    build();
    // Four ticks a second keep the seconds on the clock about a quarter of a second behind at
    // most. They run refreshTimes alone, sparing a grab of the show's window each time.
    m_ticker = new QTimer(this);
    // The clock and the recording's position move without the show repainting.
    m_ticker->setInterval(250);
    connect(m_ticker, &QTimer::timeout, this, [this] { refreshTimes(); });
    m_ticker->start();
    // The filter sits on the application, since the show's repaints arrive at its child widgets
    // and not only at its window.
    qApp->installEventFilter(this);
    // A press that changes no winner repaints nothing on the show: the model says it all the same.
    for (auto signal : {&TShowModel::pageChanged, &TShowModel::topicsChanged, &TShowModel::cubesChanged,
                        &TShowModel::openCubeChanged, &TShowModel::contentChanged, &TShowModel::controlsChanged,
                        &TShowModel::timerChanged, &TShowModel::recordingChanged, &TShowModel::teamsChanged,
                        &TShowModel::scoresChanged, &TShowModel::buzzChanged, &TShowModel::answersChanged,
                        &TShowModel::finalChanged, &TShowModel::phonesChanged, &TShowModel::pageOnPhonesChanged})
        connect(m_model.get(), signal, this, &TTIFoModerator::scheduleRefresh);
    // Fills the window before it is first shown. The miniature is skipped at this point, as the
    // window is not visible yet.
    Refresh();
}

// Taken off first, so that no event reaches eventFilter while the members are being destroyed.
TTIFoModerator::~TTIFoModerator()
{
    qApp->removeEventFilter(this);
}

// The parent owns the button; the caller places and connects it. A mouse click works without the
// focus.
QPushButton *TTIFoModerator::button(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Keys belong to the show: no button of this window takes the focus from it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Builds all the widgets once, in two columns sharing the width 4 to 5. Each of the four panel
// builders called on the way adds its own panel at the end of the left column, so the order of the
// calls is the order on the screen. Buttons that depend on the topics, cubes, teams or answers are
// not made here but by the refresh methods, when they learn the counts.
void TTIFoModerator::build()
{
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 4);
    columns->addLayout(right, 5);

    IMiniatura = new TMiniature(m_model->DesignedSize(), this);
    IMiniatura->setObjectName(QStringLiteral("IMiniatura"));
    left->addWidget(IMiniatura);

    auto *times = new QHBoxLayout;
    ILblCas = textLabel(this, QStringLiteral("ILblCas"), 28, true);
    ILblHodiny = textLabel(this, QStringLiteral("ILblHodiny"), 16);
    ILblHodiny->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    times->addWidget(ILblCas);
    times->addWidget(ILblHodiny);
    left->addLayout(times);

    ILblDalsi = textLabel(this, QStringLiteral("ILblDalsi"), 14, true);
    left->addWidget(ILblDalsi);

    auto *controls = new QHBoxLayout;
    IBtnOdpoved = button(QStringLiteral("?"), this);
    IBtnZpet = button(QStringLiteral("zpět"), this);
    IBtnTemata = button(QStringLiteral("Témata"), this);
    IBtnZatemnit = button(QStringLiteral("Zatemnit"), this);
    IBtnOdpoved->setObjectName(QStringLiteral("IBtnOdpoved"));
    IBtnZpet->setObjectName(QStringLiteral("IBtnZpet"));
    IBtnTemata->setObjectName(QStringLiteral("IBtnTemata"));
    IBtnZatemnit->setObjectName(QStringLiteral("IBtnZatemnit"));
    // A click toggles this button by itself; refreshContent then sets it to the show's real state.
    IBtnZatemnit->setCheckable(true);
    for (QPushButton *b : {IBtnOdpoved, IBtnZpet, IBtnTemata, IBtnZatemnit}) {
        QFont font = b->font();
        font.setPointSize(14);
        font.setBold(true);
        b->setFont(font);
        b->setMinimumHeight(40);
        controls->addWidget(b);
    }
    connect(IBtnOdpoved, &QPushButton::clicked, this, [this] { act([this] { m_model->PressAnswer(); }); });
    connect(IBtnZpet, &QPushButton::clicked, this, [this] { act([this] { m_model->PressBack(); }); });
    connect(IBtnTemata, &QPushButton::clicked, this, [this] { act([this] { m_model->PressTopics(); }); });
    // Sent as the show's own key B, so the button and the keyboard take the same path through the
    // model.
    connect(IBtnZatemnit, &QPushButton::clicked, this, [this] { act([this] { typeKey(Qt::Key_B); }); });
    left->addLayout(controls);

    IPanTymy = new QWidget(this);
    IPanTymy->setObjectName(QStringLiteral("IPanTymy"));
    // The panel owns this layout. refreshTeams gets it back through layout() and casts it to a
    // grid, so it must stay a QGridLayout.
    new QGridLayout(IPanTymy);
    left->addWidget(IPanTymy);

    IPanBzucaky = new QWidget(this);
    IPanBzucaky->setObjectName(QStringLiteral("IPanBzucaky"));
    auto *buzzers = new QHBoxLayout(IPanBzucaky);
    buzzers->setContentsMargins(0, 0, 0, 0);
    ILblBzucaky = textLabel(IPanBzucaky, QStringLiteral("ILblBzucaky"), 13);
    ILblBzucaky->setWordWrap(true);
    IBtnZnovu = button(QStringLiteral("Znovu bzučet (R)"), IPanBzucaky);
    IBtnZnovu->setObjectName(QStringLiteral("IBtnZnovu"));
    IBtnZnovu->setMinimumHeight(40);
    buzzers->addWidget(ILblBzucaky, 1);
    buzzers->addWidget(IBtnZnovu, 0, Qt::AlignTop);
    connect(IBtnZnovu, &QPushButton::clicked, this, [this] { act([this] { m_model->RearmBuzzers(); }); });
    left->addWidget(IPanBzucaky);
    buildAnswers(left);
    buildFinal(left);
    buildPhones(left);
    buildResults(left);
    // Takes the spare height, so the panels stay together at the top when some are hidden.
    left->addStretch(1);

    ILblObsah = textLabel(this, QStringLiteral("ILblObsah"), 14);
    // The format is fixed, not guessed from the text, so whatever is put into this label must have
    // gone through escaped.
    ILblObsah->setTextFormat(Qt::RichText);
    ILblObsah->setWordWrap(true);
    ILblObsah->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(ILblObsah);
    // The label follows the width of the scroll area, which lets long texts wrap and scroll
    // downwards only.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    right->addWidget(scroll, 3);
    ILblZaznam = textLabel(this, QStringLiteral("ILblZaznam"), 12);
    right->addWidget(ILblZaznam);

    IPanTemata = new QWidget(this);
    IPanTemata->setObjectName(QStringLiteral("IPanTemata"));
    // refreshTopics casts this layout to a grid in the same way as the teams' one.
    new QGridLayout(IPanTemata);
    right->addWidget(IPanTemata);
    IPanKostky = new QWidget(this);
    IPanKostky->setObjectName(QStringLiteral("IPanKostky"));
    m_cubeGrid = new QGridLayout(IPanKostky);
    m_cubeGrid->setSpacing(2);
    m_cubeGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *cubeScroll = new QScrollArea(this);
    cubeScroll->setWidget(IPanKostky);
    cubeScroll->setWidgetResizable(true);
    cubeScroll->setFocusPolicy(Qt::NoFocus);
    right->addWidget(cubeScroll, 2);
}

// The way a click reaches the model: the action runs under the application's guard, and the window
// is refreshed at once. The refresh comes even when the model changed nothing, which puts back a
// button that toggled itself.
void TTIFoModerator::act(const std::function<void()> &action)
{
    Application()->Guard(action);
    Refresh();
}

// Plays a key to the show as a press followed by its release, without modifiers or native codes.
// It suits letters, whose Qt key code equals the capital's character: Qt::Key_H gives the text
// "h".
void TTIFoModerator::typeKey(int key)
{
    const QString text = QString(QChar(key)).toLower();
    for (const bool press : {true, false})
        m_model->TypeKey({press, key, 0, 0, 0, 0, text, false, 1});
}

// Passes a real key to the show with its native codes and repeat flag, so the model can tell a
// held key from a new press. Releases are passed on as well, but only a press refreshes the window
// at once. The event is accepted, so it goes no further up from here.
void TTIFoModerator::forwardKey(QKeyEvent *event)
{
    event->accept();
    m_model->TypeKey({event->type() == QEvent::KeyPress, event->key(), int(event->modifiers()), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                      event->count()});
    if (event->type() == QEvent::KeyPress)
        Refresh();
}

void TTIFoModerator::keyPressEvent(QKeyEvent *event)
{
    forwardKey(event);
}

void TTIFoModerator::keyReleaseEvent(QKeyEvent *event)
{
    forwardKey(event);
}

// Watches the whole application but holds nothing back: each event goes on to the base class.
// Comparing the top window catches the show's child widgets too. m_grabbing leaves out the paints
// made by refreshMiniature itself; counted, each refresh would ask for the next one without end.
bool TTIFoModerator::eventFilter(QObject *watched, QEvent *event)
{
    // Every repaint of the show is followed here once its events are done.
    if (event->type() == QEvent::Paint && !m_grabbing && m_mirrored && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_mirrored)
        scheduleRefresh();
    return TForm::eventFilter(watched, event);
}

// Gathers many requests into one refresh, run when control returns to the event loop. A repaint of
// ten widgets thus costs one refresh and not ten. Having this window as its context, the timer
// does nothing once the window is gone.
void TTIFoModerator::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change reported during it gets a refresh of its own.
        m_refreshPending = false;
        Refresh();
    });
}

// Rewrites the window from the model's present state, so callers need not know what changed. It
// runs often; the parts with lists of buttons therefore compare counts first and keep the buttons
// they have when these agree.
void TTIFoModerator::Refresh()
{
    refreshContent();
    refreshTopics();
    refreshCubes();
    refreshTeams();
    refreshBuzzers();
    refreshAnswers();
    refreshFinal();
    refreshPhones();
    refreshResults();
    refreshTimes();
    refreshMiniature();
}

// Draws the show's window into a picture and fits it into the miniature. Nothing is grabbed while
// either window is hidden.
void TTIFoModerator::refreshMiniature()
{
    if (!isVisible() || !m_mirrored || !m_mirrored->isVisible())
        return;
    m_grabbing = true;
    const QImage picture = m_mirrored->grab().toImage();
    m_grabbing = false;
    // Keeps the proportions: a picture of 1600 by 1200 in a space of 400 by 400 becomes 400 by
    // 300.
    const QSize shown = picture.size().scaled(IMiniatura->size(), Qt::KeepAspectRatio);
    // A miniature without any size yet gives an empty target, and then the picture is handed over
    // unscaled.
    IMiniatura->SetPicture(shown.isEmpty() ? picture : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Tells what the answer button would do next. An empty string means there is nothing to reveal,
// and refreshContent then empties the line and the tooltip.
QString TTIFoModerator::NextAnswerAction() const
{
    switch (m_model->Controls().Next) {
    case TRevealStep::Answer: return QStringLiteral("Odhalit správnou odpověď");
    case TRevealStep::Justification: return QStringLiteral("Ukázat zdůvodnění");
    case TRevealStep::Story: return QStringLiteral("Odhalit příběh");
    case TRevealStep::None: break;
    }
    return QString();
}

// Lays out the question with the answers the show has on, the right one marked, and the
// justification, whether or not the room has seen them revealed.
QString TTIFoModerator::questionHtml() const
{
    const TShownContent &content = m_model->Content();
    QString html = QStringLiteral("<p><b>%1 %2</b></p><table cellspacing=\"4\">")
                       .arg(escaped(content.QuestionNumber), escaped(content.QuestionText));
    for (int i = 0; i < content.Answers.size(); ++i) {
        const TShownAnswer &answer = content.Answers.at(i);
        // Skipped answers still count in the index, so the comparison with the right answer's
        // position below holds.
        if (!answer.Shown)
            continue;
        // The right answer is told by a mark and by bold, not by colour alone.
        const bool correct = i == content.Correct;
        html += correct ? QStringLiteral("<tr><td><b>✓ %1</b></td><td><b>%2</b></td></tr>")
                        : QStringLiteral("<tr><td>&nbsp;&nbsp;&nbsp;%1</td><td>%2</td></tr>");
        html = html.arg(escaped(answer.Marker), escaped(answer.Text));
    }
    html += QStringLiteral("</table>");
    // A negative position means that none of the answers is right, which the presenter is told in
    // words.
    if (content.Correct < 0)
        html += QStringLiteral("<p><i>Správná odpověď není mezi odpověďmi.</i></p>");
    if (!content.Justification.isEmpty())
        html += QStringLiteral("<p><i>Zdůvodnění:</i> %1</p>").arg(escaped(content.Justification));
    return html;
}

// Gives the annotation and the text together, without asking whether the text has been revealed.
QString TTIFoModerator::storyHtml() const
{
    const TShownContent &content = m_model->Content();
    return QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(escaped(content.StoryAnnotation), escaped(content.StoryText));
}

// Chooses the text by the show's page and sets the state of the control buttons. The pages not
// named in the switch leave the text empty.
void TTIFoModerator::refreshContent()
{
    const TShownContent &content = m_model->Content();
    const TShownControls &controls = m_model->Controls();
    QString html;
    switch (m_model->Page()) {
    case TShowPage::Topics: html = QStringLiteral("<p>Vyberte téma.</p>"); break;
    case TShowPage::Cubes:
        html = QStringLiteral("<p>Vyberte kostku tématu <b>%1</b>.</p>").arg(escaped(m_model->TopicName()));
        break;
    case TShowPage::Question:
    case TShowPage::Justification: html = questionHtml(); break;
    case TShowPage::Theme: html = QStringLiteral("<p><b>%1</b></p>").arg(escaped(content.ThemeText)); break;
    case TShowPage::Story: html = storyHtml(); break;
    case TShowPage::Standings: html = QStringLiteral("<p>%1</p>").arg(escaped(content.StandingsText)); break;
    default: break;
    }
    if (controls.Blanked)
        html.prepend(QStringLiteral("<p><b>Promítání je zatemněné.</b></p>"));
    // Setting the same text again would lay out the whole label on every repaint of the show.
    if (ILblObsah->text() != html)
        ILblObsah->setText(html);
    const QString next = NextAnswerAction();
    ILblDalsi->setText(next.isEmpty() ? QString() : QStringLiteral("? → %1").arg(next));
    // The buttons here follow the show's own: one it does not offer at the moment is disabled, not
    // hidden.
    IBtnOdpoved->setEnabled(controls.AnswerShown);
    IBtnOdpoved->setToolTip(next);
    IBtnZpet->setEnabled(controls.BackShown);
    IBtnZatemnit->setChecked(controls.Blanked);
}

// The index counts from 0, while the show's topic number, used for the bold face in refreshTopics,
// counts from 1.
void TTIFoModerator::openTopic(int index)
{
    act([this, index] { m_model->OpenTopic(index); });
}

// Takes the cube's own number, not its place in the grid, so it does not depend on how the cubes
// are ordered.
void TTIFoModerator::openCube(qint64 cube)
{
    act([this, cube] { m_model->OpenCubeOfTopic(cube); });
}

// Makes the topic buttons when their number changes, then marks the current topic on every
// refresh.
void TTIFoModerator::refreshTopics()
{
    const QStringList names = m_model->Topics();
    const int topics = int(names.size());
    if (m_topicButtons.size() != topics) {
        qDeleteAll(m_topicButtons);
        m_topicButtons.clear();
        auto *grid = static_cast<QGridLayout *>(IPanTemata->layout());
        for (int i = 0; i < topics; ++i) {
            QPushButton *b = button(names.at(i), IPanTemata);
            b->setObjectName(QStringLiteral("IBtnTema%1").arg(i + 1));
            // The width of the caption is ignored, so a long topic name cannot widen the column.
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            connect(b, &QPushButton::clicked, this, [this, i] { openTopic(i); });
            // Four to a row: index 5 goes to row 1, column 1.
            grid->addWidget(b, i / 4, i % 4);
            m_topicButtons.append(b);
        }
    }
    for (int i = 0; i < topics; ++i) {
        QFont font = m_topicButtons.at(i)->font();
        // The model counts topics from 1, hence the added one. On the topics page no button is
        // bold, whatever number the model still holds.
        font.setBold(i + 1 == m_model->TopicNumber() && m_model->Page() != TShowPage::Topics);
        m_topicButtons.at(i)->setFont(font);
    }
}

// Shows the cubes of the current topic; on the topics page the list counts as empty, which removes
// the buttons.
void TTIFoModerator::refreshCubes()
{
    const QList<TShownCube> cubes = m_model->Page() != TShowPage::Topics ? m_model->Cubes() : QList<TShownCube>();
    const int count = int(cubes.size());
    // The count alone is not enough: two topics may have equally many cubes with other numbers and
    // captions, and the buttons keep the numbers they were made with.
    if (m_cubesTopic != m_model->TopicNumber() || m_cubesCount != count) {
        m_cubesTopic = m_model->TopicNumber();
        m_cubesCount = count;
        qDeleteAll(m_cubeButtons);
        m_cubeButtons.clear();
        for (int i = 0; i < count; ++i) {
            const qint64 cube = cubes.at(i).Number;
            QPushButton *b = button(QString::number(cube), IPanKostky);
            b->setObjectName(QStringLiteral("IBtnKostka%1").arg(cube));
            b->setToolTip(cubes.at(i).Caption);
            // As narrow as the number: a topic of many cubes still fits across.
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("000 ✓")) + 12);
            connect(b, &QPushButton::clicked, this, [this, cube] { openCube(cube); });
            // With 8 columns, index 10 goes to row 1, column 2.
            m_cubeGrid->addWidget(b, i / CubeColumns, i % CubeColumns);
            m_cubeButtons.append(b);
        }
    }
    // The buttons and cubes are equally many here, because a different count has just led to a
    // rebuild; at relies on that.
    for (int i = 0; i < m_cubeButtons.size(); ++i) {
        // An opened cube is gone from the show's grid: here it stays, marked and disabled.
        const bool opened = cubes.at(i).Opened;
        QPushButton *b = m_cubeButtons.at(i);
        const QString caption = QString::number(cubes.at(i).Number) + (opened ? QStringLiteral(" ✓") : QString());
        // The text is set only when the mark appears or goes, to spare a new layout of the grid on
        // each refresh.
        if (b->text() != caption)
            b->setText(caption);
        b->setEnabled(!opened);
    }
}

// Shows each team's score with buttons to add and take points. No game counts as 0 teams, which
// removes the rows and hides the panel.
void TTIFoModerator::refreshTeams()
{
    const TGame *game = m_model->Game();
    const int teams = game ? game->TeamCount() : 0;
    auto *grid = static_cast<QGridLayout *>(IPanTymy->layout());
    // The three lists are parallel, one entry per team, so they are emptied and filled together
    // and the size of one speaks for all.
    if (m_teamLabels.size() != teams) {
        qDeleteAll(m_teamLabels);
        qDeleteAll(m_awardButtons);
        qDeleteAll(m_penaltyButtons);
        m_teamLabels.clear();
        m_awardButtons.clear();
        m_penaltyButtons.clear();
        for (int i = 0; i < teams; ++i) {
            QLabel *label = textLabel(IPanTymy, QStringLiteral("ILblTym%1").arg(i + 1), 13);
            QPushButton *award = button(QStringLiteral("+"), IPanTymy);
            QPushButton *penalty = button(QStringLiteral("−"), IPanTymy);
            award->setObjectName(QStringLiteral("IBtnPridat%1").arg(i + 1));
            penalty->setObjectName(QStringLiteral("IBtnUbrat%1").arg(i + 1));
            connect(award, &QPushButton::clicked, this, [this, i] { act([this, i] { m_model->AwardTeam(i); }); });
            connect(penalty, &QPushButton::clicked, this, [this, i] { act([this, i] { m_model->PenaliseTeam(i); }); });
            grid->addWidget(label, i, 0);
            grid->addWidget(award, i, 1);
            grid->addWidget(penalty, i, 2);
            m_teamLabels.append(label);
            m_awardButtons.append(award);
            m_penaltyButtons.append(penalty);
        }
    }
    // An empty topic means no cube is open, and then there is nothing to give or take points for.
    const bool onCube = !m_model->OpenCube().Topic.isEmpty();
    for (int i = 0; i < teams; ++i) {
        // The game pointer is used without a check because without a game there are 0 teams and
        // the loop does not run.
        m_teamLabels.at(i)->setText(QStringLiteral("%1: %2").arg(game->TeamNames().at(i)).arg(game->Score(i)));
        m_awardButtons.at(i)->setEnabled(onCube);
        m_penaltyButtons.at(i)->setEnabled(onCube);
    }
    IPanTymy->setVisible(teams > 0);
}

// Describes the buzzing round in one label of several lines. It needs both a round and a game,
// since the team names come from the game.
void TTIFoModerator::refreshBuzzers()
{
    const TBuzzRound *round = m_model->BuzzRound();
    const TGame *game = m_model->Game();
    IPanBzucaky->setVisible(round && game);
    if (!round || !game)
        return;
    const bool onCube = !m_model->OpenCube().Topic.isEmpty();
    const QStringList names = game->TeamNames();
    QStringList lines;
    if (onCube) {
        const QStringList order = BuzzOrderLines(round->Order(), names);
        // With no press yet, the round's armed state decides the line: waiting for a press, or
        // off.
        if (order.isEmpty())
            lines.append(round->Armed() ? QStringLiteral("Bzučáky: čeká se na stisk.") : QStringLiteral("Bzučáky: vypnuté."));
        else
            lines += QStringList{QStringLiteral("Bzučáky:")} + order;
        QStringList locked;
        // The round knows teams by index, and the names are in the same order, so the index links
        // the two.
        for (int team = 0; team < names.size(); ++team) {
            if (round->LockedOut(team))
                locked.append(names.at(team));
        }
        if (!locked.isEmpty())
            lines.append(QStringLiteral("Vyloučení: ") + locked.join(QStringLiteral(", ")));
    } else {
        lines.append(QStringLiteral("Bzučáky: až na stránce kostky."));
    }
    ILblBzucaky->setText(lines.join(u'\n'));
    // Buzzing again makes sense only on an open cube; elsewhere the label says that the buzzers
    // wait for one.
    IBtnZnovu->setEnabled(onCube);
}

// Runs on every tick as well as at the end of a refresh, so it only reads the model and writes
// three labels.
void TTIFoModerator::refreshTimes()
{
    ILblHodiny->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    const TShownTimer &timer = m_model->Timer();
    if (timer.Shown) {
        // The pause is told by a mark after the time and not by colour alone.
        ILblCas->setText(timer.Text + (timer.Paused ? QStringLiteral(" ‖") : QString()));
        ILblCas->setStyleSheet(QStringLiteral("color: %1").arg(ColorToQColor(TColor(timer.Colour)).name()));
    } else {
        // Only the text is emptied; the colour left behind is set again with the next time shown.
        ILblCas->setText(QString());
    }
    const bool story = m_model->Page() == TShowPage::Story;
    const TShownRecording &recording = m_model->Recording();
    // The line is empty away from the story page. There it gives the position and the length, so
    // 65 000 of 130 000 ms reads "1:05 / 2:10", or says that the recording starts with the story
    // while none is open.
    ILblZaznam->setText(!story           ? QString()
                        : recording.Open ? QStringLiteral("Záznam: %1 / %2")
                                               .arg(minutesAndSeconds(recording.Position),
                                                    minutesAndSeconds(recording.Length))
                                         : QStringLiteral("Záznam: se spustí s příběhem"));
}
