// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "phoneservice.h"

#include <QObject>

#include <memory>

class TShowModel;

// The phones as a view of the show's model: the buzzing, the question every
// team answers, the final's wagers and the room's page, told to the phones'
// server when the model says they changed, and only when what the phones see changed.
class TPhonesView : public QObject
{
    Q_OBJECT

public:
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

    std::shared_ptr<TShowModel> m_model;
    TPhoneService *m_service = nullptr;
    TPhoneRound m_round;
    TPhoneQuestion m_question;
    TPhoneWagers m_wagers;
    TPhonePage m_page;
    bool m_pagePending = false;
    // A new number each time a question's answers open, so that a phone's vote counts in one alone.
    int m_questionId = 0;
    bool m_answering = false;
};
