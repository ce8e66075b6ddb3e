// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "soundmonitor.h"
#include "stepbound.h"
#include "testpaths.h"
#include "strangefile.h"
#include "tapplication.h"
#include "tmediaplayer.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The name is joined to the folder without a look at the disk, so a row can name a file that does
// not exist.
QString fixture(const char *name)
{
    return TestPath("FIXTURES", "/") + QLatin1String(name);
}

// The loudest sample over a stretch of time.
int peakOver(SoundMonitor &monitor, int ms)
{
    // The limit is looked at before each wait of 20 ms, so a call can run slightly past ms. The
    // waits keep the event loop turning, and the highest of the reads is returned.
    int peak = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QTest::qWait(20);
        peak = std::max(peak, monitor.Peak());
    }
    return peak;
}

// Milliseconds until a whole 300 ms stretch is silent, or -1 when none is within
// limitMs: what a sound server has buffered plays out with quiet gaps between
// its bursts, so one quiet read is not yet silence.
qint64 msUntilSilence(SoundMonitor &monitor, int limitMs)
{
    // The limit only decides whether another stretch starts. With a limit of 2000, a stretch begun
    // at 1990 still runs its 300 ms, and its silence is returned as about 2290. The result
    // therefore includes the silent stretch itself.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        if (peakOver(monitor, 300) < 100)
            return timer.elapsed();
    }
    return -1;
}

} // namespace

// Drives a TMediaPlayer with recordings from the fixtures, through opening, playing, stopping and
// its bar of buttons. Each test makes its own player, but the sound server is shared between them,
// which is why soundArrives waits for silence first.
class tst_TMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void openFailures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << fixture("no_such.wav") << "soubor neexistuje";
        QTest::newRow("a folder") << TestPath("FIXTURES") << "soubor nelze číst";
        QTest::newRow("a device, which never ends") << "/dev/zero" << "soubor nelze číst";
        // "pipe" here and "large:2049" below are kinds, not paths: openFailures puts a file of
        // that kind in its temporary folder and opens that one.
        QTest::newRow("a named pipe, which would block the opening") << "pipe" << "soubor nelze číst";
        QTest::newRow("a recording of over 2 GB") << "large:2049" << "soubor je příliš velký";
        QTest::newRow("not audio") << fixture("not_audio.wav") << "není to zvukový záznam";
        QTest::newRow("truncated header") << fixture("truncated.wav") << "není to zvukový záznam";
        QTest::newRow("no sound in it") << fixture("empty.wav") << "";
        QTest::newRow("no name") << QString() << "záznam nemá jméno";
    }

    void openFailures()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        if (file == QLatin1String("pipe") || file.startsWith(QLatin1String("large:"))) {
            // The kind is kept before file is overwritten with the path, because the checks on the
            // message below look for the path really opened.
            const QString kind = file;
            file = folder.filePath(QStringLiteral("zaznam.wav"));
            QVERIFY(PlaceStrangeFile(kind, file));
        }
        TMediaPlayer player(nullptr);
        player.SetFileName(file);
        try {
            player.Open();
            // Leaves the test at once, so a player that did open never reaches the checks of the
            // failed state.
            QFAIL("opened");
        } catch (const EMCIDeviceError &error) {
            QVERIFY2(error.Message().contains(file), qPrintable(error.Message()));
            QVERIFY2(error.Message().contains(reason), qPrintable(error.Message()));
        }
        // A failed open must leave the player as one that holds no recording.
        QVERIFY(!player.IsOpen());
        QCOMPARE(player.Mode(), mpNotReady);
        QCOMPARE(player.Length(), 0);
    }

    void openIsSynchronous()
    {
        TMediaPlayer player(nullptr);
        player.SetFileName(fixture("tone.wav"));
        player.Open();
        QVERIFY(player.IsOpen());
        // A length from 570 to 630 passes.
        QVERIFY(std::abs(player.Length() - 600) <= 30);
        QCOMPARE(player.Position(), 0);
        QVERIFY(player.Mode() == mpOpen || player.Mode() == mpStopped);
        player.Open(); // closes the first, opens again
        QVERIFY(player.IsOpen());
    }

    void anOpenCalledOffWhileItWaits_data()
    {
        QTest::addColumn<bool>("reopen"); // false: a Close, true: another Open
        QTest::newRow("a close during the wait") << false;
        QTest::newRow("another open during the wait") << true;
    }

    void anOpenCalledOffWhileItWaits()
    {
        QFETCH(bool, reopen);
        TMediaPlayer player(nullptr);
        player.SetFileName(fixture("tone.wav"));
        bool ranDuringTheWait = false;
        bool innerOpened = false;
        // A timer of 0 ms fires only when an event loop runs, and the first one to run after this
        // is the wait inside Open. If Open never waited, the flag would stay false and the check
        // below would say so.
        QTimer::singleShot(0, &player, [&] {
            ranDuringTheWait = !player.IsOpen();
            if (!reopen) {
                player.Close();
                return;
            }
            player.Open();
            innerOpened = player.IsOpen();
        });
        // The outer Open throws in both rows. The inner Open has returned by then, so innerOpened
        // already holds its result.
        QVERIFY_THROWS_EXCEPTION(EAbort, player.Open());
        QVERIFY2(ranDuringTheWait, "the recording loaded without waiting; the call-off was not exercised");
        // The later open stands; a close leaves nothing open.
        QCOMPARE(player.IsOpen(), reopen);
        QCOMPARE(innerOpened, reopen);
        // Playing shows that the abort of the outer Open did not take down the recording opened by
        // the inner one.
        if (reopen) {
            player.Play();
            QCOMPARE(player.Mode(), mpPlaying);
            player.Stop();
        }
    }

    void playsToTheEndAndNotifies()
    {
        TMediaPlayer player(nullptr);
        // Without this the place could be back at the start by the time it is compared with the
        // length.
        player.SetAutoRewind(false);
        player.SetFileName(fixture("tone.wav"));
        player.Open();
        int notified = 0;
        qint64 positionAtNotify = -1;
        player.OnNotify = [&](QObject *) {
            ++notified;
            // Read inside the handler, so it is the place at the moment of the notification and
            // not a later one.
            positionAtNotify = player.Position();
        };
        player.SetNotify(true);
        player.Play();
        QCOMPARE(player.Mode(), mpPlaying);
        QTRY_COMPARE_WITH_TIMEOUT(notified, 1, 5000);
        QCOMPARE(positionAtNotify, player.Length());
        QVERIFY(player.Mode() != mpPlaying);
        player.Rewind();
        QCOMPARE(player.Position(), 0);
    }

    void stopKeepsThePlaceAndNotifies()
    {
        TMediaPlayer player(nullptr);
        player.SetFileName(fixture("tone.wav"));
        player.Open();
        int notified = 0;
        player.OnNotify = [&](QObject *) { ++notified; };
        player.SetNotify(true);
        player.Play();
        // Stopping only after some progress makes the place kept differ from 0.
        QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 100, 3000);
        player.Stop();
        // There is no wait between Stop and this check, so the notification has to come from
        // within Stop.
        QCOMPARE(notified, 1);
        QCOMPARE(player.Mode(), mpStopped);
        const qint64 at = player.Position();
        QVERIFY(at > 0 && at < player.Length());
        // Time for a player that still ran to move on from the place noted.
        QTest::qWait(100);
        QCOMPARE(player.Position(), at);
    }

    void soundArrives()
    {
        if (!SoundMonitor::Available())
            QSKIP("no sound server with a null sink: run the suite through make test");
        SoundMonitor monitor;
        // The tail of the tone an earlier test stopped may still be playing out.
        QVERIFY(msUntilSilence(monitor, 2000) >= 0);
        TMediaPlayer player(nullptr);
        player.SetFileName(fixture("tone.wav"));
        player.Open();
        QVERIFY(peakOver(monitor, 200) < 100); // silence before
        player.Play();
        QTRY_VERIFY_WITH_TIMEOUT(monitor.Peak() > 3000, 3 * StepBoundMs()); // the tone, 12000 at full scale
        player.Stop();
        // What the sound server had buffered still plays out; then it is silent.
        const qint64 silentAfter = msUntilSilence(monitor, 2000);
        qInfo("silent for 300 ms by %lld ms after Stop", silentAfter);
        QVERIFY(silentAfter >= 0);
    }

    void buttonBar()
    {
        TMediaPlayer player(nullptr);
        player.SetBounds(0, 0, 57, 50);
        player.SetVisibleButtons(MPButton(btPlay) | MPButton(btStop));
        player.SetEnabledButtons(MPButton(btStop));
        // The width of 57 is split in two: 57 / 2 gives 28 for the first button, and the last
        // takes the remaining 29, so no column is left uncovered.
        QCOMPARE(player.ButtonRect(btPlay), QRect(0, 0, 28, 50));
        QCOMPARE(player.ButtonRect(btStop), QRect(28, 0, 29, 50));
        QVERIFY(player.ButtonRect(btPause).isEmpty());

        QList<int> clicked;
        player.OnPostClick = [&clicked](QObject *, TMPBtnType button) { clicked.append(button); };
        player.show();
        // x = 10 lies in Play's 0 to 27 and x = 40 in Stop's 28 to 56. Only the second click may
        // reach the handler.
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(10, 25)); // Play is disabled
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(40, 25));
        QCOMPARE(clicked, QList<int>{btStop});
    }
};

// The class is declared in this .cpp, so its moc output has to be included here after it.
QTEST_MAIN(tst_TMediaPlayer)
#include "tst_tmediaplayer.moc"
