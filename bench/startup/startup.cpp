// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Start-up to the first frame, measured from outside: the player on a content
// file and a bare Qt Widgets window of the same size are started in turn, N
// times each, and this X client reads the screen back until the colour of the
// topic buttons appears in the lower third of the window's area (where the last
// topic button lies; the bare window fills all of it). Prints the medians of the
// time to that frame and of the peak resident memory (VmHWM) at that moment,
// and the player's ratios to the bare window; and also to the bare window
// drawing one word, as loading the fonts is part of any window with text. Run
// it under an X server with nothing else on the screen (make bench starts one
// with xvfb-run).
//
//   bench_startup PLAYER BARE_WINDOW [N]   (the demo beside PLAYER, then a
//                                           generated 50 × 1000 cube quiz)
//   bench_startup --presenter PLAYER [N]   (the demo with --presenter, its first
//                                           frame in both windows, against the
//                                           plain start; a screen of 1920 × 1080)
#include "bigquiz.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <signal.h>

namespace {

const QRgb ButtonColour = qRgb(255, 230, 0); // $00E6FF, the demo's TLACITKA_POZADI
const QSize ClientSize(1016, 741);

struct Sample {
    double ms = -1;
    long kilobytes = 0;
};

long peakResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

bool buttonShownIn(QScreen *screen, const QRect &region)
{
    const QImage image = screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            if ((line[x] & 0xFFFFFF) == (ButtonColour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

// The lower third of a window of the designed size centred on the screen.
bool buttonShown(QScreen *screen)
{
    const QRect area(screen->geometry().center() - QPoint(ClientSize.width() / 2, ClientSize.height() / 2), ClientSize);
    return buttonShownIn(screen, QRect(area.left(), area.top() + area.height() * 2 / 3, area.width(), area.height() / 3));
}

// With the presenter's window: the show at the screen's left and its miniature
// in the presenter's window right of it.
bool bothShown(QScreen *screen)
{
    const QRect show(0, 0, ClientSize.width() + 20, ClientSize.height() + 40);
    const QRect presenter(show.right() + 1, 0, screen->geometry().width() - show.width(), screen->geometry().height());
    return buttonShownIn(screen, QRect(show.left(), show.height() * 2 / 3, show.width(), show.height() / 3))
        && buttonShownIn(screen, presenter);
}

bool anyShown(QScreen *screen)
{
    return buttonShownIn(screen, screen->geometry());
}

Sample measure(QScreen *screen, const QString &program, const QStringList &arguments,
               bool (*shown)(QScreen *) = buttonShown)
{
    // The screen must be empty of the previous run first.
    for (int i = 0; i < 200 && anyShown(screen); ++i)
        QThread::msleep(10);
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Sample sample;
    while (clock.elapsed() < 20000) {
        if (shown(screen)) {
            sample.ms = clock.nsecsElapsed() / 1e6;
            sample.kilobytes = peakResidentKb(process.processId());
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
    }
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(5000);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The goals are against the bare window drawing one word: a time ratio, and
// either a memory ratio or, for a content file of fileBytes, the memory above
// that window as a multiple of the file's size.
struct Goal {
    double time = 0;
    double memory = 0;
    qint64 fileBytes = 0;
};

void run(QScreen *screen, const QString &title, const QString &player, const QStringList &playerArguments,
         const QString &bare, int n, const Goal &goal)
{
    std::vector<double> playerMs, bareMs, playerKb, bareKb, textMs, textKb;
    for (int i = 0; i < n; ++i) {
        const Sample p = measure(screen, player, playerArguments);
        const Sample b = measure(screen, bare, {});
        const Sample t = measure(screen, bare, {QStringLiteral("--text")});
        if (p.ms < 0 || b.ms < 0 || t.ms < 0) {
            std::fprintf(stderr, "bench_startup: %s: no first frame seen\n", qPrintable(title));
            return;
        }
        playerMs.push_back(p.ms);
        bareMs.push_back(b.ms);
        playerKb.push_back(double(p.kilobytes));
        bareKb.push_back(double(b.kilobytes));
        textMs.push_back(t.ms);
        textKb.push_back(double(t.kilobytes));
    }
    const double pm = median(playerMs), bm = median(bareMs), pk = median(playerKb), bk = median(bareKb);
    std::printf("%s (median of %d interleaved starts)\n", qPrintable(title), n);
    std::printf("  first frame: player %.1f ms, bare window %.1f ms, ratio %.2f\n", pm, bm, pm / bm);
    std::printf("  peak memory: player %.1f MB, bare window %.1f MB, ratio %.2f, above the bare window %.1f MB\n",
                pk / 1024, bk / 1024, pk / bk, (pk - bk) / 1024);
    const double tm = median(textMs), tk = median(textKb);
    std::printf("  against the bare window drawing one word (%.1f ms, %.1f MB): ratio %.2f, memory %.2f\n", tm,
                tk / 1024, pm / tm, pk / tk);
    if (goal.fileBytes > 0) {
        const double above = (pk - tk) * 1024;
        std::printf("  goal: first frame at most %.2f× the one-word window (%.2f×); memory above it at most %.1f× the "
                    "file's %.1f MB (%.1f MB, %.2f×)\n",
                    goal.time, pm / tm, goal.memory, goal.fileBytes / 1e6, above / 1e6,
                    above / double(goal.fileBytes));
    } else {
        std::printf("  goal: first frame and peak memory each at most %.2f× the one-word window's (%.2f×, %.2f×)\n",
                    goal.time, pm / tm, pk / tk);
    }
}

void presenterRun(QScreen *screen, const QString &player, int n)
{
    std::vector<double> plainMs, presenterMs, plainKb, presenterKb;
    for (int i = 0; i < n; ++i) {
        const Sample plain = measure(screen, player, {});
        const Sample presenter = measure(screen, player, {QStringLiteral("--presenter")}, bothShown);
        if (plain.ms < 0 || presenter.ms < 0) {
            std::fprintf(stderr, "bench_startup: --presenter: no first frame seen\n");
            return;
        }
        plainMs.push_back(plain.ms);
        presenterMs.push_back(presenter.ms);
        plainKb.push_back(double(plain.kilobytes));
        presenterKb.push_back(double(presenter.kilobytes));
    }
    const double pm = median(presenterMs), sm = median(plainMs), pk = median(presenterKb), sk = median(plainKb);
    std::printf("demo quiz with --presenter (median of %d interleaved starts)\n", n);
    std::printf("  first frame in both windows %.1f ms, the plain start's %.1f ms, ratio %.2f; peak memory %.1f MB "
                "against %.1f MB, ratio %.2f\n", pm, sm, pm / sm, pk / 1024, sk / 1024, pk / sk);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--presenter") == 0) {
        presenterRun(QGuiApplication::primaryScreen(), QString::fromLocal8Bit(argv[2]),
                     argc > 3 ? std::max(1, atoi(argv[3])) : 15);
        return 0;
    }
    if (argc < 3) {
        std::fputs("usage: bench_startup PLAYER BARE_WINDOW [N]\n", stderr);
        return 2;
    }
    const QString player = QString::fromLocal8Bit(argv[1]);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const int n = argc > 3 ? std::max(1, atoi(argv[3])) : 15;
    QScreen *screen = QGuiApplication::primaryScreen();

    run(screen, QStringLiteral("demo quiz"), player, {}, bare, n, Goal{1.05, 1.05, 0});

    QTemporaryDir folder;
    const QString big = BigQuiz::Write(folder.path());
    if (big.isEmpty())
        return 1;
    const qint64 bytes = QFileInfo(big).size();
    run(screen, QStringLiteral("50 × 1000 quiz (%1 MB)").arg(bytes / 1e6, 0, 'f', 1), player, {big}, bare, n,
        Goal{1.5, 2.0, bytes});
    return 0;
}
