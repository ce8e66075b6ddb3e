// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "valuelist.h"

#include "escapes.h"

// Splits separated text into lists, joins lists back and looks up items by value or position.
// SplitTextEx does the splitting for SplitText and FieldOfText: its inner loop gathers one item in
// pending, stepping over escaped separators, and its outer loop stores the item. A null list means
// that no item was found, and the join and the searches accept it.
ValueList SplitTextEx(const QString &text, const QString &separator, int count, bool keepEmpty, bool joinRest,
                      bool unescape)
{
    QStringList items;
    if (count > 0)
        items = QStringList(count);
    int stored = 0;
    QString pending;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (true) {
        bool pendingEmpty = false;
        while (true) {
            // An empty separator never matches, so the whole text becomes one item.
            const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, pos);
            if (at < 0) {
                pending += QStringView(text).mid(pos);
                pos = size;
            } else if (at > pos && text.at(at - 1) == EscapeChar) {
                // An escaped separator belongs to the item; look for the next one.
                pending += QStringView(text).mid(pos, at + separator.size() - pos);
                pos = at + separator.size();
                // With joinRest the last slot takes the rest unsplit: "a;b;c" with count 2 gives
                // "a" and "b;c".
                continue;
            } else if (count > 0 && joinRest && stored == count - 1) {
                pending += QStringView(text).mid(pos);
                pos = size;
            } else {
                pending += QStringView(text).mid(pos, at - pos);
                pos = at + separator.size();
                // A separator at the very end still has an empty field after it, which needs one
                // more round: with keepEmpty "a;" gives "a" and "".
                pendingEmpty = pos == size && keepEmpty;
            }
            break;
        }

        if (!pending.isEmpty() || keepEmpty) {
            // All slots are taken, so the remaining items are dropped.
            if (count > 0 && stored >= count)
                break;
            QString item = unescape ? RemoveEscapes(pending, EscapeChar, true) : pending;
            if (count > 0)
                items[stored] = item;
            else
                items.append(item);
            ++stored;
        }
        pending.clear();
        if (pos >= size && !pendingEmpty)
            break;
    }

    // Only a call without a count can give null; with a count the slots exist even when nothing
    // filled them.
    if (count == 0 && stored == 0)
        return std::nullopt;
    return items;
}

ValueList SplitText(const QString &text, const QString &separator, bool unescape)
{
    return SplitTextEx(text, separator, 0, false, false, unescape);
}

QString JoinValues(const ValueList &list, const QString &separator, const QString &prefix, const QString &suffix)
{
    if (!list || list->isEmpty())
        return QString();
    return prefix + list->join(separator) + suffix;
}

int IndexOfValue(const ValueList &list, const QString &text)
{
    if (!list)
        return -1;
    const TDValue wanted = text;
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (ValuesEqual(TDValue(list->at(i)), wanted))
            return int(i);
    }
    return -1;
}

// Null matches nothing, a list is searched item by item, and a single value can only match at
// position 0.
int IndexOfValue(const TDValue &value, const QString &text)
{
    if (std::holds_alternative<TDNull>(value))
        return -1;
    if (const auto *list = std::get_if<QStringList>(&value))
        return IndexOfValue(ValueList(*list), text);
    return ValuesEqual(value, TDValue(text)) ? 0 : -1;
}

// Empty fields keep their positions: in "a;;b" position 1 is empty and 2 is "b", as is -1. The
// fields come back with their escapes removed.
QString FieldOfText(const QString &text, const QString &separator, int position)
{
    const ValueList fields = SplitTextEx(text, separator, 0, true, false, true);
    if (!fields || fields->isEmpty())
        return QString();
    if (position == -1)
        return fields->last();
    if (position < 0 || position >= fields->size())
        return QString();
    return fields->at(position);
}
