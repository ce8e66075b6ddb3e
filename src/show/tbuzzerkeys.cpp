// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzerkeys.h"

#include "buzzclock.h"
#include "tkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

TBuzzerKeys::TBuzzerKeys(THandler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TBuzzerKeys::~TBuzzerKeys()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool TBuzzerKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // The clock first: whatever follows must not move the moment.
    const qint64 arrival = BuzzClockNow();
    const auto *key = static_cast<QKeyEvent *>(event);
    const int code = VirtualKeyFromQt(*key);
    // Ctrl+Y stays redo and Alt+F4 closes, whatever Y and F4 are: a buzzer box types plain keys.
    if (code == 0 || !m_handler || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return m_handler({TBuzzer::OfKey(code), event->type() == QEvent::KeyPress,
                      m_clock.Stamp(key->timestamp(), arrival), key->isAutoRepeat()});
}
