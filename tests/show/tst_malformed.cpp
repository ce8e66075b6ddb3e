// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "largejpeg.h"
#include "testpaths.h"
#include "pictureloader.h"
#include "showwalk.h"
#include "stepbound.h"
#include "svgzbomb.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "tobjectlist.h"
#include "ttbitbtn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

namespace {

const QString Corpus = TestPath("FIXTURES", "/malformed");

// The Qt warnings printed while a file is played, for the test to fail on.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Without a sound device the audio back end says so; that is the machine's, not ours.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !message.contains(QLatin1String("PulseAudio")) && !message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        g_warnings.append(message);
    g_previousHandler(type, context, message);
}

// Writes a generated file of the corpus, too large to keep in the repository.
void generate(const QString &path, const std::function<void(QFile &)> &write)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    write(file);
}

QByteArray repeated(char c, qsizetype count)
{
    return QByteArray(count, c);
}

// A quiz whose pictures were made to harm, beside it in obrazky/: SVGs that
// name themselves, files outside and a named pipe, a pipe and a device as
// pictures, an SVGZ that inflates to 300 MB, a JPEG claiming 65500 × 65500,
// an SVG nested too deep and one within every bound that takes seconds to draw.
void writeHostilePictures(const QDir &dir)
{
    QVERIFY(QFile::copy(TestPath("FIXTURES", "/hostile/pictures.dat"), dir.filePath(QStringLiteral("hostile_pictures.dat"))));
    QVERIFY(dir.mkdir(QStringLiteral("obrazky")));
    const QDir pictures(dir.filePath(QStringLiteral("obrazky")));
    for (const char *name : {"self.svg", "outside.svg", "inner.svg"})
        QVERIFY(QFile::copy(TestPath("PICTURE_FIXTURES", "/hostile/") + QLatin1String(name), pictures.filePath(QLatin1String(name))));
    const QString pipe = pictures.filePath(QStringLiteral("roura"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    generate(pictures.filePath(QStringLiteral("roura.svg")), [&pipe](QFile &f) {
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" "
                "height=\"10\"><image xlink:href=\"" + pipe.toUtf8() + "\" width=\"20\" height=\"10\"/></svg>");
    });
    QVERIFY(WriteSvgzBomb(pictures.filePath(QStringLiteral("bomba.svgz")), 300));
    QVERIFY(WriteJpegClaimingSize(pictures.filePath(QStringLiteral("velky.jpg")), 65500, 65500, true));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pictures.filePath(QStringLiteral("nuly.png"))));
    generate(pictures.filePath(QStringLiteral("hluboke.svg")), [](QFile &f) {
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">" + QByteArray("<g>").repeated(300)
                + QByteArray("</g>").repeated(300) + "</svg>");
    });
    // Every circle covers the whole picture, half transparent: each is blended over all of it.
    generate(pictures.filePath(QStringLiteral("pomale.svg")), [](QFile &f) {
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">");
        for (int i = 0; i < 10000; ++i)
            f.write(QByteArray("<circle cx=\"500\" cy=\"500\" r=\"") + QByteArray::number(700 + i % 7)
                    + "\" fill-opacity=\"0.5\" fill=\"#" + QByteArray::number(0x100000 + i * 37 % 0xeffff, 16) + "\"/>");
        f.write("</svg>");
    });
}

} // namespace

// Every malformed content file is played through in the real main window:
// every topic and cube opened, "?" pressed twice and back, the window resized
// and closed. Nothing may crash, print a Qt warning or keep the window from
// repainting: each step (the start included) must end within StepBoundMs.
class tst_Malformed : public QObject
{
    Q_OBJECT

    QTemporaryDir m_generated;

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(recordWarnings);
        const QDir dir(m_generated.path());
        generate(dir.filePath(QStringLiteral("ten_mb_single_line.dat")),
                 [](QFile &f) { f.write(repeated('a', 10 * 1024 * 1024)); });
        generate(dir.filePath(QStringLiteral("ten_mb_topic_name.dat")), [](QFile &f) {
            f.write("[" + repeated('N', 10 * 1024 * 1024) + "]\r\nCHOVANI_TYP=TEMA\r\n[2:DATA]\r\n1=Text\r\n");
        });
        generate(dir.filePath(QStringLiteral("ten_mb_data_line.dat")), [](QFile &f) {
            f.write("[Dlouh\xE1 ot\xE1zka]\r\nPOLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;OTAZKA_ZDUVODNENI\r\n"
                    "[2:DATA]\r\n1=");
            QByteArray words;
            for (int i = 0; i < 10 * 1024 * 1024 / 6; ++i)
                words += "slovo ";
            f.write(words + ";A;ano;ne;" + words.left(1024 * 1024) + "\r\n");
        });
        generate(dir.filePath(QStringLiteral("sections_100k.dat")), [](QFile &f) {
            for (int i = 0; i < 100000; ++i)
                f.write(QByteArray("[T") + QByteArray::number(i) + "]\r\nA=1\r\n");
        });
        generate(dir.filePath(QStringLiteral("subsections_100k.dat")), [](QFile &f) {
            f.write("[Jedno]\r\nCHOVANI_TYP=TEMA\r\n[2:DATA]\r\n1=Text\r\n");
            for (int i = 0; i < 100000; ++i)
                f.write(QByteArray("[2:S") + QByteArray::number(i) + "]\r\nA=1\r\n");
        });
        writeHostilePictures(dir);
        generate(dir.filePath(QStringLiteral("topics_5000.dat")), [](QFile &f) {
            for (int i = 0; i < 5000; ++i)
                f.write(QByteArray("[T\xE9ma ") + QByteArray::number(i) + "]\r\nCHOVANI_TYP=TEMA\r\n[2:DATA]\r\n1=Text\r\n");
        });
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        // The slow SVG, given up or called off, is still drawn by a decoder that cannot be stopped.
        QVERIFY(TPictureLoader::WaitForWorkers(300000));
    }

    void playThrough_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = QDir(Corpus).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 40);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << QDir(Corpus).filePath(file);
        for (const QString &file : QDir(m_generated.path()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(file)) << QDir(m_generated.path()).filePath(file);
    }

    void playThrough()
    {
        QFETCH(QString, path);
        g_warnings.clear();
        int slowest = 0;
        QString slowestStep;
        QElapsedTimer clock;
        auto step = [&](const QString &name, const std::function<void()> &action) {
            clock.start();
            action();
            QCoreApplication::processEvents();
            const int ms = int(clock.elapsed());
            if (ms > slowest) {
                slowest = ms;
                slowestStep = name;
            }
        };

        QPointer<TTIFoHlavni> form;
        // Errors of the pages (a recording that cannot be played) go nowhere here.
        Application()->OnException = [](const QString &) {};
        step(QStringLiteral("start"), [&] {
            form = Application()->CreateForm<TTIFoHlavni>(path);
            form->Silent = false;
            form->Show();
            form->repaint();
        });
        int pages = 0;
        TShowWalk(form).Run([&](const TShowWalk::TStep &s) {
            ++pages;
            if (s.Cube == 0)
                return true;
            for (int press = 0; press < 2; ++press) {
                if (form->IBtnOdpoved->Visible())
                    step(QStringLiteral("? on cube %1").arg(s.Cube), [&] { TShowWalk::Press(form->IBtnOdpoved); form->repaint(); });
            }
            step(QStringLiteral("back"), [&] { TShowWalk::Press(form->IBtnZpet); form->repaint(); });
            return true;
        });
        step(QStringLiteral("resize"), [&] { form->SetClientSize(1400, 900); form->repaint(); });
        step(QStringLiteral("resize back"), [&] { form->SetClientSize(1016, 741); form->repaint(); });
        step(QStringLiteral("close"), [&] { form->Free(); });
        Application()->OnException = nullptr;
        TTBitBtn::FreeKindGlyphs();

        qInfo("%s: %d pages, slowest step %d ms (%s)", qPrintable(QFileInfo(path).fileName()), pages, slowest,
              qPrintable(slowestStep));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        QVERIFY2(slowest <= StepBoundMs(), qPrintable(QStringLiteral("%1 took %2 ms").arg(slowestStep).arg(slowest)));
    }
};

QTEST_MAIN(tst_Malformed)
#include "tst_malformed.moc"
