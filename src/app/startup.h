// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <cstdio>

#include "showscale.h"
#include "phoneservice.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TTIFoHlavni;

// Shows an error to the user: caption, text and the detail text (may be empty).
using TErrorDisplay = std::function<void(const QString &caption, const QString &text, const QString &detail)>;

// The settings file in the program's folder.
QString SettingsPath(const QString &programFolder);

// What the command line asks for: vortena [--fullscreen | --presenter]
// [--telefony] [--port N] [--adresa A] [FILE],
// vortena --check [FILE], vortena --render DIR [--size WxH] [FILE],
// vortena --import TABLE.csv [-o FILE], vortena --export FILE [-o TABLE.csv]
// or vortena --vysledky GAME.json -o REPORT.pdf|.csv.
struct TCommandLine {
    // The content file to open; empty for nastaveni.dat beside the program.
    QString ContentFile;
    bool FullScreen = false;
    // Set for the presenter's window beside the show's from the start.
    bool Presenter = false;
    // Set for the phones' server and its join page from the start; where it
    // listens holds for M in the show too.
    bool Phones = false;
    TPhoneServerOptions PhoneOptions;
    // Set for asking which quiz to play when no file is named and none lies
    // beside the program (a start from the desktop's menu).
    bool Choose = false;
    // Set for checking the content file and printing its problems.
    bool Check = false;
    // Set for rendering the show's pages into this folder, at RenderSize.
    QString RenderFolder;
    QSize RenderSize;
    // Set for making a content file of this table, or a table of this content
    // file, written to OutputFile (standard output when empty).
    QString ImportTable;
    QString ExportQuiz;
    // Set for the report of this game's file, written to OutputFile.
    QString ResultsGame;
    QString OutputFile;
    // Set when the program ends at once (--help, --version, a bad option),
    // with Output to print: on standard output for 0, standard error otherwise.
    std::optional<int> ExitCode;
    QString Output;
};
TCommandLine ParseCommandLine(const QStringList &arguments);

// The main window's designed client size, the smallest it is shown at.
inline constexpr QSize DesignedClientSize = Designed::ClientSize;
// The largest page size rendered, so an absurd --size cannot fill the disk.
inline constexpr QSize LargestRenderSize{7680, 4320};

// The content file to open: the given one, or nastaveni.dat beside the
// program; when it cannot be opened (or the system cannot decode
// Windows-1250), why not and the exit code to end with (0 for the missing
// default file, 1 otherwise).
struct TContentFile {
    QString Path;
    // The whole story in one line, for a terminal; empty when the file can be opened.
    QString Problem;
    // For the error dialog: the message, and the reason as its detail text.
    QString Message;
    QString Reason;
    int ExitCode = 0;
};
TContentFile LocateContentFile(const QString &programFolder, const QString &contentFile);

// Starts the player from the program's folder: when the system cannot decode
// Windows-1250 it says so and returns 1; without the settings file it
// shows one error and returns 0 before any window exists; with a file that
// cannot be read it names the file and the reason and returns 1; otherwise it
// runs the main window until it closes. Errors go to showError, or to the
// program's error dialog when it is empty, which also shows every error that
// reaches the event loop.
// A content file given names itself in the messages. fullScreen shows the
// window full screen. With choose, no file named and none beside the program,
// the user chooses one (ChooseContentFile) instead of the error; choosing none
// returns 0.
// attach, when given, gets the main window once it is made, before it shows
// (the presenter's screen attaches itself there).
int RunPlayer(const QString &programFolder, const TErrorDisplay &showError = {}, const QString &contentFile = {},
              bool fullScreen = false, bool choose = false, const std::function<void(TTIFoHlavni *)> &attach = {});

// Asks for the quiz to play with the desktop's open-file dialog ("Otevřít kvíz"),
// starting in the user's documents and offering the installed demo's folder;
// empty when the user chose none.
QString ChooseContentFile(const QString &programFolder);

// Where the installed demo quiz lies for a program in programFolder.
QString InstalledDemoFolder(const QString &programFolder);

// Renders every page of the show into the command line's folder without
// showing a window; progress and errors go to errors. 0 when every
// page was written, 1 when the file or a page could not be.
int RunRender(const QString &programFolder, const TCommandLine &commandLine, std::FILE *errors = stderr);

// Checks the content file without showing a window: the problems and a summary
// go to output, a file that cannot be read to errors. 0 without errors, 1 with
// errors, 2 when the file cannot be read.
int RunCheck(const QString &programFolder, const QString &contentFile, QString &output, QString &errors);
