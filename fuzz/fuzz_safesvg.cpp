// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// An SVG picture as the show reads it: any bytes made safe, then drawn by
// Qt's SVG module from the safe document alone, on the offscreen platform.
#include "safesvg.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void application()
{
    static int argc = 1;
    static char name[] = "fuzz_safesvg";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    application();
    const TSafeSvg safe = MakeSafeSvg(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!safe.Error.isEmpty())
        return 0;
    if (safe.Document.size() > 2 * SafeSvg::MaxBytes)
        __builtin_trap();
    QBuffer buffer;
    buffer.setData(safe.Document);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.size();
    reader.setScaledSize(QSize(64, 64));
    QImage image;
    reader.read(&image);
    return 0;
}
