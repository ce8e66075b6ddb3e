// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "answercountdown.h"
#include "tcolor.h"
#include "tkeys.h"

#include <QObject>

#include <functional>
#include <optional>

class TShowModel;
class TTImage;
class TTLabel;
class TTPanel;
class TTTimer;

// The answer timer of a question whose topic has CAS_ODPOVEDI: the seconds
// left, large in the header right of the logo, started as the question opens
// and stopped by the reveal. It tells the model what it shows.
class TAnswerTimer : public QObject
{
    Q_OBJECT

public:
    TAnswerTimer(TTPanel *head, TTImage *logo, TShowModel *model, QObject *parent);

    // The seconds left, in the header; hidden without a timer.
    TTLabel *ILblCas = nullptr;
    // The timer's monotonic clock in milliseconds; a test may set its own.
    std::function<qint64()> Clock;
    // Set for rendering pages: the time's end is not heard.
    bool Silent = false;

    const TAnswerCountdown &Countdown() const { return m_countdown; }
    // Started with the topic's seconds as its question opens; cleared when it has none.
    void Start(std::optional<int> seconds);
    void Stop();
    void Clear();
    // Shows the seconds left in their colour; at 0 a short sound, once, and ranOut.
    void Tick();
    // T pauses and resumes the running timer, Shift+T starts it again; true when taken.
    bool Key(int key, TShiftState shift);
    // The header's room beside the logo that the timer takes.
    int Width() const;
    void SetScale(double scale);

    // As the header's text, orange from 10 s, red at 0.
    static constexpr TColor TimerColor = 0x000000;
    static constexpr TColor TimerWarningColor = 0x0080FF;
    static constexpr TColor TimerOverColor = 0x0000DC;
    static constexpr int TimerWarningSeconds = 10;

signals:
    // Shown or hidden: the header lays out the rest around it.
    void shownChanged();
    // The time is up while running: no more answers.
    void ranOut();

private:
    void layOut();
    void setShown(bool shown);
    void publish();

    TTImage *m_logo;
    TShowModel *m_model;
    TTTimer *ISTmCas = nullptr;
    TAnswerCountdown m_countdown;
    bool m_timeUpSounded = false;
    double m_scale = 1.0;
};
