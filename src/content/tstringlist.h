// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "packedlines.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A list of lines, each with an attached object (not owned). Text splits into
// lines at CR, LF and CR LF and joins with CR LF after every line. In sorted
// mode the lines stay in the order of the user's language, ignoring case. OnChanging and OnChange
// bracket every change, once for a whole BeginUpdate/EndUpdate batch. Lines
// loaded from a file stay packed in the file's bytes until the first change.
class TStringList
{
public:
    TStringList() = default;
    TStringList(const TStringList &) = delete;
    TStringList &operator=(const TStringList &) = delete;
    virtual ~TStringList() = default;

    int Count() const { return m_packed ? m_packed->Count() : int(m_items.size()); }
    // Positions outside the list raise EListError.
    QString Strings(int index) const;
    void SetStrings(int index, const QString &text);
    QObject *Objects(int index) const;
    void SetObjects(int index, QObject *object);

    virtual int Add(const QString &text);
    int AddObject(const QString &text, QObject *object);
    void Insert(int index, const QString &text);
    void InsertObject(int index, const QString &text, QObject *object);
    void Delete(int index);
    virtual void Clear();
    void Exchange(int index1, int index2);
    // The first line equal to text, compared case-insensitively, or -1.
    int IndexOf(const QString &text) const;

    QString Text() const;
    void SetText(const QString &text);
    // The largest file loaded: eight times the largest quiz a show has had.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    // Reads the whole file, as UTF-8 or Windows-1250 (DecodeText), into the
    // lines as SetText would split its text; raises EFOpenError when it cannot,
    // and for anything but a plain file of at most MaxFileBytes (a pipe, a
    // device), which is neither waited on nor read.
    void LoadFromFile(const QString &fileName);

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    virtual void Sort();

    void BeginUpdate();
    void EndUpdate();
    std::function<void()> OnChanging;
    std::function<void()> OnChange;

protected:
    // Replaces all lines; every loading path ends here.
    virtual void SetLines(QList<QString> lines);
    virtual void SetPackedLines(TPackedLines lines);
    virtual void Changing();
    virtual void Changed();
    // After every change of the lines, batched or not; for caches of derived lists.
    virtual void LinesChanged() {}
    void CheckIndex(int index) const;
    // Whether a line starts with this ASCII character, without a range check or
    // decoding a packed line.
    bool LineStartsWith(int index, char c) const;
    static int CompareText(const QString &a, const QString &b);
    static bool SameText(const QString &a, const QString &b);

private:
    struct Item {
        QString text;
        QObject *object = nullptr;
    };
    void insertItem(int index, const QString &text, QObject *object);
    // Decodes packed lines into items, before anything changes them.
    void unpack();
    int sortedPosition(const QString &text) const;
    void sortItems();

    QList<Item> m_items;
    std::optional<TPackedLines> m_packed;
    int m_updateCount = 0;
    bool m_sorted = false;
};

// Splits text into lines at CR, LF and CR LF; a break at the very end adds no line.
QList<QString> SplitLines(const QString &text);
