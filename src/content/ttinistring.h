// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "ttintlist.h"
#include "ttstringlist.h"

#include <QHash>

#include <optional>

// A range of line numbers or of index positions, both ends inclusive; empty
// when Last is below First.
struct TDRange {
    int First = 0;
    int Last = -1;
    friend bool operator==(const TDRange &, const TDRange &) = default;
};

// The settings file in memory: its lines exactly as stored, the line numbers of
// the section headers, and the reads by section path and key. Sections nest by
// the depth prefix of their headers ("[2:DATA]"); a path names them along the
// nesting ("Fyzika;DATA"), "&" standing for DefaultSectionName and an empty path
// for the lines before the first header. Lookups never fail loudly: a missing
// section or key gives the caller's default.
class TTIniString : public TTStringList
{
public:
    explicit TTIniString(const QString &text = QString());

    QString DefaultSectionName() const { return m_defaultSectionName; }
    void SetDefaultSectionName(const QString &name);

    const TTIntList &SectionIndex() const { return m_sectionIndex; }
    void RebuildSectionIndex();
    void AssignText(const QString &text);

    QString ReadString(const QString &path, const QString &key, const QString &defaultValue);
    int ReadInteger(const QString &path, const QString &key, int defaultValue);
    bool ReadBool(const QString &path, const QString &key, bool defaultValue);

    // Fills target with the names of one nesting level: with first 0 the
    // top-level sections, with first k + 1 the direct subsections of the header
    // at position k. A last position of 100000 or more means the last header.
    void ReadSectionNames(TStringList &target, int first, int last);
    bool ReadSectionLines(const QString &path, TStringList &target, bool promoteHeaders, bool abortIfMissing,
                          bool includeSubsections);
    // The section's lines, each followed by CR LF, or the default in that form.
    QString ReadSectionText(const QString &path, const QString &defaultValue, bool includeSubsections,
                            bool promoteHeaders);

    int FindKey(const QString &path, const QString &key, bool create);
    bool FindSection(const QString &path, TDRange &lines, TDRange &indices, int depth, bool create);
    void InsertSection(const QString &path, int depth, int line, TDRange &inserted);

    static int HeaderDepth(const QString &line);
    static QString HeaderName(const QString &line);
    static QString PromoteHeader(const QString &line);

    // lastIndex below 1 means the last position.
    bool IsHeaderLine(int line, int firstIndex = 0, int lastIndex = -1) const;
    bool IsDisabledHeader(int line) const;

    static constexpr int MaxDepth = 31;

protected:
    void SetLines(QList<QString> lines) override;
    void SetPackedLines(TPackedLines lines) override;
    void LinesChanged() override;

private:
    struct Header {
        int depth = -1;
        QString name;
        QString foldedName;
    };
    // A key as compared: pure ASCII text ignoring the case of its letters, or
    // the case-folded copy of any other text. The hash is kept, so that probing
    // a bucket of other keys does not read their lines.
    struct KeyView {
        explicit KeyView(QStringView key)
            : text(key)
            , hash(hashOf(key))
        {
        }
        QStringView text;
        size_t hash;
        static bool same(QStringView a, QStringView b);
        static size_t hashOf(QStringView text);
        friend bool operator==(const KeyView &a, const KeyView &b) { return a.hash == b.hash && same(a.text, b.text); }
        friend size_t qHash(const KeyView &key, size_t seed) { return key.hash ^ seed; }
    };
    struct KeyIndex {
        QHash<KeyView, int> lines;
        // The keys the views read, one after another: packed lines are decoded
        // only while they are read, and a key that is not pure ASCII is kept
        // case-folded.
        QString keys;
        int walkedLast = -1;
        bool pastTheEnd = false;
    };
    struct Found {
        bool found = false;
        bool disabled = false;
        TDRange lines;
        TDRange indices;
    };

    bool findSection(const QString &path, TDRange &lines, TDRange &indices, int depth, bool create);
    const Header &headerAt(int position);
    int findKeyLine(const TDRange &lines, const QString &key, int &walkedLast);
    QString splitPath(const QString &path, QString &rest) const;
    void dropCaches();

    TTIntList m_sectionIndex;
    QString m_defaultSectionName = QStringLiteral("Nastaveni");

    // Derived from the lines and the section index, dropped whenever either
    // changes; they only make repeated reads fast and never change an answer.
    QList<std::optional<Header>> m_headers;
    QHash<QString, Found> m_sections;
    QHash<quint64, KeyIndex> m_keys;
};

// Reads a setting's text as an integer as ReadInteger does: blanks and control
// characters around it are ignored and "0x" counts as "$".
std::optional<int> SettingToInteger(const QString &text);

// Reads a 32-bit signed integer as the platform does: leading spaces, an
// optional sign, then decimal digits or "$" and hexadecimal digits up to
// $FFFFFFFF; nothing may follow.
std::optional<int> ReadInt32(QStringView text);
