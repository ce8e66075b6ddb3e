/*
 * Builds a recording's file name from a pattern with at most one number field, and finds the file
 * that a name refers to even when its letter case differs from the one on disk. The two steps
 * share no state. A bad pattern is reported through the return value and an optional message,
 * while the search gives back a path even when nothing was found.
 */
#include "recordingname.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> FormatRecordingName(const QString &pattern, int cube, QString *error)
{
    auto fail = [error](const QString &reason) -> std::optional<QString> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QString result;
    bool numbered = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            result.append(c);
            continue;
        }
        if (i + 1 < pattern.size() && pattern.at(i + 1) == u'%') {
            result.append(u'%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        const bool zeros = j < pattern.size() && pattern.at(j) == u'0';
        if (zeros)
            ++j;
        qsizetype digits = j;
        while (j < pattern.size() && pattern.at(j).isDigit())
            ++j;
        const QString width = pattern.mid(digits, j - digits);
        if (j >= pattern.size() || pattern.at(j) != u'd')
            return fail(QStringLiteral("„%1“ není číslo záznamu (povoleno je %d, %3d, %03d a %%)").arg(pattern.mid(i, j - i + 1)));
        // One leading zero was already taken as the fill flag, so %09d passes, while %12d and
        // %003d, with two digits left, are refused.
        if (width.size() > 1 || (width.size() == 1 && width.toInt() > 9))
            return fail(QStringLiteral("číslo záznamu může mít nejvýš 9 číslic"));
        if (numbered)
            return fail(QStringLiteral("jméno může obsahovat jen jedno číslo záznamu"));
        numbered = true;
        // The width is a minimum: cube 7 gives 007 for %03d, and 1234 stays 1234.
        result.append(QStringLiteral("%1").arg(cube, width.isEmpty() ? 0 : width.toInt(), 10,
                                               zeros ? QLatin1Char('0') : QLatin1Char(' ')));
        i = j;
    }
    return result;
}

namespace {

// The path below folder whose components match those of relative, letter case
// aside; empty when a component has no match.
QString matchIgnoringCase(const QString &folder, const QString &relative)
{
    QString current = folder;
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        const QDir dir(current);
        // An exact match wins, so names differing only in case stay distinct and the folder need
        // not be listed.
        if (QFileInfo::exists(dir.filePath(part))) {
            current = dir.filePath(part);
            continue;
        }
        QString found;
        for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return QString();
        current = dir.filePath(found);
    }
    return current;
}

} // namespace

QString ResolveRecording(const QString &name, const QString &contentFolder)
{
    // Backslashes are replaced explicitly, as Qt leaves them alone outside Windows.
    const QString path = QDir::fromNativeSeparators(QString(name).replace(u'\\', u'/'));
    if (QDir::isAbsolutePath(path)) {
        const QString found = matchIgnoringCase(QStringLiteral("/"), path);
        return found.isEmpty() ? path : found;
    }
    for (const QString &folder : {QDir::currentPath(), contentFolder}) {
        if (folder.isEmpty())
            continue;
        const QString found = matchIgnoringCase(folder, path);
        // An empty name matches the folder itself, so a plain file is required.
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    // Nothing was found: the path may not exist.
    return QDir::current().filePath(path);
}
