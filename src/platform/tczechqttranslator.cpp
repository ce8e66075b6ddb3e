// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tczechqttranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The command line's texts of Qt, for a Qt without its Czech catalogue.
const QHash<QByteArray, QString> &commandLineTexts()
{
    // Built on the first call and kept. The keys have to match Qt's English source texts to the
    // letter, and each %1 has to stay, since Qt fills it in after translation.
    static const QHash<QByteArray, QString> texts{
        {"Usage: %1", QStringLiteral("Použití: %1")},
        {"[options]", QStringLiteral("[volby]")},
        {"Options:", QStringLiteral("Volby:")},
        {"Arguments:", QStringLiteral("Argumenty:")},
        {"Unknown option '%1'.", QStringLiteral("Neznámá volba „%1“.")},
        {"Unknown options: %1.", QStringLiteral("Neznámé volby: %1.")},
        {"Missing value after '%1'.", QStringLiteral("Chybí hodnota za „%1“.")},
        {"Unexpected value after '%1'.", QStringLiteral("Nečekaná hodnota za „%1“.")},
        {"Displays help on commandline options.", QStringLiteral("Vypíše nápovědu k volbám.")},
        {"Displays help, including generic Qt options.", QStringLiteral("Vypíše nápovědu i s obecnými volbami Qt.")},
        {"Displays version information.", QStringLiteral("Vypíše verzi programu.")},
    };
    return texts;
}

} // namespace

// A failed load is no error: the catalogue stays empty and translate falls back to the built-in
// texts. The locale is named outright, so the system's language plays no part.
TCzechQtTranslator::TCzechQtTranslator(QObject *parent, const QString &folder)
    : QTranslator(parent)
{
    // "qt" is the catalogue that gathers Qt's modules (qtbase, qtmultimedia, …).
    (void)m_catalogue.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"), QStringLiteral("_"),
                           folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder);
}

void TCzechQtTranslator::Install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // installTranslator does not take ownership; the parent given here is what deletes the
    // translator along with the application.
    QCoreApplication::installTranslator(new TCzechQtTranslator(application));
}

QString TCzechQtTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                      int n) const
{
    // The catalogue goes first, with n choosing the plural form; an empty result means it has no
    // such text.
    const QString translated = m_catalogue.translate(context, sourceText, disambiguation, n);
    if (!translated.isEmpty())
        return translated;
    // The built-in words serve this context alone. Without a catalogue, "Options:" gives "Volby:",
    // while a text not in the table gives a null string, which leaves Qt to try other translators
    // and then the English source.
    if (qstrcmp(context, "QCommandLineParser") == 0)
        return commandLineTexts().value(QByteArray(sourceText));
    return QString();
}
