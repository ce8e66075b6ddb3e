#pragma once

#include <QString>

#include <functional>

// Shows an error to the user: caption and text.
using TErrorDisplay = std::function<void(const QString &caption, const QString &text)>;

// The settings file in the program's folder.
QString SettingsPath(const QString &programFolder);

// Starts the player from the program's folder: when the system cannot decode
// Windows-1250 it says so and returns 1; without the settings file it
// shows one error and returns 0 before any window exists; with a file that
// cannot be read it names the file and the reason and returns 1; otherwise it
// runs the main window until it closes. Errors go to showError, or to a
// message box when it is empty.
int RunPlayer(const QString &programFolder, const TErrorDisplay &showError = {});
