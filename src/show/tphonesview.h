// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

class TPictureLoader;

class TShowModel;

// The phones as a view of the show's model: the buzzing, the question every
// team answers, the final's wagers and the room's page, told to the phones'
// server when the model says they changed, and only when what the phones see changed.
class TPhonesView : public QObject
{
    Q_OBJECT

public:
    // The longest side of a picture as the phones get it, in pixels.
    static constexpr int PictureSide = 1280;

    explicit TPhonesView(std::shared_ptr<TShowModel> model, QObject *parent = nullptr);

    // The server while it listens; null when the phones are off. A new one hears everything.
    void SetService(TPhoneService *service);

private:
    TPhoneRound roundNow() const;
    // Counts a question whose answers opened since it was last asked.
    TPhoneQuestion questionNow();
    TPhoneWagers wagersNow() const;
    TPhonePage pageNow() const;
    void pushRound();
    void pushQuestion();
    void pushWagers();
    void pushPage();
    void sendPage();
    // The file of the page's picture the phones should have; empty: none.
    QString picturePathNow() const;
    // Reads the page's picture at a phone's size and makes it a JPEG, all off
    // the show's thread; the phones get it under a new number once it is made.
    void makePicture(const QString &path);
    void pictureRead();
    void pictureMade();

    std::shared_ptr<TShowModel> m_model;
    TPhoneService *m_service = nullptr;
    TPhoneRound m_round;
    TPhoneQuestion m_question;
    TPhoneWagers m_wagers;
    TPhonePage m_page;
    bool m_pagePending = false;
    TPictureLoader *m_pictureLoader = nullptr;
    QFutureWatcher<QByteArray> m_pictureEncoding;
    // The file being made into the phones' picture, and the one they have, by its number.
    QString m_pictureMaking;
    // The file whose pixels are being made a JPEG.
    QString m_pictureEncoded;
    QString m_pictureMade;
    int m_pictureNumber = 0;
    QByteArray m_picture;
    // A new number each time a question's answers open, so that a phone's vote counts in one alone.
    int m_questionId = 0;
    bool m_answering = false;
};
