// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QFile;

// A text's lines kept as the bytes they were read from, each decoded when it
// is read: the lines of the whole text decoded at once (SplitLines of
// DecodeText), in little more memory than the file, where a decoded line takes
// twice its bytes and an allocation of its own. Line breaks are the same bytes
// in both encodings and no multi-byte sequence holds them.
class TPackedLines
{
public:
    // Empty when the text is too long to be kept this way (4 GiB).
    static std::optional<TPackedLines> FromBytes(QByteArray bytes);
    // Reads the whole file; empty when it fails to read or is too long.
    static std::optional<TPackedLines> Read(QFile &file);

    int Count() const { return int(m_spans.size()); }
    QString Line(int index) const;
    // Whether the line starts with this ASCII character, without decoding it.
    bool LineStartsWith(int index, char c) const;
    QList<QString> Lines() const;

private:
    struct Span {
        quint32 start = 0;
        quint32 length = 0;
    };
    QString decode(int index, QByteArrayView bytes) const;

    QByteArray m_bytes;
    bool m_utf8 = false;
    std::vector<Span> m_spans;
};
