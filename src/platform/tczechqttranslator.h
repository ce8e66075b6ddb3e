// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QTranslator>

// Qt's own texts (the command line's usage and errors, the standard dialogs) in
// Czech, as the rest of the program is, whatever the desktop's language: Qt's
// Czech catalogue where it is installed, and our own words for the texts of the
// command line where it lacks them or is missing.
class TCzechQtTranslator : public QTranslator
{
    Q_OBJECT

public:
    // Qt's catalogue is looked for in folder, by default where Qt keeps its own.
    explicit TCzechQtTranslator(QObject *parent = nullptr, const QString &folder = QString());

    // Installs one on the application object, which owns it; the object must exist.
    static void Install();

    // True when Qt's catalogue was found.
    bool HasCatalogue() const { return !m_catalogue.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    // Our own texts are there even without Qt's catalogue.
    bool isEmpty() const override { return false; }

private:
    QTranslator m_catalogue;
};
