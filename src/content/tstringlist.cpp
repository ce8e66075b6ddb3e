// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tstringlist.h"

#include "plainfile.h"

#include "exceptions.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>

// Keeps a list of lines in one of two forms, the packed lines of a loaded file or decoded items
// with an object each, and splits, joins, sorts and searches them. SetText sends its text through
// SplitLines to SetLines, while LoadFromFile hands its result to SetPackedLines. An edit of a
// single line's text runs unpack, Changing, the edit itself, LinesChanged and Changed, in this
// order. While m_updateCount is above zero, Changing and Changed stay silent, and BeginUpdate and
// EndUpdate raise the callbacks at the two ends of the batch.
QList<QString> SplitLines(const QString &text)
{
    QList<QString> lines;
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // In "a\r\nb" the CR at 1 also takes the LF at 2, so the next line starts at 3; otherwise
        // the LF would add an empty line between a and b.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // For "a\n" start ends at 2, the size, and nothing is added; empty text gives no lines at all.
    // An empty line between two breaks has already been appended in the loop.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

int TStringList::CompareText(const QString &a, const QString &b)
{
    // Ordered as the user's language orders words (in Czech, Č between C and D),
    // without regard to case. One collator serves until the language changes.
    static QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // A new QCollator is case-sensitive, so the setting has to be repeated after the locale is
    // replaced.
    if (collator.locale() != QLocale()) {
        collator = QCollator(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator.compare(a, b);
}

// Unlike CompareText this does not depend on the locale, so IndexOf finds the same line in any
// user language.
bool TStringList::SameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(index);
}

QString TStringList::Strings(int index) const
{
    CheckIndex(index);
    return m_packed ? m_packed->Line(index) : m_items.at(index).text;
}

void TStringList::SetStrings(int index, const QString &text)
{
    // Checked before unpack and Changing, so a bad index leaves the list packed and raises no
    // callback.
    CheckIndex(index);
    unpack();
    Changing();
    m_items[index].text = text;
    LinesChanged();
    Changed();
}

QObject *TStringList::Objects(int index) const
{
    CheckIndex(index);
    return m_packed ? nullptr : m_items.at(index).object;
}

void TStringList::SetObjects(int index, QObject *object)
{
    CheckIndex(index);
    // A packed line has no object: clearing it changes nothing that needs unpacking.
    if (object)
        unpack();
    Changing();
    if (!m_packed)
        m_items[index].object = object;
    // LinesChanged is left out because the text of the lines is the same, and caches derived from
    // it still hold.
    Changed();
}

int TStringList::Add(const QString &text)
{
    return AddObject(text, nullptr);
}

int TStringList::AddObject(const QString &text, QObject *object)
{
    const int index = m_sorted ? sortedPosition(text) : Count();
    insertItem(index, text, object);
    return index;
}

// A text goes after those that compare equal to it: among "a", "b", "b", "c" another "b" gets
// position 3, so duplicates stay in the order they were added. The binary search needs m_items in
// CompareText order.
int TStringList::sortedPosition(const QString &text) const
{
    const auto it = std::upper_bound(m_items.cbegin(), m_items.cend(), text,
                                     [](const QString &t, const Item &item) { return CompareText(t, item.text) < 0; });
    return int(it - m_items.cbegin());
}

void TStringList::Insert(int index, const QString &text)
{
    InsertObject(index, text, nullptr);
}

void TStringList::InsertObject(int index, const QString &text, QObject *object)
{
    // A position chosen by the caller could break the order that sortedPosition searches by.
    if (m_sorted)
        throw Exception(QStringLiteral("Operation not allowed on sorted list"));
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        throw EListError(index);
    insertItem(index, text, object);
}

void TStringList::insertItem(int index, const QString &text, QObject *object)
{
    // While the list is packed m_items is empty, so the index fits it only after unpacking.
    unpack();
    Changing();
    m_items.insert(index, Item{text, object});
    LinesChanged();
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    unpack();
    Changing();
    m_items.removeAt(index);
    LinesChanged();
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list is no change, so no callback is raised.
    if (Count() == 0)
        return;
    Changing();
    m_packed.reset();
    m_items.clear();
    LinesChanged();
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    unpack();
    Changing();
    m_items.swapItemsAt(index1, index2);
    LinesChanged();
    Changed();
}

int TStringList::IndexOf(const QString &text) const
{
    for (int i = 0; i < Count(); ++i) {
        if (SameText(Strings(i), text))
            return i;
    }
    return -1;
}

QString TStringList::Text() const
{
    if (m_packed) {
        QString text;
        for (int i = 0; i < Count(); ++i) {
            text.append(m_packed->Line(i));
            text.append(QLatin1String("\r\n"));
        }
        return text;
    }
    qsizetype size = 0;
    // Two more for the CR LF after each line: "a" and "bc" need 3 + 4 = 7 characters.
    for (const Item &item : m_items)
        size += item.text.size() + 2;
    QString text;
    text.reserve(size);
    for (const Item &item : m_items) {
        text.append(item.text);
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

void TStringList::SetText(const QString &text)
{
    SetLines(SplitLines(text));
}

void TStringList::SetLines(QList<QString> lines)
{
    BeginUpdate();
    Changing();
    m_packed.reset();
    m_items.clear();
    m_items.reserve(lines.size());
    for (QString &line : lines)
        m_items.append(Item{std::move(line), nullptr});
    // Sorted before LinesChanged, so that whatever is derived there sees the final order.
    if (m_sorted)
        sortItems();
    LinesChanged();
    Changed();
    EndUpdate();
}

void TStringList::LoadFromFile(const QString &fileName)
{
    QFile file;
    if (!PlainFile::Open(file, fileName, MaxFileBytes).isEmpty())
        throw EFOpenError(fileName);
    // The file is read completely before the list is touched, so a failed open or read leaves the
    // old lines in place.
    std::optional<TPackedLines> lines = TPackedLines::Read(file);
    if (!lines)
        throw EFOpenError(fileName);
    SetPackedLines(std::move(*lines));
}

// The sort is stable, so lines that compare equal keep their order, and objects move with their
// text. It raises no callbacks; the callers do that.
void TStringList::sortItems()
{
    unpack();
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item &a, const Item &b) { return CompareText(a.text, b.text) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    if (m_sorted == sorted)
        return;
    // Must come before m_sorted is set, because Sort returns at once on a list already marked as
    // sorted.
    if (sorted)
        Sort();
    m_sorted = sorted;
}

void TStringList::Sort()
{
    if (m_sorted || Count() < 2)
        return;
    Changing();
    sortItems();
    LinesChanged();
    Changed();
}

// Batches nest: of two BeginUpdate calls only the first raises OnChanging, and of the two
// EndUpdate calls only the last raises OnChange. Both are raised even when nothing changed in
// between.
void TStringList::BeginUpdate()
{
    if (m_updateCount++ == 0 && OnChanging)
        OnChanging();
}

void TStringList::EndUpdate()
{
    // A call without an open batch is ignored, so the count cannot drop below zero.
    if (m_updateCount > 0 && --m_updateCount == 0 && OnChange)
        OnChange();
}

void TStringList::Changing()
{
    if (m_updateCount == 0 && OnChanging)
        OnChanging();
}

void TStringList::Changed()
{
    if (m_updateCount == 0 && OnChange)
        OnChange();
}

void TStringList::SetPackedLines(TPackedLines lines)
{
    // A sorted list keeps its lines in its own order.
    if (m_sorted) {
        SetLines(lines.Lines());
        return;
    }
    BeginUpdate();
    Changing();
    m_items.clear();
    m_packed = std::move(lines);
    LinesChanged();
    Changed();
    EndUpdate();
}

void TStringList::unpack()
{
    if (!m_packed)
        return;
    // The lines are moved to a local so that m_packed can be reset while they are still being
    // decoded. No callback is raised, since the visible lines stay the same; the null objects
    // match what Objects gives for a packed list.
    const TPackedLines packed = std::move(*m_packed);
    m_packed.reset();
    m_items.reserve(packed.Count());
    for (int i = 0; i < packed.Count(); ++i)
        m_items.append(Item{packed.Line(i), nullptr});
}

bool TStringList::LineStartsWith(int index, char c) const
{
    if (m_packed)
        return m_packed->LineStartsWith(index, c);
    const QString &text = m_items.at(index).text;
    return !text.isEmpty() && text.at(0) == QLatin1Char(c);
}
