// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "bindingsfile.h"

#include "ownfile.h"
#include "plainfile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Eight places of sixteen buzzers take a few kilobytes.
constexpr qint64 MaxBindingsBytes = 64 * 1024;

} // namespace

QString BuzzerBindingsPath()
{
    // Unset and set but empty look the same here, and both lead to ~/.config.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(QStringLiteral("vortena/bzucaky.json"));
}

TBindingsFile ReadBuzzerBindings(const QString &path)
{
    TBindingsFile result;
    struct stat status {};
    // lstat looks at the link itself, so a link to nowhere is not taken for a missing file; it
    // goes on to the read, which refuses links, and ends as Broken.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return result;
    const TResult<QByteArray> bytes = PlainFile::Read(path, MaxBindingsBytes, PlainFile::Links::Refuse);
    // A failed read skips the parsing and passes its reason on, so one test below covers both
    // failures.
    const TResult<TBuzzerBindings> bindings = bytes ? TBuzzerBindings::FromJson(*bytes) : TFailure{bytes.Reason()};
    if (bindings) {
        result.Status = TBindingsFile::Read;
        result.Bindings = *bindings;
        return result;
    }
    result.Status = TBindingsFile::Broken;
    result.Problem = bindings.Reason();
    // Bindings stays as default-made here, and SetAside tells whether the file was moved.
    result.SetAside = OwnFile::SetAside(path);
    return result;
}

TDone WriteBuzzerBindings(const TBuzzerBindings &bindings, const QString &path)
{
    return OwnFile::Write(path, bindings.ToJson());
}
