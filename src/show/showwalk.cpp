// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "showwalk.h"

#include "tifohlavni.h"
#include "tobjectlist.h"
#include "tstringlist.h"
#include "ttbitbtn.h"

#include "core/exceptions.h"

#include <QCoreApplication>
#include <QList>

TShowWalk::TShowWalk(TTIFoHlavni *form)
    : m_form(form)
{
}

void TShowWalk::Press(TControl *control)
{
    try {
        control->Click();
    } catch (const Exception &) {
    }
    // What the click posted is delivered, as the event loop would between two
    // clicks; left queued, every widget freed later would search the whole queue.
    QCoreApplication::sendPostedEvents();
}

void TShowWalk::RevealAll()
{
    for (int press = 0; press < 2 && m_form->IBtnOdpoved->Visible(); ++press)
        Press(m_form->IBtnOdpoved);
}

void TShowWalk::BackTo(TShowPage page)
{
    for (int step = 0; step < 6 && m_form->CurrentPage() != page; ++step)
        Press(m_form->IBtnZpet);
}

bool TShowWalk::Run(const std::function<bool(const TStep &)> &visit,
                    const std::function<void(int topic, int topics, const QString &name)> &onTopic)
{
    if (!visit({}))
        return false;
    const int topics = m_form->TopicButtons ? m_form->TopicButtons->Count() : 0;
    for (int t = 0; t < topics; ++t) {
        const QString name = m_form->TopicNames->Strings(t);
        if (onTopic)
            onTopic(t + 1, topics, name);
        Press(m_form->TopicButtons->Item(t));
        if (!visit({t + 1, name, 0}))
            return false;
        // Opening a cube hides it, so the cubes are listed before the first is opened.
        QList<TControl *> cubes;
        for (int c = 0; m_form->CubeButtons && c < m_form->CubeButtons->Count(); ++c) {
            if (m_form->CubeButtons->Item(c)->Visible())
                cubes.append(m_form->CubeButtons->Item(c));
        }
        for (TControl *cube : cubes) {
            Press(cube);
            if (!visit({t + 1, name, int(cube->Tag())}))
                return false;
            BackTo(TShowPage::Cubes);
        }
        BackTo(TShowPage::Topics);
    }
    return true;
}
