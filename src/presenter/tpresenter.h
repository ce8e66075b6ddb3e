// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QScreen;
#include "tform.h"
#include "tifomoderator.h"

#include <memory>

class TShowModel;

// The presenter's screen of a show: opened and closed by F12 (or from the
// start with --presenter), and placed with the show's window on the screens
// there are, again whenever a screen comes or goes.
class TPresenter : public QObject
{
    Q_OBJECT

public:
    // The show's window, which the presenter's screen places and pictures, and its model.
    TPresenter(TForm *show, std::shared_ptr<TShowModel> model);
    ~TPresenter() override;

    void Open();
    void Close();
    void Toggle();
    bool IsOpen() const;
    TTIFoModerator *Window() const { return m_window; }

    // Places both windows on these screens, the primary first: with two or more,
    // the show full screen on one that is not the presenter's and the presenter
    // maximised on the primary; with one, both as windows side by side. The
    // show keeps its page whatever happens to its window.
    void Place(const QList<QScreen *> &screens);

private:
    void screensChanged(QScreen *removed);

    QPointer<TForm> m_show;
    std::shared_ptr<TShowModel> m_model;
    QPointer<TTIFoModerator> m_window;
};

// Gives the show its presenter's screen: F12 opens and closes it; with open, it
// opens as soon as the program's event loop runs.
TPresenter *AttachPresenter(TForm *show, std::shared_ptr<TShowModel> model, bool open);
