// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "jpegdecoder.h"
#include "largejpeg.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// Checks JPEG decoding through two entry points: DecodeJpeg on bytes in memory and DecodeJpegFile
// on a generated file. Qt Test runs initTestCase before the other slots, so m_logo is filled once
// and the tests and data rows after it only read it, whole or cut to a prefix.
class tst_JpegDecoder : public QObject
{
    Q_OBJECT

    QByteArray m_logo;

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(":/logo.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_logo = file.readAll();
    }

    void logoDecodes()
    {
        const QImage image = DecodeJpeg(m_logo);
        QCOMPARE(image.size(), QSize(1200, 220));
        QCOMPARE(image.pixelColor(5, 5), QColor(255, 255, 255)); // the name stands on white
    }

    void damagedDataGivesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is not a JPEG at all");
        // A data function runs after initTestCase, so m_logo already holds the picture here;
        // left(200) would give all of it if it were shorter.
        QTest::newRow("header only") << m_logo.left(200);
        QTest::newRow("zeros") << QByteArray(4096, '\0');
    }

    void damagedDataGivesNoPicture()
    {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeJpeg(data).isNull());
    }

    void truncatedDataDecodesWhatIsThere()
    {
        // libjpeg fills a cut-off image with grey; that is a picture, not a crash.
        const QImage image = DecodeJpeg(QByteArrayView(m_logo).first(m_logo.size() / 2));
        QCOMPARE(image.size(), QSize(1200, 220));
    }

    void stopEndsTheDecoding_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline, stopped among its rows") << false;
        QTest::newRow("progressive, stopped among its scans") << true;
    }

    // A decoding called off from elsewhere ends without a picture, and says so.
    void stopEndsTheDecoding()
    {
        QFETCH(bool, progressive);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(WriteLargeJpeg(path, 1600, 1200, 8, 85, progressive));
        std::atomic_bool stop = false;
        QString error;
        // The same call with the flag still clear must give a full picture, so the null image
        // after it can only come from the flag.
        QCOMPARE(DecodeJpegFile(path, QSize(400, 300), &error, nullptr, &stop).size(), QSize(400, 300));
        stop = true;
        QVERIFY(DecodeJpegFile(path, QSize(400, 300), &error, nullptr, &stop).isNull());
        QCOMPARE(error, QStringLiteral("čtení obrázku bylo zrušeno"));
    }
};

// No GUI application is needed, as QImage and QColor work without one. The .moc include has to
// follow because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(tst_JpegDecoder)
#include "tst_jpegdecoder.moc"
