// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "tcolor.h"

#include <QFlags>
#include <QFont>
#include <QString>

#include <functional>

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum TFontPitch { fpDefault, fpVariable, fpFixed };

constexpr int DEFAULT_CHARSET = 1;

// The font as the forms and the content file describe it: Height in pixels,
// negative for the character height and positive for the cell height; Size in
// points at a fixed 96 pixels per inch, so a layout measured in pixels is the same
// on every screen.
class TFont
{
public:
    static constexpr int PixelsPerInch = 96;

    TFont() = default;
    TFont(const TFont &other);
    TFont &operator=(const TFont &other);
    virtual ~TFont() = default;

    // Copies every attribute and notifies once, as assigning a font does.
    void Assign(const TFont &other);

    int Height() const { return m_height; }
    void SetHeight(int height);

    int Size() const;
    void SetSize(int points);

    QString Name() const { return m_name; }
    void SetName(const QString &name);

    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(TFontPitch pitch);

    int Charset() const { return m_charset; }
    void SetCharset(int charset);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // The QFont that draws this font: the family after substitution, sized in pixels.
    QFont ToQFont() const;

    // The family that stands in for a face name on every machine, so texts are
    // measured alike everywhere ("Verdana" → "DejaVu Sans").
    static QString SubstituteFamily(const QString &name);

    bool operator==(const TFont &other) const;

    // Called after each change; nobody is told when this is empty.
    std::function<void()> OnChange;

private:
    void changed();
    QFont buildQFont() const;

    int m_height = -11;
    QString m_name = QStringLiteral("MS Sans Serif");
    TFontStyles m_style;
    TFontPitch m_pitch = fpDefault;
    int m_charset = DEFAULT_CHARSET;
    TColor m_color = clWindowText;
};

// Rounds a × b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);
