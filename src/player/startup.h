#pragma once

#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

// Shows an error to the user: caption and text.
using TErrorDisplay = std::function<void(const QString &caption, const QString &text)>;

// The settings file in the program's folder.
QString SettingsPath(const QString &programFolder);

// What the command line asks for: vortena [--fullscreen] [FILE].
struct TCommandLine {
    // The content file to open; empty for nastaveni.dat beside the program.
    QString ContentFile;
    bool FullScreen = false;
    // Set when the program ends at once (--help, --version, a bad option),
    // with Output to print: on standard output for 0, standard error otherwise.
    std::optional<int> ExitCode;
    QString Output;
};
TCommandLine ParseCommandLine(const QStringList &arguments);

// Starts the player from the program's folder: when the system cannot decode
// Windows-1250 it says so and returns 1; without the settings file it
// shows one error and returns 0 before any window exists; with a file that
// cannot be read it names the file and the reason and returns 1; otherwise it
// runs the main window until it closes. Errors go to showError, or to a
// message box when it is empty.
// A content file given names itself in the messages. fullScreen shows the
// window full screen.
int RunPlayer(const QString &programFolder, const TErrorDisplay &showError = {}, const QString &contentFile = {},
              bool fullScreen = false);
