// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The window's side of its pages' pictures: which file a cube names, the
// room beside the question's number, and a problem in the program's dialog.
#include "tifohlavni.h"

#include "showscale.h"
#include "tapplication.h"
#include "tquestionpage.h"
#include "ttdynpole.h"
#include "ttpanel.h"

// The field is read twice: the unescaped value only decides whether it is blank, the raw one is
// the name returned.
QString TTIFoHlavni::pictureName(const QString &topic, int cube, const QString &field)
{
    auto value = [&](bool unescape) {
        TTDynPole record(false);
        record.Fields = cubeFields(topic, cube, unescape);
        return record.ValueByName(TDValue(field), QString(), false).trimmed();
    };
    // An empty field is written as an escaped blank; a path's backslashes are no escapes.
    return value(true).isEmpty() ? QString() : value(false);
}

void TTIFoHlavni::layOutPicture(TShowPage page)
{
    m_pictures->LayOut(page, page == TShowPage::Question ? m_question->IPanOtazkaCislo->Width() : 0, Scaled(Designed::PictureGap));
}

void TTIFoHlavni::raisePictureProblems()
{
    const QString text = m_pictures->TakeProblems();
    if (!text.isEmpty() && !Silent)
        throw Exception(text);
}
