// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "gameresults.h"
#include "pictureloader.h"
#include "programicon.h"
#include "quiztable.h"
#include "startup.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "tpresenter.h"
#include "tczechqttranslator.h"

#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt aborts with a page of advice when no display is reachable; the user gets
// one line instead.
bool displayReachable()
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Where the program's own errors and progress go: standard error, or once a
// command keeps the libraries out of it, a stream of its own onto it.
std::FILE *g_ownErrors = stderr;

// A command's output is read by scripts and editors, as FILE:LINE: lines and
// its own words; Qt's warnings (no runtime folder, as for root or in a
// container; libpng on a picture the program reports itself) say nothing
// there. Only a fatal one, which ends the program, is still printed.
void keepQtMessagesOut(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(g_ownErrors, "vortena: %s\n", message.toLocal8Bit().constData());
}

// The sanitizers, when the program is built with them, report here.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));

// A library that writes to standard error itself (libpng on a broken
// picture the program reports in its own words) writes to nothing from now
// on; the program's own lines, and a sanitizer's report, still reach it.
void keepLibrariesOutOfStandardError()
{
    std::fflush(stderr);
    const int own = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::FILE *stream = own >= 0 && nowhere >= 0 ? ::fdopen(own, "w") : nullptr;
    if (!stream || ::dup2(nowhere, STDERR_FILENO) < 0) {
        if (stream)
            std::fclose(stream);
        else if (own >= 0)
            ::close(own);
        if (nowhere >= 0)
            ::close(nowhere);
        return;
    }
    ::close(nowhere);
    std::setvbuf(stream, nullptr, _IONBF, 0);
    g_ownErrors = stream;
    if (__sanitizer_set_report_fd)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(own)));
}

// Ends the program with code once the window library is done with. A picture
// given up while it was read may still be in a decoder that cannot be stopped;
// the program does not wait minutes for it, nor leave it running while the
// library it draws with is torn down, and everything it writes is already
// written whole.
int finish(int code)
{
    if (TPictureLoader::WaitForWorkers(1000))
        return code;
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    TCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.ExitCode) {
        // Qt's words in the usage and in its errors are translated only while an
        // application object exists, and the kind the program needs depends on
        // the options: a plain one reads them again for what is printed.
        QCoreApplication reading(argc, argv);
        TCzechQtTranslator::Install();
        commandLine = ParseCommandLine(arguments);
    }
    if (commandLine.ExitCode) {
        std::fputs(commandLine.Output.toLocal8Bit().constData(), *commandLine.ExitCode == 0 ? stdout : stderr);
        return *commandLine.ExitCode;
    }
    const bool render = !commandLine.RenderFolder.isEmpty();
    const bool table = !commandLine.ImportTable.isEmpty() || !commandLine.ExportQuiz.isEmpty();
    const bool results = !commandLine.ResultsGame.isEmpty();
    if (render || table || results || commandLine.Check) {
        qInstallMessageHandler(keepQtMessagesOut);
        keepLibrariesOutOfStandardError();
    }
    if (table) {
        // A table to a quiz or back: no window, no display.
        QCoreApplication app(argc, argv);
        TQuizTableRun run = commandLine.ImportTable.isEmpty()
            ? RunExport(commandLine.ExportQuiz, commandLine.OutputFile)
            : RunImport(commandLine.ImportTable, commandLine.OutputFile);
        std::fwrite(run.Output.constData(), 1, size_t(run.Output.size()), stdout);
        std::fputs(run.Errors.toUtf8().constData(), g_ownErrors);
        return run.ExitCode;
    }
    if (results) {
        // A PDF's fonts need Qt Gui, never a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QString errors;
        const int code = RunResults(commandLine.ResultsGame, commandLine.OutputFile, errors);
        std::fputs(errors.toUtf8().constData(), g_ownErrors);
        return code;
    }
    // Rendering and checking need no display and must open no window, wherever they run.
    if (render || commandLine.Check)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!displayReachable()) {
        std::fputs(QStringLiteral("vortena: není obrazovka, na které otevřít okno (proměnná DISPLAY není nastavená)\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    TCzechQtTranslator::Install();
    QApplication::setApplicationName(QStringLiteral("vortena"));
    // The menu entry's name, so a desktop matches the window to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("vortena"));
    if (commandLine.Check) {
        QString output;
        QString errors;
        const int code = RunCheck(QCoreApplication::applicationDirPath(), commandLine.ContentFile, output, errors);
        std::fputs(output.toUtf8().constData(), stdout);
        std::fputs(errors.toUtf8().constData(), g_ownErrors);
        return finish(code);
    }
    if (render)
        return finish(RunRender(QCoreApplication::applicationDirPath(), commandLine, g_ownErrors));
    SetProgramIconAfterFirstFrame();
    // F12 gives every show its presenter's screen; --presenter opens it at the start.
    return finish(RunPlayer(QCoreApplication::applicationDirPath(), {}, commandLine.ContentFile,
                            commandLine.FullScreen && !commandLine.Presenter, commandLine.Choose,
                            [&commandLine](TTIFoHlavni *show) {
                                AttachPresenter(show, show->Model(), commandLine.Presenter);
                                show->PhoneOptions = commandLine.PhoneOptions;
                                // Once the window is up, so a problem is said over it.
                                if (commandLine.Phones)
                                    QTimer::singleShot(0, show, [show] { Application()->Guard([show] { show->PhonesKey(); }); });
                            }));
}
