// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The exception kinds of the platform. Header-only on Qt Core, so the content
// store, which must not depend on widgets, throws the same kinds.

// The general exception: its message is what the application's error display shows.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message)
        : m_message(message)
        , m_utf8(message.toUtf8())
    {
    }

    QString Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Ends an operation without a message; the dispatch of events drops it.
class EAbort : public Exception
{
public:
    EAbort()
        : Exception(QStringLiteral("Operation aborted"))
    {
    }
};

[[noreturn]] inline void Abort()
{
    throw EAbort();
}

class EListError : public Exception
{
public:
    explicit EListError(int index)
        : Exception(QStringLiteral("List index out of bounds (%1)").arg(index))
    {
    }
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

class EFOpenError : public Exception
{
public:
    explicit EFOpenError(const QString &fileName)
        : Exception(QStringLiteral("Cannot open file %1").arg(fileName))
    {
    }
};
