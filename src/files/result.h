// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QString>

#include <optional>
#include <utility>

// A failure as the rooms below the window report it: the reason in Czech, as
// the program's message says it. Only a window decides whether to show it.
struct TFailure {
    QString Reason;
};

// A value, or the failure that kept it from being made.
template <typename T>
class [[nodiscard]] TResult
{
public:
    TResult(T value)
        : m_value(std::move(value))
    {
    }
    TResult(TFailure failure)
        : m_reason(std::move(failure.Reason))
    {
    }

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T &Value() const & { return *m_value; }
    T &Value() & { return *m_value; }
    T &&Value() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    const T &operator*() const { return *m_value; }
    // Empty when all is well.
    const QString &Reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};

// Done, or the failure that kept it from being done.
template <>
class [[nodiscard]] TResult<void>
{
public:
    TResult() = default;
    TResult(TFailure failure)
        : m_ok(false)
        , m_reason(std::move(failure.Reason))
    {
    }

    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &Reason() const { return m_reason; }

private:
    bool m_ok = true;
    QString m_reason;
};

using TDone = TResult<void>;
