// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QList>
#include <QString>

// A QR code's modules, row by row, without the quiet zone around them.
struct TQrMatrix {
    int Size = 0;
    QList<bool> Dark;

    bool IsEmpty() const { return Size == 0; }
    bool At(int x, int y) const { return Dark.at(y * Size + x); }
};

// The text as a QR code with medium error correction, which a phone's camera
// still reads from the back of a room with a projector's glare on part of it;
// empty when the text does not fit in one. In the phones' module, with
// libqrencode.
TQrMatrix QrMatrix(const QString &text);
