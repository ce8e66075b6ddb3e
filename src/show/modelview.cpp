// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The main window as the model's writer: what its pages show goes to the
// model, and what other views ask through the model is done as its own
// buttons and keys would do it.

#include "tifohlavni.h"

#include "pagepicture.h"
#include "tquestionpage.h"
#include "tshowmodel.h"
#include "tstringlist.h"
#include "ttbitbtn.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttpanel.h"
#include "ttstandings.h"
#include "tttimer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

// Reads what the window's controls hold into m_model, and turns requests from other views into
// clicks and key events on those same controls. A paint is the usual trigger: eventFilter notices
// it, schedulePublish gathers a whole turn's paints into one call, and publish copies topics,
// cubes, texts and button states. The clock made here stands idle until publishRecording starts
// it. It has to exist before the first publish, since publishRecording uses m_recordingClock
// without testing it.
void TTIFoHlavni::followRecording()
{
    m_recordingClock = new QTimer(this);
    // As often as the presenter reads a clock: the recording moves without a repaint.
    m_recordingClock->setInterval(250);
    connect(m_recordingClock, &QTimer::timeout, this, [this] { publishRecording(); });
}

void TTIFoHlavni::publish()
{
    // Without topic buttons the model keeps the topics it had, whereas missing cube buttons below
    // give it an empty list.
    if (TopicButtons) {
        QStringList topics;
        for (int i = 0; i < TopicButtons->Count(); ++i)
            topics.append(TopicButtons->Item(i)->Caption());
        m_model->SetTopics(topics);
    }
    m_model->SetTopicNumber(CurrentTopicNumber);
    QList<TShownCube> cubes;
    for (int i = 0; CubeButtons && i < CubeButtons->Count(); ++i) {
        const TControl *cube = CubeButtons->Item(i);
        cubes.append({cube->Tag(), cube->Caption(), !cube->Visible()});
    }
    m_model->SetCubes(cubes);
    m_model->SetOpenCube(OpenCube, OpenCubePoints);
    publishContent();
    const bool questionShown = m_page == TShowPage::Question;
    // A hidden answer button means there is no next step. On the question page the blinking timer
    // serves as the state: RevealQuestion enables it once the right answer is out, which moves the
    // step from Answer to Justification.
    const TRevealStep next = !IBtnOdpoved->Visible() ? TRevealStep::None
        : questionShown                                ? (ISTmSpravna->Enabled() ? TRevealStep::Justification : TRevealStep::Answer)
        : m_page == TShowPage::Story                   ? TRevealStep::Story
                                                       : TRevealStep::None;
    m_model->SetControls({IBtnOdpoved->Visible(), IBtnZpet->Visible(), next, IPanZatemneni->Visible()});
    publishRecording();
}

void TTIFoHlavni::publishContent()
{
    TShownContent content;
    content.QuestionNumber = m_question->ILblOtazkaCislo->Caption();
    content.QuestionText = m_question->ILblOtazkaText->Caption();
    for (int i = 0; i < m_question->AnswerLabels.size(); ++i) {
        const TTLabel *text = m_question->Answer(i);
        const TTLabel *mark = m_question->Marker(i);
        // A row without labels still gets an entry, empty and not visible, so the rows after it
        // keep their index.
        content.Answers.append({mark ? mark->Caption() : QString(), text ? text->Caption() : QString(),
                                text && text->Visible(), mark ? qint32(mark->Color()) : 0});
    }
    content.Correct = m_question->CorrectAnswerIndex;
    content.Justification = ILblOtazkaZduvodneni->Caption();
    content.ThemeText = ILblTemaText->Caption();
    content.StoryAnnotation = ILblPribehAnotace->Caption();
    content.StoryText = ILblPribehText->Caption();
    content.StandingsText = IPoradi ? IPoradi->Text() : QString();
    // The path is empty both when the cube names no picture and when its file turned out
    // unreadable, because HasPicture covers the two.
    const auto pictureOf = [this](TShowPage page) {
        const TPagePicture *picture = m_pictures->Of(page);
        return picture && picture->HasPicture() ? picture->Path() : QString();
    };
    content.QuestionPicture = pictureOf(TShowPage::Question);
    content.JustificationPicture = pictureOf(TShowPage::Justification);
    content.ThemePicture = pictureOf(TShowPage::Theme);
    m_model->SetContent(content);
}

void TTIFoHlavni::publishRecording()
{
    // Position and length are asked for only while a recording is open on the story page;
    // otherwise both go out as 0.
    const bool open = m_page == TShowPage::Story && IIMPHlavni->Visible() && IIMPHlavni->IsOpen();
    m_model->SetRecording({open, open ? IIMPHlavni->Position() : 0, open ? IIMPHlavni->Length() : 0});
    // Starting a running QTimer begins its interval anew, so publishes closer together than 250 ms
    // would keep putting off the tick. Hence the isActive test.
    if (m_page == TShowPage::Story && !m_recordingClock->isActive())
        m_recordingClock->start();
    else if (m_page != TShowPage::Story)
        m_recordingClock->stop();
}

void TTIFoHlavni::PressAnswer()
{
    if (IBtnOdpoved->Visible())
        IBtnOdpoved->Click();
}

void TTIFoHlavni::PressBack()
{
    if (IBtnZpet->Visible())
        IBtnZpet->Click();
}

void TTIFoHlavni::PressTopics()
{
    PAZpet_Click(IDImLogo);
}

void TTIFoHlavni::OpenTopic(int index)
{
    // The buttons are pressed from the topics page only. An index out of range still leads back
    // there, but opens nothing.
    if (CurrentPage() != TShowPage::Topics)
        PAZpet_Click(IDImLogo);
    if (TopicButtons && index >= 0 && index < TopicButtons->Count())
        TopicButtons->Item(index)->Click();
}

void TTIFoHlavni::OpenCubeOfTopic(qint64 cube)
{
    // At most the justification, the question, then the cubes.
    for (int step = 0; step < 3 && CurrentPage() != TShowPage::Topics && CurrentPage() != TShowPage::Cubes
         && IBtnZpet->Visible();
         ++step)
        IBtnZpet->Click();
    // Going back may have ended on the topics page or at a hidden back button, and then no cube is
    // opened.
    if (CurrentPage() != TShowPage::Cubes || !CubeButtons)
        return;
    for (int i = 0; i < CubeButtons->Count(); ++i) {
        TControl *button = CubeButtons->Item(i);
        // The cube is matched by its button's Tag, not by its place in the list, and a hidden
        // button cannot be opened.
        if (button->Tag() == cube && button->Visible()) {
            button->Click();
            return;
        }
    }
}

bool TTIFoHlavni::TypeKey(const TShowKeyEvent &event)
{
    // With no focused widget the window itself gets the key, so KeyDown can still act on it.
    QWidget *target = focusWidget() ? focusWidget() : this;
    QKeyEvent copy(event.Press ? QEvent::KeyPress : QEvent::KeyRelease, event.Key,
                   Qt::KeyboardModifiers(event.Modifiers), event.ScanCode, event.VirtualKey, event.NativeModifiers,
                   event.Text, event.AutoRepeat, quint16(event.Count));
    QCoreApplication::sendEvent(target, &copy);
    // sendEvent has handled the key by the time it returns, so the model is brought up to date
    // before the caller gets its answer, without waiting for a paint.
    publish();
    return copy.isAccepted();
}

void TTIFoHlavni::schedulePublish()
{
    if (m_publishPending)
        return;
    m_publishPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before publishing, so that a paint arriving during publish can schedule another
        // round instead of being lost.
        m_publishPending = false;
        publish();
    });
}

bool TTIFoHlavni::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever repainted the show changed what it shows: the model hears once the events are done.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
        schedulePublish();
    return TForm::eventFilter(watched, event);
}
