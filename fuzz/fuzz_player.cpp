// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The player's content path: the input becomes the content file, the main
// window is made on the offscreen platform, and every topic and up to 50 cubes
// are opened and fitted, "?" pressed twice on each.
#include "showwalk.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz_player";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto *created = new QApplication(argc, argv);
        // A recording that cannot be played is reported; here nowhere.
        Application()->OnException = [](const QString &) {};
        return created;
    }();
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    application();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(path);
    form->Silent = true;
    form->Show();
    int cubes = 0;
    TShowWalk walk(form);
    walk.Run([&](const TShowWalk::TStep &step) {
        if (step.Cube > 0) {
            walk.RevealAll();
            ++cubes;
        }
        return cubes < 50;
    });
    form->Free();
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
