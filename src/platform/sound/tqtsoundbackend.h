// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tsoundbackend.h"

#include <QHash>
#include <QPointer>

class QObject;
class QSoundEffect;

// The sound backend on Qt Multimedia.
class TQtSoundBackend : public TSoundBackend
{
public:
    bool HasOutput() const override;
    std::unique_ptr<TSoundRecording> Load(const QString &absolutePath, int timeoutMs, LoadResult &result) override;
    void WarmUp() override;
    void PlayEffect(const QString &url) override;

private:
    // What plays in the background belongs to the application, and goes with it.
    QObject *owner();

    QPointer<QObject> m_owner;
    QHash<QString, QPointer<QSoundEffect>> m_effects;
};
