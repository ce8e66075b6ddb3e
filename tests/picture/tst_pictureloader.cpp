// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "picturegate.h"
#include "testpaths.h"
#include "pictureloader.h"
#include "stepbound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// Drives TPictureLoader through its life: Start takes a path and a callback that chooses the shown
// size, the end comes either as Ready in the event loop or through Wait, and Take hands over the
// result. A PictureGate holds the callback, which keeps a worker unfinished while a test gives up,
// cancels or destroys the loader. Such tests then open the gate, wait for the workers and process
// events, so that a late result would have had its chance to arrive before the last checks.
QString fixture(const QString &name)
{
    return TestPath("FIXTURES", "/") + name;
}

} // namespace

class tst_PictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QString>("error");
        QTest::newRow("a PNG at the size its fit chose") << "wide.png" << QSize(40, 20) << QSize(80, 40) << QString();
        QTest::newRow("a JPEG at the size its fit chose") << "photo.jpg" << QSize(60, 40) << QSize(120, 80) << QString();
        // A default QSize is -1 × -1 and so not valid; returned by the callback it means no room,
        // which is no error.
        QTest::newRow("no room: the size and no pixels") << "wide.png" << QSize() << QSize(80, 40) << QString();
        QTest::newRow("a missing file") << "chybi.png" << QSize(40, 20) << QSize() << "soubor neexistuje";
        // The natural size is expected to stay unset together with the error, so the thread check
        // at the end of reads() does not apply to this row.
        QTest::newRow("a corrupt JPEG") << "corrupt.jpg" << QSize(40, 20) << QSize() << "neúplný nebo poškozený";
    }

    // The result comes in the event loop, read on a thread other than the caller's.
    void reads()
    {
        QFETCH(QString, file);
        QFETCH(QSize, fitted);
        QFETCH(QSize, natural);
        QFETCH(QString, error);
        TPictureLoader loader;
        QSignalSpy ready(&loader, &TPictureLoader::Ready);
        QThread *const caller = QThread::currentThread();
        // Atomic because the callback writes it on the worker's thread while the test reads it on
        // its own.
        std::atomic<QThread *> fittedOn = nullptr;
        loader.Start(fixture(file), [&fittedOn, fitted](QSize) {
            fittedOn = QThread::currentThread();
            return fitted;
        });
        QVERIFY(loader.Pending());
        QTRY_COMPARE(ready.count(), 1);
        const TLoadedPicture result = loader.Take();
        QVERIFY(!loader.Pending());
        // Every string contains the empty one, so contains() alone would let an unexpected error
        // through in the rows that expect none; comparing the two isEmpty() results closes that
        // gap.
        QVERIFY2(result.Error.contains(error) && result.Error.isEmpty() == error.isEmpty(), qPrintable(result.Error));
        QCOMPARE(result.Natural, natural);
        QCOMPARE(result.Pixels.isNull(), !fitted.isValid() || !error.isEmpty());
        if (!result.Pixels.isNull())
            QCOMPARE(result.Pixels.size(), fitted);
        // The callback is expected to run only once a natural size is known; for a missing file
        // there is nothing to fit.
        if (natural.isValid())
            QVERIFY(fittedOn != nullptr && fittedOn != caller);
    }

    void givesUp_data()
    {
        QTest::addColumn<bool>("waited");
        QTest::newRow("in the event loop") << false;
        QTest::newRow("while waited for") << true;
    }

    // A picture not read within its time is given up with a reason, and the
    // same file is refused at once after; what the worker finds later is dropped.
    void givesUp()
    {
        QFETCH(bool, waited);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pomaly.png"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("wide.png")), path));
        PictureGate gate;
        TPictureLoader loader;
        QSignalSpy ready(&loader, &TPictureLoader::Ready);
        QElapsedTimer clock;
        clock.start();
        loader.Start(path, gate.HeldFit(QSize(40, 20)));
        // The gate is still shut here, so Start has to return without waiting for the worker.
        QVERIFY(clock.elapsed() < StepBoundMs());
        // A wait that runs out returns false and does not end the reading; the time to give up
        // keeps counting from Start.
        QVERIFY(!loader.Wait(100));
        if (waited)
            QVERIFY(loader.Wait(10 * TPictureLoader::GiveUpMs));
        else
            QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 2 * TPictureLoader::GiveUpMs);
        QVERIFY2(clock.elapsed() >= TPictureLoader::GiveUpMs - 50, qPrintable(QString::number(clock.elapsed())));
        const QString reason = QStringLiteral("obrázek se nepodařilo přečíst do 5 s");
        QCOMPARE(loader.Take().Error, reason);

        loader.Start(path, gate.HeldFit(QSize(40, 20)));
        // A wait of zero succeeds only if the refusal is already there, although the first worker
        // is still held by the gate.
        QVERIFY(loader.Wait(0));
        QCOMPARE(loader.Take().Error, reason);

        gate.Open();
        QVERIFY(TPictureLoader::WaitForWorkers(StepBoundMs()));
        QCoreApplication::processEvents();
        // Wait takes the result without a Ready, hence 0 in that row. In the other row the one
        // signal is that of the giving up; neither the refusal fetched by Wait(0) nor the late
        // result may add to it.
        QCOMPARE(ready.count(), waited ? 0 : 1);
        QVERIFY(!loader.Pending());
    }

    // A reading called off, or started over, says nothing of the picture before.
    void calledOff()
    {
        PictureGate gate;
        TPictureLoader loader;
        QSignalSpy ready(&loader, &TPictureLoader::Ready);
        loader.Start(fixture(QStringLiteral("wide.png")), gate.HeldFit(QSize(40, 20)));
        loader.Cancel();
        QVERIFY(!loader.Pending());
        // The other file is fitted to 10 × 30 instead of 40 × 20, so the size of the pixels taken
        // tells which reading they came from.
        loader.Start(fixture(QStringLiteral("tall.png")), gate.HeldFit(QSize(10, 30)));
        gate.Open();
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(loader.Take().Pixels.size(), QSize(10, 30));
        QVERIFY(TPictureLoader::WaitForWorkers(StepBoundMs()));
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 1);
    }

    // A loader that goes while its picture is read is told nothing after.
    void goneBeforeTheResult()
    {
        PictureGate gate;
        {
            // The inner scope destroys the loader while its worker is still held; opening the gate
            // inside it would lose that order.
            TPictureLoader loader;
            loader.Start(fixture(QStringLiteral("wide.png")), gate.HeldFit(QSize(40, 20)));
        }
        gate.Open();
        QVERIFY(TPictureLoader::WaitForWorkers(StepBoundMs()));
        // Nothing is compared here: the test passes if running the queued events touches no
        // destroyed loader.
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_PictureLoader)
#include "tst_pictureloader.moc"
