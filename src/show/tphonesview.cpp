// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tphonesview.h"

#include "tanswerround.h"
#include "tbuzzround.h"
#include "tcolor.h"
#include "teamsetup.h"
#include "tfinalround.h"
#include "tshowmodel.h"

#include "pictureloader.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

// Turns the show's model into what the phones are told: four snapshots, of the buzzing, the
// question, the wagers and the page. A model signal rebuilds the snapshots it concerns, and one
// goes to the service only when it differs from the last. The last snapshots are kept up to date
// without a service too. Pictures take a longer way: sendPage asks for one, a loader reads it, a
// pool thread encodes it as JPEG, and pictureMade hands it over and sends the page again with its
// number.
TPhonesView::TPhonesView(std::shared_ptr<TShowModel> model, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    connect(m_model.get(), &TShowModel::buzzChanged, this, &TPhonesView::pushRound);
    for (auto signal : {&TShowModel::answersChanged, &TShowModel::contentChanged, &TShowModel::pageChanged})
        connect(m_model.get(), signal, this, &TPhonesView::pushQuestion);
    for (auto signal : {&TShowModel::finalChanged, &TShowModel::pageChanged})
        connect(m_model.get(), signal, this, &TPhonesView::pushWagers);
    for (auto signal : {&TShowModel::contentChanged, &TShowModel::pageChanged, &TShowModel::controlsChanged,
                        &TShowModel::pageOnPhonesChanged})
        connect(m_model.get(), signal, this, &TPhonesView::pushPage);
    connect(&m_pictureEncoding, &QFutureWatcher<QByteArray>::finished, this, &TPhonesView::pictureMade);
}

void TPhonesView::SetService(TPhoneService *service)
{
    m_service = service;
    if (!m_service)
        return;
    // A service just set has been told nothing by this view, so everything is built afresh and
    // sent without comparing. The picture goes before the page, which refers to it by number.
    m_round = roundNow();
    m_question = questionNow();
    m_wagers = wagersNow();
    m_page = pageNow();
    if (!m_picture.isEmpty())
        m_service->SetPicture(m_pictureNumber, m_picture);
    m_service->SetRound(m_round);
    m_service->SetQuestion(m_question);
    m_service->SetWagers(m_wagers);
    m_service->SetPage(m_page);
}

TPhonePage TPhonesView::pageNow() const
{
    TPhonePage page;
    const TShowPage shown = m_model->Page();
    const TShownContent &content = m_model->Content();
    if (!m_model->PageOnPhones() || m_model->Controls().Blanked)
        return page;
    if (shown == TShowPage::Question || shown == TShowPage::Justification) {
        page.Shown = true;
        page.Kind = QStringLiteral("otazka");
        page.Number = content.QuestionNumber;
        page.Text = content.QuestionText;
        // A row the file leaves empty says nothing to a reader.
        const auto listed = [](const TShownAnswer &answer) { return answer.Shown && !answer.Text.isEmpty(); };
        for (const TShownAnswer &answer : content.Answers) {
            if (!listed(answer))
                continue;
            const TColor colour = TColor(answer.MarkerColour);
            page.Answers.append({answer.Marker, answer.Text, ColorToQColor(colour).name(),
                                 ColorToQColor(ReadableTextColour(colour)).name()});
        }
        // The first "?" reveals the right answer, the second the justification.
        const bool revealed = shown == TShowPage::Justification || m_model->Controls().Next == TRevealStep::Justification;
        // Right counts only the answers sent, not the file's rows: with rows A, an empty one and
        // C, and Correct 2, one listed answer comes before C, so Right is 1.
        if (revealed && content.Correct >= 0 && content.Correct < content.Answers.size()
            && listed(content.Answers.at(content.Correct)))
            page.Right = int(std::count_if(content.Answers.cbegin(), content.Answers.cbegin() + content.Correct, listed));
        if (shown == TShowPage::Justification)
            page.Justification = content.Justification;
    } else if (shown == TShowPage::Theme) {
        page.Shown = true;
        page.Kind = QStringLiteral("tema");
        page.Text = content.ThemeText;
    }
    const QString picture = picturePathNow();
    // The number is given only when the last picture made is this page's. Until then the page goes
    // out without a picture, and pictureMade sends it again.
    if (page.Shown && !picture.isEmpty() && picture == m_pictureMade)
        page.Picture = m_pictureNumber;
    return page;
}

QString TPhonesView::picturePathNow() const
{
    // Blanking is not asked about here, unlike in pageNow, so a picture is prepared even while the
    // page is blanked.
    const TShownContent &content = m_model->Content();
    if (!m_model->PageOnPhones())
        return QString();
    switch (m_model->Page()) {
    case TShowPage::Question: return content.QuestionPicture;
    // The justification's own picture, or the question's it explains.
    case TShowPage::Justification:
        return content.JustificationPicture.isEmpty() ? content.QuestionPicture : content.JustificationPicture;
    case TShowPage::Theme: return content.ThemePicture;
    default: return QString();
    }
}

void TPhonesView::makePicture(const QString &path)
{
    // Called at every sendPage, so a picture already made or under way must not be started again.
    if (path.isEmpty() || path == m_pictureMade || path == m_pictureMaking || !m_service)
        return;
    m_pictureMaking = path;
    if (!m_pictureLoader) {
        m_pictureLoader = new TPictureLoader(this);
        connect(m_pictureLoader, &TPictureLoader::Ready, this, &TPhonesView::pictureRead);
    }
    // Larger pictures shrink to fit a square of PictureSide, keeping their shape; smaller ones are
    // not enlarged. One of twice PictureSide by PictureSide becomes PictureSide by half of it.
    m_pictureLoader->Start(path, [](QSize natural) {
        return natural.width() <= PictureSide && natural.height() <= PictureSide
            ? natural
            : natural.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio);
    });
}

void TPhonesView::pictureRead()
{
    const TLoadedPicture loaded = m_pictureLoader->Take();
    if (loaded.Pixels.isNull()) {
        // A picture the show cannot read is not the phones' either: the page goes without it.
        m_pictureMaking.clear();
        return;
    }
    // The path is remembered apart from m_pictureMaking, which may move on to another page's
    // picture while this one is being encoded.
    m_pictureEncoded = m_pictureMaking;
    auto promise = std::make_shared<QPromise<QByteArray>>();
    // The watcher follows one future at a time: setting a new one drops an earlier encoding, whose
    // result then never reaches pictureMade.
    m_pictureEncoding.setFuture(promise->future());
    promise->start();
    // The task holds the promise and the pixels but not the view, so it can finish after the view
    // is gone. RGB32 drops transparency, which JPEG cannot hold, and a failed write gives an empty
    // array.
    QThreadPool::globalInstance()->start([promise, pixels = loaded.Pixels] {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(80);
        promise->addResult(writer.write(pixels.convertToFormat(QImage::Format_RGB32)) ? jpeg : QByteArray());
        promise->finish();
    });
}

void TPhonesView::pictureMade()
{
    // result() needs a result to be there, so a future that ended without one counts as a failed
    // picture.
    const QByteArray jpeg = m_pictureEncoding.future().resultCount() > 0 ? m_pictureEncoding.result() : QByteArray();
    const QString path = std::exchange(m_pictureEncoded, QString());
    // Cleared only if no other picture has been asked for since; otherwise that one would be
    // started a second time.
    if (m_pictureMaking == path)
        m_pictureMaking.clear();
    if (jpeg.isEmpty() || !m_service)
        return;
    // Only the last picture made is kept, so going back to an earlier one reads and encodes it
    // again.
    m_picture = jpeg;
    m_pictureMade = path;
    // The bytes go under a new number before the page that names it. If the show has moved on to
    // another page meanwhile, sendPage finds nothing changed by this picture.
    m_service->SetPicture(++m_pictureNumber, m_picture);
    sendPage();
}

void TPhonesView::pushPage()
{
    // A click changes the page, its texts and its footer one after another;
    // the phones are told once it is done, never a page with another cube's texts.
    if (m_pagePending)
        return;
    m_pagePending = true;
    QTimer::singleShot(0, this, [this] {
        m_pagePending = false;
        sendPage();
    });
}

void TPhonesView::sendPage()
{
    // Asked for before the comparison, so that the picture is started even when the page itself
    // has not changed.
    makePicture(picturePathNow());
    const TPhonePage page = pageNow();
    if (page == m_page)
        return;
    m_page = page;
    if (m_service)
        m_service->SetPage(m_page);
}

TPhoneRound TPhonesView::roundNow() const
{
    TPhoneRound round;
    // Without an open round the snapshot stays as constructed, which also clears the last cube's
    // winner and lockouts from it.
    if (const TBuzzRound *buzz = m_model->BuzzRound(); buzz && buzz->IsOpen()) {
        round.Armed = buzz->Armed();
        round.ArmedAt = buzz->ArmedAt();
        round.Winner = buzz->Winner();
        round.Order = buzz->Order();
        for (int team = 0; team < buzz->Teams(); ++team)
            round.LockedOut.append(buzz->LockedOut(team));
    }
    return round;
}

void TPhonesView::pushRound()
{
    const TPhoneRound round = roundNow();
    if (round == m_round)
        return;
    m_round = round;
    if (m_service)
        m_service->SetRound(m_round);
}

TPhoneQuestion TPhonesView::questionNow()
{
    const TAnswerRound *answers = m_model->AnswerRound();
    // The number goes up when an answer round appears where the last call saw none, so repeated
    // calls during one round keep it. It does not depend on the page: a question covered by
    // another page returns under the same Id.
    if (answers && !m_answering)
        ++m_questionId;
    m_answering = answers != nullptr;
    TPhoneQuestion question;
    if (answers && IsCubePage(m_model->Page())) {
        const TShownContent &content = m_model->Content();
        question.Shown = true;
        question.Id = m_questionId;
        question.Open = answers->IsOpen();
        // Every answer of the round is sent, empty ones too, so Right here is the row's own index,
        // unlike the page's Right. A row the content lacks gives a default answer.
        for (int i = 0; i < answers->Answers(); ++i) {
            const TShownAnswer answer = content.Answers.value(i);
            const TColor colour = TColor(answer.MarkerColour);
            question.Markers.append({answer.Marker, answer.Text, ColorToQColor(colour).name(),
                                     ColorToQColor(ReadableTextColour(colour)).name()});
        }
        for (int team = 0; team < answers->Teams(); ++team)
            question.Chosen.append(answers->AnswerOf(team));
        if (answers->Revealed() && content.Correct >= 0)
            question.Right = content.Correct;
    }
    return question;
}

void TPhonesView::pushQuestion()
{
    const TPhoneQuestion question = questionNow();
    if (question == m_question)
        return;
    m_question = question;
    if (m_service)
        m_service->SetQuestion(m_question);
}

TPhoneWagers TPhonesView::wagersNow() const
{
    TPhoneWagers wagers;
    // Wagers are offered only on the final's page and until they are shown; after that the
    // untouched snapshot replaces them. Highest and Wagered hold one entry a team, in the same
    // order.
    if (const TFinalRound *final = m_model->FinalRound();
        final && m_model->Page() == TShowPage::Final && !final->Wagers().Shown()) {
        wagers.Shown = true;
        wagers.Open = true;
        for (int team = 0; team < final->Teams(); ++team) {
            wagers.Highest.append(final->Wagers().RangeOf(team).High);
            wagers.Wagered.append(final->Wagers().AmountOf(team));
        }
    }
    return wagers;
}

void TPhonesView::pushWagers()
{
    const TPhoneWagers wagers = wagersNow();
    if (wagers == m_wagers)
        return;
    m_wagers = wagers;
    if (m_service)
        m_service->SetWagers(m_wagers);
}
