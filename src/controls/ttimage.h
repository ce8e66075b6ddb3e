// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "timage.h"

// The platform's image under the program's name: the header logo, the dialog picture.
class TTImage : public TImage
{
    Q_OBJECT

public:
    using TImage::TImage;
};
