// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "plainfile.h"

#include <QLocale>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {

// Counts decimal megabytes, not 1,048,576-byte ones, and rounds to one place with the Czech
// decimal comma: 16,000,000 gives "16,0 MB".
QString Megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(QLocale(QLocale::Czech).toString(double(bytes) / 1e6, 'f', 1));
}

// Opens first and checks afterwards on the descriptor, so the file that passed the checks is the
// very one read, even if the path is given to something else meanwhile.
QString Open(QFile &file, const QString &path, qint64 maxBytes, Links links)
{
    if (path.isEmpty())
        return QStringLiteral("soubor neexistuje");
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. O_NOFOLLOW concerns the last part of the path
    // alone: links among its folders are still followed.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: return QStringLiteral("soubor neexistuje");
        case EACCES:
        case EPERM: return QStringLiteral("chybí oprávnění ke čtení");
        case ELOOP: return QStringLiteral("je to odkaz, ne soubor");
        default: return QString::fromLocal8Bit(strerror(errno));
        }
    }
    struct stat status {};
    QString problem;
    if (::fstat(fd, &status) != 0)
        problem = QString::fromLocal8Bit(strerror(errno));
    else if (S_ISDIR(status.st_mode))
        problem = QStringLiteral("je to složka, ne soubor");
    else if (!S_ISREG(status.st_mode))
        problem = QStringLiteral("není to obyčejný soubor");
    else if (status.st_size > maxBytes)
        problem = QStringLiteral("soubor je příliš velký (%1, nejvýš %2)").arg(Megabytes(status.st_size), Megabytes(maxBytes));
    // Reads of a plain file never wait anyway; the flag only kept the open from it.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = QString::fromLocal8Bit(strerror(errno));
    // Until QFile has taken the descriptor it must be closed by hand; after that AutoCloseHandle
    // leaves the closing to file. A problem found above skips QFile's open altogether, which is
    // how the return below tells the two reasons apart.
    if (!problem.isEmpty() || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return problem.isEmpty() ? file.errorString() : problem;
    }
    return QString();
}

TResult<QByteArray> Read(const QString &path, qint64 maxBytes, Links links)
{
    QFile file;
    QString problem = Open(file, path, maxBytes, links);
    QByteArray bytes;
    if (problem.isEmpty()) {
        // Read in chunks up to the bound, as the file may grow while it is read.
        bytes.reserve(qsizetype(std::min(file.size(), maxBytes)));
        char chunk[65536];
        for (qint64 got; (got = file.read(chunk, sizeof chunk)) > 0;) {
            // Tested before the append, so bytes never outgrows the bound. With maxBytes 100,000 a
            // first chunk of 65,536 and a second of 34,464 still pass; one byte more fails.
            if (bytes.size() + got > maxBytes) {
                problem = QStringLiteral("soubor je příliš velký (nejvýš %1)").arg(Megabytes(maxBytes));
                break;
            }
            bytes.append(chunk, qsizetype(got));
        }
        // The loop ends alike at the end of the file (0) and on an error (-1); the file's error
        // state tells which it was.
        if (problem.isEmpty() && file.error() != QFileDevice::NoError)
            problem = file.errorString();
    }
    if (!problem.isEmpty())
        return TFailure{problem};
    return bytes;
}

QString Problem(const QString &path, qint64 maxBytes, Links links)
{
    QFile file;
    return Open(file, path, maxBytes, links);
}

} // namespace PlainFile
