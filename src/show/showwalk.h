// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "showpage.h"

#include <QString>

#include <functional>

class TControl;
class TTIFoHlavni;

// Walks every page a show can reach, as a presenter would, by the buttons' own
// clicks on a shown main window: the topic page, then for each topic its cube
// grid and each cube that the grid shows, opened in turn.
class TShowWalk
{
public:
    struct TStep {
        // 0 on the topic page; otherwise the topic's place, from 1.
        int Topic = 0;
        QString TopicName;
        // 0 on the topic's grid; otherwise the opened cube's number.
        int Cube = 0;
    };

    explicit TShowWalk(TTIFoHlavni *form);

    // Calls visit at each step, a cube's page just opened; visit may press
    // further and returns false to end the walk. onTopic hears each topic first.
    // False when visit ended it.
    bool Run(const std::function<bool(const TStep &)> &visit,
             const std::function<void(int topic, int topics, const QString &name)> &onTopic = {});

    // A click as the event dispatch runs it, going on past a page's error (the
    // page stays as the audience would see it behind the message).
    static void Press(TControl *control);
    // Presses "?" as a presenter does on an opened cube: while it shows, at
    // most twice (the answer, then the justification).
    void RevealAll();
    void BackTo(TShowPage page);

private:
    TTIFoHlavni *m_form;
};
