// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tnotebook.h"

// The platform's page book under the program's name: the main window's pages.
class TTNoteBook : public TNotebook
{
    Q_OBJECT

public:
    using TNotebook::TNotebook;
};
