// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QSize>
#include <QString>

#include <functional>

// One line of progress for the terminal: what is being rendered and how far.
using TRenderProgress = std::function<void(int topic, int topics, const QString &name)>;

struct TRenderResult {
    int Pictures = 0;
    // Empty when the show was rendered; else why not, for the user.
    QString Error;
};

// Renders every page a show of the content file can reach into folder, as the
// main window paints it in full screen on a screen of the given size: 00-topics.png
// (and 00-standings.png with teams), then for each
// topic NN-name/000-cubes.png and each cube's page in each of its states
// (MMM-question, -reveal, -justification, -theme, -story, -story-revealed),
// and an index.html contact sheet naming topic, cube and state under each
// picture. Nothing is played: a story's reveal shows its player as autorun
// leaves it. Needs a QApplication (the offscreen platform will do).
TRenderResult RenderShow(const QString &contentPath, const QString &folder, const QSize &clientSize,
                         const TRenderProgress &progress = {});

// A topic's name as a file name: ASCII letters and digits, diacritics dropped,
// other runs as one "-", lower case, at most 40 characters; "tema" when nothing is left.
QString TopicSlug(const QString &name);
