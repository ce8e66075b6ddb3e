// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Times one refit of the question page (FitQuestion), as a window resize runs
// it: on the demo quiz's question that takes longest, and on a question of
// 2000 characters with four answers of 500, at the designed size and at
// 1920×1080. Prints the median of many refits.

#include "tapplication.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "tstringlist.h"
#include "ttinistring.h"
#include "ttlabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An odd count, so that after sorting one refit stands exactly in the middle: index 20, with 20 on
// each side.
constexpr int Runs = 41;

// Text of many different words, as a real question has.
QString words(int characters, const QString &seed)
{
    // No word holds a semicolon, so the text stays within one field of the quiz row it is put
    // into.
    static const QStringList pool = QStringLiteral(
        "která řeka protéká hlavním městem a jaké jsou její přítoky na území státu kde leží pramen "
        "podle učebnice zeměpisu pro základní školy uvádí se že délka toku je přibližně kilometrů "
        "plocha povodí zasahuje do sousedních zemí a vodní cesta slouží lodní dopravě i rekreaci").split(u' ');
    QString text;
    for (int i = 0; text.size() < characters; ++i)
        text += pool.at(i % pool.size()) + QString::number(i % 97) + seed.left(1) + u' ';
    // The loop overshoots by up to a word, so the text is cut to length; if the cut falls just
    // after a space, trimming leaves it one character shorter.
    return text.left(characters).trimmed();
}

QByteArray encodeWindows1250(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    // The UTF-8 length is always enough room: a Windows-1250 character takes one byte and a UTF-8
    // one at least that, as "ř" goes from two bytes to one.
    QByteArray out(utf8.size(), '\0');
    iconv_t cd = iconv_open("CP1250", "UTF-8");
    char *in = utf8.data();
    char *o = out.data();
    size_t inLeft = size_t(utf8.size());
    size_t outLeft = size_t(out.size());
    // iconv moves both pointers and counts both sizes down, so outLeft ends as the unused tail
    // that the resize cuts off.
    iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - qsizetype(outLeft));
    return out;
}

// Expects the question page to be shown and filled already, since it only repeats the fit on what
// is there.
double medianRefitMs(TTIFoHlavni *form)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        form->FitQuestion();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QApplication is constructed, which loads the platform plugin; a platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
    // The demo is copied because a topic is appended below, and its own file must stay as it is.
    QFile::copy(QStringLiteral(DEMO_QUIZ), path);
    {
        // The long question goes into a topic of its own, in the file's code page.
        QFile file(path);
        file.open(QIODevice::Append);
        const QString answer = words(500, QStringLiteral("odpověď"));
        // The row's fields follow the order in POLE_DATA: the text, the right answer's letter,
        // then the same 500 characters four times. The two-argument arg() fills both places in one
        // pass.
        const QString topic = QStringLiteral("\r\n[Dlouhá]\r\nPOLE_DATA=OTAZKA_TEXT;ODPOVED_SPRAVNA;ODPOVED_0;ODPOVED_1;"
                                             "ODPOVED_2;ODPOVED_3\r\n[2:DATA]\r\n1=%1;A;%2;%2;%2;%2\r\n")
                                  .arg(words(2000, QStringLiteral("otázka")), answer);
        // The file closes at the end of this block, before the form is created from the same path.
        file.write(encodeWindows1250(topic));
    }

    auto *form = Application()->CreateForm<TTIFoHlavni>(path);
    form->Show();

    struct Case {
        QString topic;
        int cube;
    };
    // The demo's worst case: the question whose first fit takes longest.
    Case worst;
    // Below any measured time, so the first question found always replaces it.
    double worstMs = -1;
    // The last name is left out: the long topic was appended at the file's end and has a case of
    // its own below.
    for (int t = 0; t < form->TopicNames->Count() - 1; ++t) {
        const QString topic = form->TopicNames->Strings(t);
        // A topic without this key counts as a question topic, and the case of its value does not
        // matter.
        if (form->Settings->ReadString(topic, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")).toUpper()
            != QLatin1String("OTAZKY"))
            continue;
        for (int cube = 1; cube <= 30; ++cube) {
            if (form->Settings->ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString()).isEmpty())
                continue;
            form->CurrentTopic = topic;
            form->ShowPage(TShowPage::Question);
            form->FillQuestion(topic, cube);
            // Questions are compared by their median refit; the time spent in FillQuestion does
            // not enter the choice.
            const double ms = medianRefitMs(form);
            if (ms > worstMs) {
                worstMs = ms;
                worst = {topic, cube};
            }
        }
    }

    const Case cases[] = {worst, {QStringLiteral("Dlouhá"), 1}};
    const QSize sizes[] = {{1016, 741}, {1920, 1080}};
    std::printf("FitQuestion: the first fit when a cube opens, then the median of %d refits\n", Runs);
    for (const Case &c : cases) {
        for (const QSize &size : sizes) {
            // The size is set before the page is filled, so the first fit is already made for it.
            form->SetClientSize(size.width(), size.height());
            form->CurrentTopic = c.topic;
            form->ShowPage(TShowPage::Question);
            QElapsedTimer timer;
            // Started after ShowPage, so the first figure covers filling the question but not
            // switching pages.
            timer.start();
            form->FillQuestion(c.topic, c.cube);
            const double firstMs = double(timer.nsecsElapsed()) / 1e6;
            const double ms = medianRefitMs(form);
            std::printf("  %-28s cube %2d at %4dx%-4d: first %7.3f ms, refit %7.3f ms (question at %d pt)\n",
                        qPrintable(c.topic == QStringLiteral("Dlouhá") ? QStringLiteral("2000 + 4 x 500 characters")
                                                                        : QStringLiteral("demo: ") + c.topic),
                        c.cube, size.width(), size.height(), firstMs, ms, form->Question()->ILblOtazkaText->Font().Size());
        }
    }
    // Done while the application object still exists, as widgets must not outlive it.
    form->Free();
    return 0;
}
