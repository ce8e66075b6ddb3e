// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tfont.h"

#include <QFontMetrics>
#include <QHash>

#include <cmath>
#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const bool negative = (product < 0) != (c < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

TFont::TFont(const TFont &other)
    : m_height(other.m_height)
    , m_name(other.m_name)
    , m_style(other.m_style)
    , m_pitch(other.m_pitch)
    , m_charset(other.m_charset)
    , m_color(other.m_color)
{
}

TFont &TFont::operator=(const TFont &other)
{
    Assign(other);
    return *this;
}

void TFont::Assign(const TFont &other)
{
    if (this == &other || *this == other)
        return;
    m_height = other.m_height;
    m_name = other.m_name;
    m_style = other.m_style;
    m_pitch = other.m_pitch;
    m_charset = other.m_charset;
    m_color = other.m_color;
    changed();
}

bool TFont::operator==(const TFont &other) const
{
    return m_height == other.m_height && m_name == other.m_name && m_style == other.m_style
        && m_pitch == other.m_pitch && m_charset == other.m_charset && m_color == other.m_color;
}

void TFont::SetHeight(int height)
{
    if (m_height == height)
        return;
    m_height = height;
    changed();
}

int TFont::Size() const
{
    return -MulDiv(m_height, 72, PixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

void TFont::SetName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (m_style == style)
        return;
    m_style = style;
    changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (m_pitch == pitch)
        return;
    m_pitch = pitch;
    changed();
}

void TFont::SetCharset(int charset)
{
    if (m_charset == charset)
        return;
    m_charset = charset;
    changed();
}

void TFont::SetColor(TColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    changed();
}

void TFont::changed()
{
    if (OnChange)
        OnChange();
}

QString TFont::SubstituteFamily(const QString &name)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("verdana") || key == QLatin1String("ms sans serif")
        || key == QLatin1String("microsoft sans serif") || key == QLatin1String("tahoma")
        || key == QLatin1String("arial") || key.isEmpty())
        return QStringLiteral("DejaVu Sans");
    if (key == QLatin1String("courier new") || key == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    if (key == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    return name;
}

namespace {

// What ToQFont reads of a TFont; the colour and the character set are not part
// of a QFont.
struct QFontKey {
    QString name;
    int height;
    int style;
    int pitch;

    bool operator==(const QFontKey &) const = default;
};

size_t qHash(const QFontKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.height, key.style, key.pitch);
}

} // namespace

QFont TFont::ToQFont() const
{
    // Every control paints with a font built from its TFont, and a new QFont
    // looks its face up in the font database again, for each metric and each
    // text drawn; copies of one QFont share what it has looked up. A program
    // uses few fonts; the limit only bounds one that sizes text to every
    // window size it is given.
    static QHash<QFontKey, QFont> fonts;
    constexpr qsizetype MaxFonts = 512;
    const QFontKey key{m_name, m_height, int(m_style.toInt()), int(m_pitch)};
    if (const auto it = fonts.constFind(key); it != fonts.cend())
        return *it;
    if (fonts.size() >= MaxFonts)
        fonts.clear();
    return *fonts.insert(key, buildQFont());
}

QFont TFont::buildQFont() const
{
    QFont font(SubstituteFamily(m_name));
    // A named face wins over the pitch request, as on the desktop the forms were
    // designed for; the pitch only steers the choice when the face is missing.
    if (m_pitch == fpFixed)
        font.setStyleHint(QFont::TypeWriter);
    font.setBold(m_style.testFlag(fsBold));
    font.setItalic(m_style.testFlag(fsItalic));
    font.setUnderline(m_style.testFlag(fsUnderline));
    font.setStrikeOut(m_style.testFlag(fsStrikeOut));
    // Desktop text is neither kerned nor joined into ligatures, and such widths
    // add up word by word as the wrapping of DrawText measures them; without
    // shaping, measuring a long text is also many times faster.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);

    if (m_height < 0) {
        font.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // A cell height includes the internal leading, so take the largest em size
        // whose ascent plus descent still fits in it.
        auto cell = [&font](int pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            return metrics.ascent() + metrics.descent();
        };
        const int cell100 = cell(100);
        int pixels = cell100 > 0 ? std::max(1, m_height * 100 / cell100) : m_height;
        while (cell(pixels + 1) <= m_height)
            ++pixels;
        while (pixels > 1 && cell(pixels) > m_height)
            --pixels;
        font.setPixelSize(pixels);
    } else {
        font.setPixelSize(13);
    }
    return font;
}
