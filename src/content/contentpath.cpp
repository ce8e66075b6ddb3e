// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentpath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path below folder whose components match those of relative, letter case
// aside; empty when a component has no match.
QString matchIgnoringCase(const QString &folder, const QString &relative)
{
    QString current = folder;
    // Each matched component becomes the folder in which the next is looked up. Empty parts are
    // skipped, so the leading slash of an absolute path does no harm when the walk starts at "/".
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        const QDir dir(current);
        // The exact name wins over one that differs in case, and the folder needs no listing then.
        // This also lets ".." through, which the listing below leaves out.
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

QString ResolveContentPath(const QString &name, const QStringList &folders)
{
    // Qt converts backslashes only on Windows, so they are replaced by hand for the other systems.
    const QString path = QDir::fromNativeSeparators(QString(name).replace(u'\\', u'/'));
    // An absolute path ignores folders; without a match it comes back with only its separators
    // changed.
    if (QDir::isAbsolutePath(path)) {
        const QString found = matchIgnoringCase(QStringLiteral("/"), path);
        return found.isEmpty() ? path : found;
    }
    QString first;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        if (first.isEmpty())
            first = QDir(folder).filePath(path);
        const QString found = matchIgnoringCase(folder, path);
        // A folder of that name does not end the search; the next folder is still tried.
        if (!found.isEmpty() && QFileInfo(found).isFile())
            return found;
    }
    return first.isEmpty() ? path : first;
}

QString ResolvePicture(const QString &name, const QString &contentFolder)
{
    return ResolveContentPath(name, {contentFolder, QDir::currentPath()});
}
