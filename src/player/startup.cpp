/*
 * Turns the command line into a request and then runs the player's main window. ParseCommandLine
 * prints nothing itself: it returns either an exit code with text, or the content file and the
 * full-screen wish. RunPlayer checks the Windows-1250 decoder, then that the file exists, then
 * that it can be read, and creates the window after these three pass. A check that fails shows one
 * message and returns before any form is made.
 */
#include "startup.h"

#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "windows1250.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString ErrorCaption = QStringLiteral("Chyba");

// Why the file cannot be read, in the user's language where the cause is known.
QString unreadableReason(const QString &path)
{
    // Asked before opening, because a folder would otherwise fail with a general system error that
    // does not tell the user what was wrong.
    if (QFileInfo(path).isDir())
        return QStringLiteral("je to složka, ne soubor");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QString();
    // An empty result means readable; the trial file closes when it goes out of scope. Causes
    // other than permissions keep Qt's own wording.
    if (file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("chybí oprávnění ke čtení");
    return file.errorString();
}

} // namespace

QString SettingsPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("nastaveni.dat"));
}

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kvízy a příběhy pro promítání. Bez souboru otevře nastaveni.dat ve složce programu."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Vypíše tuto nápovědu."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Vypíše verzi programu."));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QStringLiteral("Spustí se přes celou obrazovku."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fullScreen);
    parser.addPositionalArgument(QStringLiteral("SOUBOR"), QStringLiteral("Soubor s obsahem kvízu."),
                                 QStringLiteral("[SOUBOR]"));

    TCommandLine result;
    // The usage names the program as it is known, however it was started (and
    // before an application object could name it).
    QString usage = parser.helpText();
    // indexOf gives -1 when the text is missing, so name becomes 6 and the test below leaves the
    // usage as it is; found at position 0, it gives 7, the first character of the program's name.
    const qsizetype name = usage.indexOf(QStringLiteral("Usage: ")) + 7;
    const qsizetype nameEnd = usage.indexOf(QStringLiteral(" [options]"), name);
    if (name >= 7 && nameEnd > name)
        usage.replace(name, nameEnd - name, QStringLiteral("vortena"));
    // parse() reports a bad option by returning false, where process() would print and end the
    // program by itself.
    if (!parser.parse(arguments)) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: %1\n\n%2").arg(parser.errorText(), usage);
        return result;
    }
    // Help wins over version, and both win over surplus files: --help with two files still ends
    // with 0.
    if (parser.isSet(help)) {
        result.ExitCode = 0;
        result.Output = usage;
    } else if (parser.isSet(version)) {
        result.ExitCode = 0;
        result.Output = QStringLiteral("vortena %1\n").arg(QStringLiteral(VORTENA_VERSION));
    } else if (parser.positionalArguments().size() > 1) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: jen jeden soubor s obsahem\n\n%1").arg(usage);
    } else {
        // value(0) gives an empty string when no file was named.
        result.ContentFile = parser.positionalArguments().value(0);
        result.FullScreen = parser.isSet(fullScreen);
    }
    return result;
}

int RunPlayer(const QString &programFolder, const TErrorDisplay &showError, const QString &contentFile,
              bool fullScreen)
{
    const TErrorDisplay display = showError ? showError : [](const QString &caption, const QString &text) {
        QMessageBox::critical(nullptr, caption, text);
    };
    if (const QString problem = Windows1250Problem(); !problem.isEmpty()) {
        display(ErrorCaption, problem);
        return 1;
    }
    // A named file is taken relative to the current folder, the default one from the program's
    // folder.
    const QString path = contentFile.isEmpty() ? SettingsPath(programFolder) : QFileInfo(contentFile).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        display(ErrorCaption, contentFile.isEmpty()
                                  ? QStringLiteral("Nebyl nalezen soubor s nastavením!")
                                  : QStringLiteral("Nebyl nalezen soubor s nastavením %1!").arg(QDir::toNativeSeparators(path)));
        // A missing default file ends with 0, a missing file that the user named with 1.
        return contentFile.isEmpty() ? 0 : 1;
    }
    const QString reason = unreadableReason(path);
    if (!reason.isEmpty()) {
        display(ErrorCaption,
                QStringLiteral("Soubor s nastavením %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(path), reason));
        return 1;
    }
    TTIFoHlavni *form = Application()->CreateForm<TTIFoHlavni>(path);
    // Applied before Run, so the event loop starts with the window already full screen.
    if (fullScreen)
        form->showFullScreen();
    const int result = Application()->Run();
    TTBitBtn::FreeKindGlyphs();
    return result;
}
