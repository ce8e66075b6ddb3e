// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tbuzzer.h"
#include "tbuzzerbindings.h"

#include <QObject>

#include <functional>
#include <memory>

class TBuzzerKeys;
class TControllers;

// Where a show of teams hears its buzzers: the keyboard, game controllers,
// and the machine's bindings of buzzers to teams. Every press and release
// goes to the handler on the show's thread, stamped where it was taken.
class TBuzzerInputs : public QObject
{
    Q_OBJECT

public:
    using THandler = std::function<bool(const TBuzzerEvent &)>;

    explicit TBuzzerInputs(THandler handler, QObject *parent = nullptr);
    ~TBuzzerInputs() override;

    // The keys heard and the bindings read now, a binding of a key the show
    // needs dropped; the controllers after this turn of the event loop, as
    // loading SDL is no part of showing the quiz. Once only.
    void Start();
    bool Started() const { return m_started; }
    // Nothing is heard from now on, as the window is taken apart.
    void Stop();

    TBuzzerBindings &Bindings() { return m_bindings; }
    // The controllers are being read.
    bool ControllersReady() const { return m_controllers != nullptr; }
    // Why the controllers cannot be read; empty when they can or are yet to start.
    QString ControllersProblem() const { return m_controllersProblem; }
    // A controller's number among those plugged in (from 1), 0 when it is not.
    int ControllerNumber(const QString &device) const;

signals:
    void controllerChanged(const QString &name, bool attached);
    // The bindings' file could not be used, in whole or in part: for the
    // program's dialog, after the window is on screen.
    void problem(const QString &message, const QString &detail);

private:
    void readBindings();
    void startControllers();

    THandler m_handler;
    bool m_started = false;
    TBuzzerBindings m_bindings;
    std::unique_ptr<TBuzzerKeys> m_keys;
    std::unique_ptr<TControllers> m_controllers;
    QString m_controllersProblem;
};
