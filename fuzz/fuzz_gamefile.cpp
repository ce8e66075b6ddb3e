// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// A saved game as the show reads it: any bytes as the game's JSON, restored
// for three teams, then walked back and forth to both ends; no score may
// leave its range on the way. Its report's figures and rows are made too.
#include "gamejson.h"
#include "gamereport.h"
#include "reportcsv.h"
#include "tgame.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkScores(const TGame &game)
{
    for (int team = 0; team < game.TeamCount(); ++team) {
        if (std::llabs(game.Score(team)) > TGame::MaxScore)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    const QStringList teams{QStringLiteral("Červení"), QStringLiteral("Modří"), QStringLiteral("Zelení")};
    TResult<TRestoredGame> restored =
        GameFromJson(document.object(), teams, [](const TCubeKey &cube) { return cube.Cube <= 100; });
    if (!restored)
        return 0;
    TGame &game = restored->Game;
    checkScores(game);
    while (game.Undo())
        checkScores(game);
    while (game.Redo())
        checkScores(game);
    game.Standings();
    if (ReportRows(MakeGameReport(game, QStringLiteral("/kvizy/nastaveni.dat"))).isEmpty())
        __builtin_trap();
    return 0;
}
