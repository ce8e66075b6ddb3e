// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "ttinistring.h"

#include "escapes.h"
#include "exceptions.h"

#include <algorithm>
#include <limits>

namespace {

// Reads and extends a tree of sections kept as plain lines, where a header such as "[2:Name]"
// opens a section of depth 2. m_sectionIndex lists the lines that start with "[", and findSection
// follows a path through it, narrowing a range of lines and a range of index positions with each
// part. FindKey and the section readers build on that search. Parsed headers, found paths and key
// positions are cached until dropCaches. A plain list edit empties the caches but leaves the
// section index as it was, so RebuildSectionIndex must run before the next search.
constexpr int AllPositions = 100000;

QString fold(const QString &text)
{
    return text.toCaseFolded();
}

// The key of a line: the text before its first "=", empty without one.
QStringView lineKey(const QString &line)
{
    // Cut at the first "=", so in "a=b=c" the key is "a" and the value may itself contain "=".
    const qsizetype at = line.indexOf(u'=');
    return at < 0 ? QStringView() : QStringView(line).left(at);
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Keeps a list's update batch open for the life of the scope, also on failure.
class UpdateBatch
{
public:
    explicit UpdateBatch(TStringList &list)
        : m_list(list)
    {
        m_list.BeginUpdate();
    }
    ~UpdateBatch() { m_list.EndUpdate(); }
    UpdateBatch(const UpdateBatch &) = delete;
    UpdateBatch &operator=(const UpdateBatch &) = delete;

private:
    TStringList &m_list;
};

} // namespace

// Takes leading spaces, one optional sign, then decimal digits or "$" and hexadecimal digits up to
// the end of the text. " -12" gives -12, while "12 ", "-" and an empty text give nothing.
std::optional<int> ReadInt32(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i < n && text.at(i) == u'$') {
        ++i;
        if (i == n)
            return std::nullopt;
        quint64 value = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(text.at(i).unicode());
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + quint64(digit);
            // Tested after each digit, so value cannot overflow 64 bits however long the text is,
            // and leading zeros do no harm.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // Hexadecimal fills all 32 bits, so $8000000F is the negative colour code.
        const quint32 bits = negative ? quint32(0u - quint32(value)) : quint32(value);
        return static_cast<int>(static_cast<qint32>(bits));
    }
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // One more than the largest int is let through here, because -2147483648 has that
        // magnitude; without a minus sign it is refused below.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

TTIniString::TTIniString(const QString &text)
    : TTStringList(false)
{
    if (!text.isEmpty())
        AssignText(text);
}

void TTIniString::SetDefaultSectionName(const QString &name)
{
    if (m_defaultSectionName == name)
        return;
    // The caches are keyed by the path as written, so results stored for a path with "&" would
    // still point to the section of the old name.
    m_defaultSectionName = name;
    dropCaches();
}

void TTIniString::AssignText(const QString &text)
{
    SetText(text);
}

void TTIniString::SetLines(QList<QString> lines)
{
    TTStringList::SetLines(std::move(lines));
    // The index holds line numbers, so it is rebuilt once the new lines are in place; LinesChanged
    // alone would leave it describing the old text.
    RebuildSectionIndex();
}

void TTIniString::SetPackedLines(TPackedLines lines)
{
    TTStringList::SetPackedLines(std::move(lines));
    RebuildSectionIndex();
}

// Runs after each edit, also within a batch, and therefore does no scan: m_sectionIndex keeps its
// old line numbers until it is rebuilt.
void TTIniString::LinesChanged()
{
    dropCaches();
}

void TTIniString::dropCaches()
{
    m_headers.clear();
    m_sections.clear();
    m_keys.clear();
}

void TTIniString::RebuildSectionIndex()
{
    TTIntList index;
    for (int line = 0; line < Count(); ++line) {
        // The first character is tested without decoding, so a freshly loaded list stays packed.
        if (LineStartsWith(line, '['))
            index.Add(line);
    }
    // Edits have already emptied the caches through LinesChanged, so with an unchanged index
    // whatever is cached still holds and repeated reads can go on using it.
    if (index == m_sectionIndex)
        return;
    m_sectionIndex = index;
    dropCaches();
}

// "[2:Name]" gives 2. "[Name]", "[:Name]" and "[x:Name]" count as depth 1, as no number can be
// read before a colon; a line that is no header, or a lone "[", gives -1. Depths above MaxDepth
// are cut to it.
int TTIniString::HeaderDepth(const QString &line)
{
    if (line.size() < 2 || line.at(0) != u'[')
        return -1;
    const QStringView rest = QStringView(line).mid(1);
    const qsizetype colon = rest.indexOf(u':');
    if (colon <= 0 || colon == rest.size() - 1)
        return 1;
    const std::optional<int> depth = ReadInt32(rest.left(colon));
    return depth ? std::min(*depth, MaxDepth) : 1;
}

// The name starts after the first colon, whether or not a number stands before it, and a closing
// "]" is optional: "[2:A:B]" gives "A:B" and "[A" gives "A".
QString TTIniString::HeaderName(const QString &line)
{
    if (line.isEmpty() || line.at(0) != u'[')
        return QString();
    const qsizetype colon = line.indexOf(u':');
    const qsizetype start = colon >= 0 ? colon + 1 : 1;
    qsizetype end = line.size();
    if (line.endsWith(u']') && end - 1 >= start)
        --end;
    return line.mid(start, end - start);
}

QString TTIniString::PromoteHeader(const QString &line)
{
    const int depth = HeaderDepth(line);
    if (depth < 2)
        return line;
    return QStringLiteral("[%1:%2]").arg(QString::number(depth - 1), HeaderName(line));
}

bool TTIniString::IsHeaderLine(int line, int firstIndex, int lastIndex) const
{
    const QList<int> &values = m_sectionIndex.Values();
    // A lastIndex below 1 or past the end means up to the last header. With no headers it becomes
    // -1 and the range check below returns false.
    if (lastIndex < 1 || lastIndex >= values.size())
        lastIndex = int(values.size()) - 1;
    firstIndex = std::max(firstIndex, 0);
    if (firstIndex > lastIndex)
        return false;
    const auto begin = values.cbegin() + firstIndex;
    const auto end = values.cbegin() + lastIndex + 1;
    // The binary search relies on ascending line numbers, which RebuildSectionIndex gives by
    // scanning from the top.
    return std::binary_search(begin, end, line);
}

// A header is disabled when its name starts with "#", as in "[1:#Name]". The "#" takes part in the
// name match, so such a section is found only by a path that spells it; FindKey then still answers
// -1, while ReadSectionLines reads it.
bool TTIniString::IsDisabledHeader(int line) const
{
    if (line < 0 || line >= Count())
        return false;
    const QString text = Strings(line);
    return !text.isEmpty() && text.at(0) == u'[' && HeaderName(text).startsWith(u'#');
}

const TTIniString::Header &TTIniString::headerAt(int position)
{
    const int line = m_sectionIndex.Items(position);
    // dropCaches leaves m_headers empty, so the first call afterwards makes one empty slot per
    // header, and each slot is parsed when first asked for. The returned reference holds only
    // until the caches are dropped.
    if (m_headers.size() != m_sectionIndex.Count())
        m_headers = QList<std::optional<Header>>(m_sectionIndex.Count());
    std::optional<Header> &header = m_headers[position];
    if (!header) {
        const QString text = Strings(line);
        header = Header{HeaderDepth(text), HeaderName(text), fold(HeaderName(text))};
    }
    return *header;
}

QString TTIniString::splitPath(const QString &path, QString &rest) const
{
    QString first;
    SplitAtChar(path, u';', false, first, rest);
    return first == QLatin1String("&") ? m_defaultSectionName : first;
}

bool TTIniString::FindSection(const QString &path, TDRange &lines, TDRange &indices, int depth, bool create)
{
    return findSection(path, lines, indices, depth, create);
}

bool TTIniString::findSection(const QString &path, TDRange &lines, TDRange &indices, int depth, bool create)
{
    if (path.isEmpty()) {
        if (m_sectionIndex.Count() > 0)
            lines = {0, m_sectionIndex.Items(0) - 1};
        return true;
    }

    QString rest;
    const QString wanted = fold(splitPath(path, rest));
    bool found = false;
    for (int k = indices.First; k <= indices.Last; ++k) {
        const Header &header = headerAt(k);
        const int line = m_sectionIndex.Items(k);
        // A shallower header ends the parent, and one of equal depth ends the section already
        // found. Deeper headers belong to a subsection and are passed over. The cut is made even
        // when nothing was found, because lines.Last then tells where a new section has to go.
        if (header.depth < depth || (header.depth == depth && found)) {
            lines.Last = line - 1;
            indices.Last = k - 1;
            break;
        }
        if (header.depth == depth && header.foldedName == wanted) {
            found = true;
            lines.First = line + 1;
            indices.First = k + 1;
            if (!rest.isEmpty())
                return findSection(rest, lines, indices, depth + 1, create);
        }
    }

    if (found || !create)
        return found;
    try {
        TDRange inserted;
        InsertSection(path, depth, lines.Last + 1, inserted);
        if (inserted.First == -1)
            return false;
        RebuildSectionIndex();
        lines = inserted;
        // The index has grown by the inserted headers, so the range is widened by as many to reach
        // them. The repeated search runs with create off, so it cannot insert again.
        indices.Last += inserted.Last - inserted.First + 1;
        return findSection(path, lines, indices, depth, false);
    } catch (...) {
        return false;
    }
}

void TTIniString::InsertSection(const QString &path, int depth, int line, TDRange &inserted)
{
    inserted = {-1, -1};
    // One header per part of the path, each one level deeper, one line lower.
    QString remaining = path;
    int at = std::clamp(line, 0, Count());
    while (!remaining.isEmpty()) {
        QString rest;
        const QString name = splitPath(remaining, rest);
        Insert(at, QStringLiteral("[%1:%2]").arg(QString::number(depth), name));
        if (inserted.First == -1)
            inserted.First = at;
        inserted.Last = at;
        remaining = rest;
        ++depth;
        at = std::clamp(at + 1, 0, Count());
    }
}

// Only ASCII case is ignored here. findKeyLine folds keys with other letters beforehand, both when
// indexing and when looking up, so "Č" and "č" arrive as the same text.
bool TTIniString::KeyView::same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i].unicode()) != lowerAscii(b[i].unicode()))
            return false;
    }
    return true;
}

// Lowers letters exactly as same does: keys that compare equal must have equal hashes, or the
// lookup would miss them.
size_t TTIniString::KeyView::hashOf(QStringView text)
{
    size_t hash = size_t(text.size());
    for (const QChar c : text)
        hash = (hash ^ lowerAscii(c.unicode())) * 0x100000001b3ull;
    // The multiplications carry nothing into the low bits that pick the bucket.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

int TTIniString::findKeyLine(const TDRange &lines, const QString &key, int &walkedLast)
{
    // The own lines of a range are indexed once, so reading a thousand keys of a
    // section does not walk it a thousand times.
    const quint64 rangeKey = (quint64(quint32(lines.First)) << 32) | quint32(lines.Last);
    auto it = m_keys.find(rangeKey);
    if (it == m_keys.end()) {
        KeyIndex index;
        // The walk stops at the first header, so keys of subsections are not found. With no own
        // lines walkedLast ends up as lines.First - 1.
        int line = lines.First;
        while (line <= lines.Last && !IsHeaderLine(line))
            ++line;
        index.walkedLast = line - 1;
        // A section index left stale by plain list edits may reach past the end.
        index.pastTheEnd = index.walkedLast >= Count();
        const int last = std::min(index.walkedLast, Count() - 1);
        // Where each line's key ends in the keys, which the views can read only
        // once all are in (the text moves while it grows).
        QList<qsizetype> ends;
        ends.reserve(std::max(0, last - lines.First + 1));
        for (int l = lines.First; l <= last; ++l) {
            const QString line = Strings(l);
            const QStringView key = lineKey(line);
            // Folding can change the length of a key, which is why its end is measured after it
            // has been appended.
            if (isAscii(key))
                index.keys.append(key);
            else
                index.keys.append(key.toString().toCaseFolded());
            ends.append(index.keys.size());
        }
        // This can move the text, so it has to come before the first view is taken.
        index.keys.squeeze();
        index.lines.reserve(ends.size());
        // Backwards, so that of a key written twice the first line is kept.
        for (qsizetype k = ends.size() - 1; k >= 0; --k) {
            // With the keys "name" and "x", ends holds 4 and 5: the second key starts at 4 with
            // length 1, the first at 0 with length 4.
            const qsizetype start = k == 0 ? 0 : ends.at(k - 1);
            index.lines.insert(KeyView{QStringView(index.keys).sliced(start, ends.at(k) - start)}, lines.First + int(k));
        }
        // Moving the index hands over the buffer of keys without relocating its text, so the views
        // in lines stay valid. Changing keys later would break them.
        it = m_keys.insert(rangeKey, std::move(index));
    }
    walkedLast = it->walkedLast;
    const QString folded = isAscii(key) ? QString() : fold(key);
    const int found = it->lines.value(KeyView{folded.isNull() ? QStringView(key) : QStringView(folded)}, -1);
    // In a range that reaches past the list, a key that is not found raises an error instead of
    // returning -1.
    if (found < 0 && it->pastTheEnd)
        throw EListError(Count());
    return found;
}

// Gives the line of the key, or -1. With create, missing headers and the key itself are added, and
// the path cache is passed by because the search may change the lines. The section index is used
// as it stands on entry.
int TTIniString::FindKey(const QString &path, const QString &key, bool create)
{
    TDRange lines{0, Count() - 1};
    TDRange indices{0, m_sectionIndex.Count() - 1};
    bool found;
    if (create) {
        found = findSection(path, lines, indices, 1, true);
        if (found && IsDisabledHeader(lines.First - 1))
            return -1;
    } else {
        auto cached = m_sections.constFind(path);
        if (cached == m_sections.cend()) {
            const bool inFile = findSection(path, lines, indices, 1, false);
            cached = m_sections.insert(path, Found{inFile, inFile && IsDisabledHeader(lines.First - 1), lines, indices});
        }
        found = cached->found && !cached->disabled;
        lines = cached->lines;
    }
    if (!found)
        return -1;

    int walkedLast = lines.First - 1;
    const int line = findKeyLine(lines, key, walkedLast);
    if (line >= 0 || !create)
        return line;

    int at = walkedLast + 1;
    if (walkedLast >= lines.First && Strings(walkedLast).isEmpty())
        at = walkedLast;
    Insert(at, key + u'=');
    // Headers below the new line have moved down by one.
    RebuildSectionIndex();
    return at;
}

QString TTIniString::ReadString(const QString &path, const QString &key, const QString &defaultValue)
{
    const int line = FindKey(path, key, false);
    return line < 0 ? defaultValue : ValueAt(line);
}

int TTIniString::ReadInteger(const QString &path, const QString &key, int defaultValue)
{
    return SettingToInteger(ReadString(path, key, QString())).value_or(defaultValue);
}

std::optional<int> SettingToInteger(const QString &setting)
{
    QString text = setting;
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Cuts tabs and other control characters as well as spaces, at both ends; ReadInt32 itself
    // would refuse trailing ones.
    while (begin < end && text.at(begin) <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1) <= u' ')
        --end;
    text = text.mid(begin, end - begin);
    // "0x1F" becomes "$1F" and reads as 31. A bare "0x" stays as it is and is refused, and so is
    // "-0x1F", since the prefix is looked for only at the start.
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X"))))
        text = u'$' + text.mid(2);
    return ReadInt32(text);
}

bool TTIniString::ReadBool(const QString &path, const QString &key, bool defaultValue)
{
    // Any number but zero is true. Text that is no number, even "true", gives defaultValue.
    return ReadInteger(path, key, defaultValue ? 1 : 0) != 0;
}

// first and last are positions in the section index, such as findSection returns. The header
// before first is taken as the parent, and only names one level below it are listed; a first below
// 1 lists the top level. For A at depth 1, B at 2 and C at 1, starting at 1 gives B and starting
// at 0 gives A and C.
void TTIniString::ReadSectionNames(TStringList &target, int first, int last)
{
    RebuildSectionIndex();
    UpdateBatch batch(target);
    target.Clear();
    if (last >= AllPositions)
        last = m_sectionIndex.Count() - 1;
    const int base = first < 1 ? 1 : headerAt(first - 1).depth + 1;
    for (int k = first; k <= last; ++k) {
        const Header &header = headerAt(k);
        if (header.depth > base)
            continue;
        if (header.depth < base)
            break;
        target.Add(header.name);
    }
}

bool TTIniString::ReadSectionLines(const QString &path, TStringList &target, bool promoteHeaders,
                                   bool abortIfMissing, bool includeSubsections)
{
    RebuildSectionIndex();
    {
        UpdateBatch batch(target);
        target.Clear();
        TDRange lines{0, Count() - 1};
        TDRange indices{0, m_sectionIndex.Count() - 1};
        if (findSection(path, lines, indices, 1, false)) {
            for (int line = lines.First; line <= lines.Last; ++line) {
                const QString text = Strings(line);
                if (IsHeaderLine(line)) {
                    if (!includeSubsections)
                        break;
                    // Promotion lifts subsections by one level, so "[2:B]" copied out of a depth 1
                    // section becomes "[1:B]", a top-level section of the copied text.
                    target.Add(promoteHeaders ? PromoteHeader(text) : text);
                } else {
                    target.Add(text);
                }
            }
            return true;
        }
    }
    // The inner scope has already closed the batch, so the emptied target reports its change
    // before Abort runs.
    if (abortIfMissing)
        Abort();
    return false;
}

QString TTIniString::ReadSectionText(const QString &path, const QString &defaultValue, bool includeSubsections,
                                     bool promoteHeaders)
{
    TStringList lines;
    bool found = false;
    try {
        found = ReadSectionLines(path, lines, promoteHeaders, false, includeSubsections);
    } catch (...) {
        found = false;
    }
    // Also replaces lines collected before an exception. The default passes through the list, so
    // "a\nb" comes back as "a\r\nb\r\n". A section that exists but is empty gives empty text, not
    // the default.
    if (!found)
        lines.SetText(defaultValue);
    return lines.Text();
}
