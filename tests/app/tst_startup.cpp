// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "dialogrun.h"
#include "testpaths.h"
#include "showscale.h"
#include "startup.h"
#include "stepbound.h"
#include "strangefile.h"
#include "tapplication.h"
#include "tczechqttranslator.h"
#include "tfont.h"
#include "tifohlavni.h"
#include "tquestionpage.h"
#include "tstringlist.h"
#include "unprivileged.h"
#include "ttbitbtn.h"
#include "ttcustomlabel.h"
#include "ttimage.h"
#include "ttlabel.h"
#include "windows1250.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <unistd.h>

// Starts the player as the program does and checks what it says and how it ends. RunPlayer returns
// only when the player has finished, so whatever a test wants to do with a dialog or window is set
// up beforehand: a zero timer, WhileShown or a repeating timer acts inside the player's event
// loop, copies out what it sees and closes what is open. The checks follow after RunPlayer has
// returned. Errors appear in the program's own dialog unless a callback is passed, which then
// receives them. The command line cases call ParseCommandLine alone and open nothing.
class tst_Startup : public QObject
{
    Q_OBJECT

    struct Shown {
        // The fields stand in the order of RunPlayer's error callback, so its three arguments can
        // be put straight into one of these.
        QString caption;
        QString text;
        QString detail;
    };

    static bool mainWindowExists()
    {
        // topLevelWidgets() lists hidden windows as well, so false means that no main window
        // object is left, not merely that none is visible.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TTIFoHlavni *>(widget))
                return true;
        }
        return false;
    }

    // What the player shows of a content file: the topics, then the third cube
    // of the first topic with its answers.
    static QStringList shownTexts(const QString &file)
    {
        QStringList texts;
        // The zero timer fires once RunPlayer's event loop turns, when the main form is already
        // there. Capturing by reference works because RunPlayer returns before these locals go.
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TTIFoHlavni *>(Application()->MainForm());
            // The order of the list is what callers index by: first the topic names, then the
            // question, then its four answers. With the demo's four topics the question is at
            // index 4 and the answers at 5 to 8.
            for (int i = 0; i < form->TopicNames->Count(); ++i)
                texts.append(form->TopicNames->Strings(i));
            form->TopicButtons->Item(0)->Click();
            for (int i = 0; i < form->CubeButtons->Count(); ++i)
                if (form->CubeButtons->Item(i)->Tag() == 3)
                    form->CubeButtons->Item(i)->Click();
            texts.append(form->Question()->ILblOtazkaText->Caption());
            for (int i = 0; i < 4; ++i)
                texts.append(qobject_cast<TTLabel *>(form->Question()->AnswerLabels.at(i))->Caption());
            form->PAZpet_Click(form->IDImLogo);
            // Closing comes last, because it ends the event loop and lets RunPlayer return.
            form->Close();
        });
        // A player that ended with an error gives an empty list, which cannot equal the texts a
        // caller expects.
        if (RunPlayer(QDir::tempPath(), {}, file) != 0)
            return {};
        return texts;
    }

private slots:
    // Without the content file the program's own error dialog says so; however it
    // is closed, the program ends with 0 and no main window.
    void missingFileDialog_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("the close box") << "close";
    }

    void missingFileDialog()
    {
        QFETCH(QString, closedBy);
        QTemporaryDir folder;
        // Holds copies of what the dialog showed. The dialog is not available once RunPlayer has
        // returned, so the checks cannot ask it directly.
        struct Seen {
            QString caption, message;
            QStringList buttons;
            int buttonLeft = -1, buttonWidth = 0, clientWidth = 0;
            QImage picture;
        };
        // Shared with the callback by value, so the record lives as long as either of them needs
        // it.
        auto seen = std::make_shared<Seen>();
        // Has to be set up before RunPlayer, which does not return while the dialog is open.
        WhileShown([seen, closedBy](TTIFoHlasky *dialog) {
            seen->caption = dialog->Caption();
            seen->message = dialog->ILbLZprava->Caption();
            // All four places of the button row are looked at, and only visible buttons are
            // collected, so the comparison with one caption also proves that the other three are
            // hidden.
            for (int i = 0; i < 4; ++i) {
                if (dialog->RowButton(i)->Visible())
                    seen->buttons.append(dialog->RowButton(i)->Caption());
            }
            seen->buttonLeft = dialog->IBBTprvni->Left();
            seen->buttonWidth = dialog->IBBTprvni->Width();
            seen->clientWidth = dialog->ClientWidth();
            seen->picture = dialog->IImgObrazek->Picture();
            // Closing is the last step, after everything has been copied. Esc goes to the widget
            // with the focus, as a key press from the keyboard would, and to the dialog itself if
            // nothing has the focus.
            if (closedBy == QLatin1String("ok"))
                QTest::mouseClick(dialog->IBBTprvni, Qt::LeftButton);
            else if (closedBy == QLatin1String("esc"))
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
            else
                dialog->close();
        });
        // No callback is passed, so the program's own dialog comes up and the function above gets
        // to see it.
        QCOMPARE(RunPlayer(folder.path()), 0);
        QVERIFY(!mainWindowExists());
        QCOMPARE(seen->caption, QStringLiteral("Chyba"));
        QCOMPARE(seen->message, QString::fromUtf8("Nebyl nalezen soubor s nastavením!"));
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("&OK")});
        // One button, 1.4 px right of the client's centre: centred in the outer
        // width (a 3-pixel frame each side) but for the row's 1.6 px, then rounded.
        const double offset = seen->buttonLeft + seen->buttonWidth / 2.0 - seen->clientWidth / 2.0;
        // The offset is made of whole pixels and halves, so within 0.9 to 1.9 only 1.0 and 1.5 can
        // occur.
        QVERIFY2(offset >= 1.4 - 0.5 && offset <= 1.4 + 0.5, qPrintable(QString::number(offset)));
        // Both pictures are converted to one format, so that only their pixels decide and not how
        // each was stored.
        QCOMPARE(seen->picture.convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral(":/pictures/RAZGCHYBA.bmp")).convertToFormat(QImage::Format_RGB32));
        // The list can also hold the beeps of earlier cases, so only the latest one is looked at.
        QCOMPARE(Application()->BeepsPlayed().last(), QStringLiteral("warning"));
    }

    // Asked for full screen, the error before the show's window is drawn at the
    // show's full-screen scale, so it reads from the room as the show will.
    void missingFileInFullScreenTakesTheShowsScale()
    {
        QTemporaryDir folder;
        // The scale belongs to the class and not to one dialog, so it would outlast this test. The
        // guard puts it back to 1.0 even if a check fails, and the other cases measure their
        // dialogs at the designed size.
        const auto reset = qScopeGuard([] { TTIFoHlasky::SetScaleWithoutHost(1.0); });
        const double scale = FullScreenScale(QGuiApplication::primaryScreen()->geometry().size());
        // The test needs a screen large enough to make a clear difference. At a scale near 1 the
        // scaled and the designed sizes would round to almost the same numbers.
        QVERIFY(scale > 1.4);
        const auto scaled = [scale](int designed) { return int(std::lround(designed * scale)); };
        struct Seen {
            int fontHeight = 0, buttonWidth = 0, buttonHeight = 0;
            QSize picture;
            bool centred = false;
        };
        auto seen = std::make_shared<Seen>();
        WhileShown([seen](TTIFoHlasky *dialog) {
            seen->fontHeight = dialog->ILbLZprava->Font().Height();
            seen->buttonWidth = dialog->IBBTprvni->Width();
            seen->buttonHeight = dialog->IBBTprvni->Height();
            seen->picture = dialog->IImgObrazek->Picture().size();
            // The distance is the horizontal plus the vertical offset: 3 pixels left and 4 down
            // count as 7. Up to two caption heights are allowed, as the frame is placed by whole
            // pixels and includes the title bar.
            const QPoint offCentre = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
            seen->centred = offCentre.manhattanLength() <= 2 * TForm::ClassicCaptionHeight;
            dialog->SetModalResult(mrOk);
        });
        // The empty file name means the one beside the program, and the last argument asks for
        // full screen.
        QCOMPARE(RunPlayer(folder.path(), {}, QString(), true), 0);
        QCOMPARE(seen->fontHeight, scaled(TFont().Height()));
        QCOMPARE(seen->buttonWidth, scaled(TTIFoHlavniHlasky::DefaultButtonWidth));
        QCOMPARE(seen->buttonHeight, scaled(TTIFoHlavniHlasky::DefaultButtonHeight));
        // QSize times a number rounds each side to the nearest pixel; at a scale of 1.5 the
        // 32-pixel picture would be 48 by 48.
        QCOMPARE(seen->picture, QSize(32, 32) * scale);
        QVERIFY(seen->centred);
    }

    void utf8ContentPlaysTheSame_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("UTF-8") << QByteArray();
        QTest::newRow("UTF-8 with the byte-order mark") << QByteArray("\xEF\xBB\xBF");
    }

    void utf8ContentPlaysTheSame()
    {
        QFETCH(QByteArray, mark);
        QFile demo(TestPath("DEMO"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QTemporaryDir folder;
        QFile copy(folder.filePath(QStringLiteral("kviz.dat")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // The demo is stored in Windows-1250. It is decoded and written again as UTF-8, behind the
        // mark if the row has one, so both files hold the same text in different bytes.
        copy.write(mark + DecodeWindows1250(demo.readAll()).toUtf8());
        // Closing writes out what is still buffered, which must happen before the player reads the
        // file.
        copy.close();

        const QStringList expected = shownTexts(TestPath("DEMO"));
        // Two lists that are both empty or both garbled would be equal, so the demo's own texts
        // are checked against literals first. value() gives an empty string for a missing index,
        // so a short list fails the comparison instead of ending the program.
        QCOMPARE(expected.value(0), QString::fromUtf8("Zeměpis"));
        QCOMPARE(expected.value(4), QString::fromUtf8("Jak se jmenuje nejvyšší hora Česka?"));
        QCOMPARE(shownTexts(copy.fileName()), expected);
    }

    void settingsPathIsBesideTheProgram()
    {
        // Neither the folder nor the file has to exist: the path is only put together.
        QCOMPARE(SettingsPath(QStringLiteral("/opt/vortena")), QStringLiteral("/opt/vortena/nastaveni.dat"));
    }

    void missingFileShowsOneErrorAndEnds()
    {
        QTemporaryDir folder;
        QList<Shown> shown;
        // With a callback the error is handed over and no dialog opens, so nothing has to be
        // closed for RunPlayer to return.
        const int code = RunPlayer(folder.path(), [&](const QString &caption, const QString &text, const QString &detail) {
            shown.append({caption, text, detail});
        });
        // A missing nastaveni.dat beside the program ends with 0. A file named on the command line
        // that is missing ends with 1, as missingContentFileIsNamed checks.
        QCOMPARE(code, 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(shown[0].text, QString::fromUtf8("Nebyl nalezen soubor s nastavením!"));
        QVERIFY(!mainWindowExists());
    }

    // Whatever lies where the quiz should be is looked at without waiting on
    // it or reading it whole: one error names the file, the reason its detail.
    void notAPlainFileIsNamed_data()
    {
        // The kind is an instruction to PlaceStrangeFile, and the number after "large:" is the
        // size in megabytes. The reason is a part of the detail text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder named like the file") << "folder" << "složka";
        QTest::newRow("a named pipe, which would block the start") << "pipe" << "obyčejný soubor";
        QTest::newRow("a link to /dev/zero, which never ends") << "device" << "obyčejný soubor";
        QTest::newRow("a file of 65 MB") << "large:65" << "příliš velký";
    }

    void notAPlainFileIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = SettingsPath(folder.path());
        QVERIFY(PlaceStrangeFile(kind, path));
        // Started after the strange file is in place, so that only the player's own time is
        // measured and not the writing of 65 MB.
        QElapsedTimer clock;
        clock.start();
        QList<Shown> shown;
        const int code = RunPlayer(folder.path(), [&](const QString &caption, const QString &text, const QString &detail) {
            shown.append({caption, text, detail});
        });
        // Checked before anything else, because opening a pipe or reading an endless device shows
        // itself as time. The bound comes from StepBoundMs and not from a number here.
        QVERIFY2(clock.elapsed() < StepBoundMs(), qPrintable(QString::number(clock.elapsed())));
        // Something does lie at the path but cannot be played, so the code is 1 and not the 0 of a
        // missing file.
        QCOMPARE(code, 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QDir::toNativeSeparators(path)));
        // The reason is the detail text; the message names the file.
        QVERIFY2(shown[0].detail.contains(reason), qPrintable(shown[0].detail));
        QVERIFY(!mainWindowExists());
    }

    // QtTest calls this function once before the first case, wherever it stands in the class.
    void initTestCase()
    {
        // As the program does at start, so that Qt's own words are Czech here too.
        TCzechQtTranslator::Install();
    }

    void qtSpeaksCzech_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withCatalogue"); // false: Qt's Czech catalogue is not installed
        QTest::addColumn<QString>("czech"); // part of what is printed

        // Five command lines, each with and without the catalogue, make ten rows. The second part
        // of the row name keeps the names apart.
        for (bool catalogue : {true, false}) {
            const char *where = catalogue ? "with Qt's catalogue" : "without Qt's catalogue";
            QTest::addRow("help, %s", where) << QStringList{"--help"} << catalogue << "Použití: vortena [volby] [SOUBOR]";
            QTest::addRow("an unknown option, %s", where) << QStringList{"--bogus"} << catalogue << "Neznámá volba";
            QTest::addRow("two unknown options, %s", where) << QStringList{"--a", "--b"} << catalogue << "Neznámé volby";
            // The last two rows are opposite mistakes, an option that lacks its value and a switch
            // that was given one. Both messages have to contain the Czech word for a value.
            QTest::addRow("a missing value, %s", where) << QStringList{"--render"} << catalogue << "hodnota";
            QTest::addRow("an unexpected value, %s", where) << QStringList{"--fullscreen=1"} << catalogue << "hodnota";
        }
    }

    void qtSpeaksCzech()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withCatalogue);
        QFETCH(QString, czech);

        QTemporaryDir empty;
        // An empty folder as the place to search leaves the translator without a catalogue, while
        // an empty string leaves the usual place. HasCatalogue() then confirms the setup, so the
        // rows with a catalogue need Qt's Czech one installed.
        TCzechQtTranslator translator(nullptr, withCatalogue ? QString() : empty.path());
        QCOMPARE(translator.HasCatalogue(), withCatalogue);
        // Qt asks the translator installed last first, so this one comes before the one from
        // initTestCase.
        QCoreApplication::installTranslator(&translator);
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        // Removed before the checks, which may leave the function early. The following cases are
        // then back to the translator of initTestCase.
        QCoreApplication::removeTranslator(&translator);

        QVERIFY2(parsed.Output.contains(czech), qPrintable(parsed.Output));
        // Finding one Czech phrase does not exclude a mixture, so the English headings and
        // messages are looked for as well.
        for (const char *english : {"Usage", "Options", "Arguments", "[options]", "Unknown option", "Missing value",
                                    "Unexpected value", "Displays"})
            QVERIFY2(!parsed.Output.contains(QLatin1String(english)), qPrintable(parsed.Output));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the player runs
        // An empty string is contained in every text, so rows with "" here make no demand on the
        // output.
        QTest::addColumn<QString>("output"); // part of what is printed
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("presenter");

        // An empty ContentFile stands for the file beside the program.
        QTest::newRow("nothing: the file beside the program") << QStringList{} << -1 << "" << "" << false << false;
        QTest::newRow("a content file") << QStringList{"kviz.dat"} << -1 << "" << "kviz.dat" << false << false;
        QTest::newRow("full screen") << QStringList{"--fullscreen", "kviz.dat"} << -1 << "" << "kviz.dat" << true << false;
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Použití: vortena [volby] [SOUBOR]" << "" << false << false;
        QTest::newRow("version") << QStringList{"--version"} << 0 << "vortena 0.1" << "" << false << false;
        QTest::newRow("choose with a file") << QStringList{"--choose", "kviz.dat"} << -1 << "" << "kviz.dat" << false << false;
        // Options that exclude each other end with 2, and the printed text has to name the option
        // at fault.
        QTest::newRow("choose and render: the usage") << QStringList{"--choose", "--render", "x"} << 2 << "--choose" << ""
                                                      << false << false;
        QTest::newRow("an unknown option: the usage") << QStringList{"--bogus"} << 2 << "Použití: vortena" << "" << false << false;
        QTest::newRow("the presenter's screen") << QStringList{"--presenter", "kviz.dat"} << -1 << "" << "kviz.dat" << false
                                               << true;
        // Presenter is expected to be false although the option was given: a refused command line
        // leaves the fields at their starting values.
        QTest::newRow("the presenter's screen and a check: the usage")
            << QStringList{"--presenter", "--check"} << 2 << "--presenter" << "" << false << false;
        QTest::newRow("the presenter's screen and a render: the usage")
            << QStringList{"--presenter", "--render", "x"} << 2 << "--presenter" << "" << false << false;
        // Neither of the two names is kept, so the content file stays empty.
        QTest::newRow("two files: the usage") << QStringList{"a.dat", "b.dat"} << 2 << "jen jeden soubor" << "" << false << false;
    }

    // Phones once needed teams; without them they are the audience's vote.
    void helpSaysWhatThePhonesDoWithAndWithoutTeams()
    {
        // The help is broken into lines and indented. simplified() turns each run of white space
        // into one space, so the sentence is found wherever its lines break.
        const QString help = ParseCommandLine({QStringLiteral("vortena"), QStringLiteral("--help")}).Output.simplified();
        QVERIFY2(help.contains(QStringLiteral("u kvízu s TYMY jako bzučáky týmů, bez týmů k hlasování publika")), qPrintable(help));
        QVERIFY(!help.contains(QStringLiteral("jen kvíz s TYMY")));
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, file);
        QFETCH(bool, fullScreen);
        QFETCH(bool, presenter);
        // The first entry is the program's name, as in argv, so the row's own arguments begin at
        // the second.
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        // ExitCode is empty when the player should run. The -1 takes its place so that each row
        // can state it as a plain number.
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
        QVERIFY2(parsed.Output.contains(output), qPrintable(parsed.Output));
        QCOMPARE(parsed.ContentFile, file);
        QCOMPARE(parsed.FullScreen, fullScreen);
        QCOMPARE(parsed.Presenter, presenter);
    }

    void phonesOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the player runs
        QTest::addColumn<QString>("output"); // part of what is printed
        QTest::addColumn<bool>("phones");
        QTest::addColumn<int>("port");
        QTest::addColumn<QStringList>("addresses");

        QTest::newRow("phones with a file") << QStringList{"--telefony", "kviz.dat"} << -1 << "" << true << 0 << QStringList{};
        QTest::newRow("a port and an address")
            << QStringList{"--telefony", "--port", "9000", "--adresa", "10.42.0.1"} << -1 << "" << true << 9000
            << QStringList{"10.42.0.1"};
        // A port by itself is remembered but does not turn the phones on.
        QTest::newRow("a port alone, for M later") << QStringList{"--port", "9000"} << -1 << "" << false << 9000 << QStringList{};
        // Port 0 is also the value when none was given, as in the first row, so an explicit 0 has
        // to be refused and not taken for that.
        QTest::newRow("port zero") << QStringList{"--port", "0"} << 2 << "--port 0" << false << 0 << QStringList{};
        // 65535 is the highest port. In 16 bits 70000 would wrap round to 4464, a valid port
        // nobody asked for.
        QTest::newRow("a port past 65535") << QStringList{"--port", "70000"} << 2 << "--port 70000" << false << 0 << QStringList{};
        QTest::newRow("a port that is no number") << QStringList{"--port", "osm"} << 2 << "--port osm" << false << 0
                                                   << QStringList{};
        // Some readers take a leading zero as octal, so the same address could mean different
        // things; it is refused.
        QTest::newRow("an address with a leading zero") << QStringList{"--adresa", "192.168.01.1"} << 2 << "--adresa"
                                                         << false << 0 << QStringList{};
        // Only IPv4 addresses in four decimal numbers are accepted. This row and the next two give
        // a name, an IPv6 address and a number above 255.
        QTest::newRow("a name for an address") << QStringList{"--adresa", "kviz.local"} << 2 << "--adresa" << false << 0
                                                << QStringList{};
        QTest::newRow("an IPv6 address") << QStringList{"--adresa", "::1"} << 2 << "--adresa" << false << 0 << QStringList{};
        QTest::newRow("an address past 255") << QStringList{"--adresa", "10.0.0.256"} << 2 << "--adresa" << false << 0
                                              << QStringList{};
        QTest::newRow("phones and a check: the usage") << QStringList{"--telefony", "--check"} << 2 << "--telefony" << false
                                                        << 0 << QStringList{};
        // An address counts as an option for phones, so the message speaks of --telefony although
        // that option was not given.
        QTest::newRow("an address and a render: the usage") << QStringList{"--adresa", "10.0.0.1", "--render", "x"} << 2
                                                             << "--telefony" << false << 0 << QStringList{};
    }

    void phonesOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(bool, phones);
        QFETCH(int, port);
        QFETCH(QStringList, addresses);
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
        QVERIFY2(parsed.Output.contains(output), qPrintable(parsed.Output));
        QCOMPARE(parsed.Phones, phones);
        // QCOMPARE wants both sides to have the same type, hence the conversion of the port to the
        // int of the column.
        QCOMPARE(int(parsed.PhoneOptions.Port), port);
        QCOMPARE(parsed.PhoneOptions.Only, addresses);
    }

    void phoneLimitsOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the player runs
        QTest::addColumn<QString>("output"); // part of what is printed
        QTest::addColumn<int>("phones");
        QTest::addColumn<int>("votes");
        QTest::addColumn<bool>("earlyLock");

        // The expected starting values are read from a fresh TPhoneLimits, so the rows stay right
        // when those defaults change.
        const TPhoneLimits start;
        QTest::newRow("none: as the show starts") << QStringList{"--telefony"} << -1 << "" << start.Phones
                                                  << start.VotesPerAddress << true;
        // All three limits differ from the start at once, which shows that each option reaches its
        // own field.
        QTest::newRow("a smaller hall, a shared tablet, no lockout")
            << QStringList{"--telefony", "--telefonu", "300", "--hlasu-z-adresy", "4", "--bez-zamykani"} << -1 << ""
            << 300 << 4 << false;
        // A refused number does not get into the limits: they are expected to be as at the start.
        // The next two rows ask the same of a number too large and of a word.
        QTest::newRow("no phones at all") << QStringList{"--telefonu", "0"} << 2 << "--telefonu 0" << start.Phones
                                          << start.VotesPerAddress << true;
        QTest::newRow("more phones than a hall") << QStringList{"--telefonu", "1000000"} << 2 << "--telefonu 1000000"
                                                 << start.Phones << start.VotesPerAddress << true;
        QTest::newRow("votes that are no number") << QStringList{"--hlasu-z-adresy", "dva"} << 2 << "--hlasu-z-adresy dva"
                                                  << start.Phones << start.VotesPerAddress << true;
    }

    void phoneLimitsOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(int, phones);
        QFETCH(int, votes);
        QFETCH(bool, earlyLock);
        const TCommandLine parsed = ParseCommandLine(QStringList{QStringLiteral("vortena")} + arguments);
        QCOMPARE(parsed.ExitCode.value_or(-1), exitCode);
        QVERIFY2(parsed.Output.contains(output), qPrintable(parsed.Output));
        QCOMPARE(parsed.PhoneOptions.Limits.Phones, phones);
        QCOMPARE(parsed.PhoneOptions.Limits.VotesPerAddress, votes);
        // Only whether there is a lock is compared, not how long it lasts. Zero nanoseconds means
        // that it is off.
        QCOMPARE(parsed.PhoneOptions.Limits.EarlyPressLockNs > 0, earlyLock);
    }

    void missingContentFileIsNamed()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kviz.dat"));
        QList<Shown> shown;
        const int code = RunPlayer(folder.path(), [&](const QString &c, const QString &t, const QString &d) { shown.append({c, t, d}); }, file);
        // The user asked for this very file, so its absence is an error with code 1, unlike a
        // missing nastaveni.dat.
        QCOMPARE(code, 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(file));
        QVERIFY(!mainWindowExists());
    }

    void chooseAQuiz_data()
    {
        QTest::addColumn<bool>("named"); // a file named on the command line
        QTest::addColumn<bool>("beside"); // nastaveni.dat beside the program
        // An empty answer is a demand too: the case fails if the dialog appears at all.
        QTest::addColumn<QString>("answer"); // to the dialog: "choose", "cancel"; "" when none may appear
        QTest::addColumn<QString>("topic"); // what plays; empty: nothing, the program ends with 0

        QTest::newRow("a named file plays, no dialog") << true << false << "" << "Jmenovaný";
        QTest::newRow("the file beside the program plays, no dialog") << false << true << "" << "U programu";
        QTest::newRow("none: the chosen file plays") << false << false << "choose" << "Vybraný";
        QTest::newRow("none: Cancel ends") << false << false << "cancel" << "";
    }

    void chooseAQuiz()
    {
        QFETCH(bool, named);
        QFETCH(bool, beside);
        QFETCH(QString, answer);
        QFETCH(QString, topic);

        // Installed as a package installs it: bin/vortena beside share/vortena.
        QTemporaryDir installation;
        // The demo is expected at ../share/vortena as seen from the program's folder. That folder
        // only has to exist, since the test looks for it among the dialog's places and opens
        // nothing in it.
        const QString program = installation.filePath(QStringLiteral("bin"));
        const QString demo = installation.filePath(QStringLiteral("share/vortena"));
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(demo));
        QTemporaryDir content;
        // Writes the smallest quiz these cases need, a single topic heading. Each file has a
        // different topic name, so the name on the screen tells which file is being played.
        auto quiz = [](const QString &path, const QString &name) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write((u'[' + name + QStringLiteral("]\r\n")).toUtf8());
        };
        quiz(content.filePath(QStringLiteral("jmenovany.dat")), QStringLiteral("Jmenovaný"));
        quiz(content.filePath(QStringLiteral("vybrany.dat")), QStringLiteral("Vybraný"));
        // Written only for the row that needs it. In the last two rows its absence is what brings
        // up the dialog.
        if (beside)
            quiz(SettingsPath(program), QStringLiteral("U programu"));

        struct Seen {
            QString title;
            QStringList filters;
            QStringList demoPlaces;
            QStringList topics;
            QStringList complaints;
            QList<QObject *> answered;
        } seen;
        // One timer has to repeat, because the dialog and the main window appear one after the
        // other within a single RunPlayer call. It goes on firing in the event loop of the modal
        // dialog.
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // The dialog's own complaint, "Soubor se nepodařilo nalézt", would be a fault here.
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                    // The box is noted and then dismissed. Left open it would keep RunPlayer from
                    // returning, and the text is compared after the run.
                    seen.complaints.append(box->text());
                    QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                    return;
                }
                auto *dialog = qobject_cast<QFileDialog *>(window);
                // An answer is queued, so the dialog can still be visible at the next tick. The
                // list of answered dialogs keeps it from being answered twice and counts how many
                // appeared.
                if (!dialog || !dialog->isVisible() || seen.answered.contains(dialog))
                    continue;
                seen.answered.append(dialog);
                seen.title = dialog->windowTitle();
                seen.filters = dialog->nameFilters();
                // The sidebar also has places of its own, such as the home folder, so only those
                // ending like the demo's folder are collected.
                for (const QUrl &place : dialog->sidebarUrls()) {
                    if (place.toLocalFile().endsWith(QLatin1String("share/vortena")))
                        seen.demoPlaces.append(place.toLocalFile());
                }
                if (answer == QLatin1String("choose")) {
                    // Typed into its file name box, as a user may type a whole path.
                    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    // The object name is that of the line edit in Qt's own file dialog; a native
                    // dialog of the platform has no such child.
                    QVERIFY(name);
                    name->setText(content.filePath(QStringLiteral("vybrany.dat")));
                    // Queued, as its Open button's click arrives, so the watch goes on meanwhile.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else {
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                }
                // One window is dealt with per tick, and the list of windows is built anew for the
                // next.
                return;
            }
            // Reached only when no unanswered dialog is visible. The topics are read before
            // Close(), which ends the run.
            if (auto *form = qobject_cast<TTIFoHlavni *>(Application()->MainForm()); form && form->isVisible()) {
                for (int i = 0; i < form->TopicNames->Count(); ++i)
                    seen.topics.append(form->TopicNames->Strings(i));
                form->Close();
            }
        });
        watch.start();
        QList<Shown> errors;
        // The last two arguments are full screen, here off, and the choosing of a quiz, here on.
        // It is on in all rows, so the first two show that an existing file takes precedence over
        // the dialog.
        const int code = RunPlayer(
            program, [&](const QString &caption, const QString &text, const QString &detail) {
                errors.append({caption, text, detail});
            },
            named ? content.filePath(QStringLiteral("jmenovany.dat")) : QString(), false, true);
        // Stopped before the results are read, so that nothing is added to them during the checks.
        watch.stop();

        // Cancelling is a normal way to end, so that row expects 0 and no error as well.
        QCOMPARE(code, 0);
        QVERIFY(errors.isEmpty());
        QCOMPARE(seen.complaints, QStringList());
        // Exactly one dialog for a row with an answer and none for the others.
        QCOMPARE(seen.answered.size(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty()) {
            QCOMPARE(seen.title, QStringLiteral("Otevřít kvíz"));
            QCOMPARE(seen.filters, (QStringList{QStringLiteral("Kvízy (*.dat)"), QStringLiteral("Všechny soubory (*)")}));
            // The installed demo once, and no other installation's remembered by an
            // earlier dialog (the dialog keeps its places in the user's settings).
            QCOMPARE(seen.demoPlaces, QStringList{demo});
        }
        QCOMPARE(seen.topics, topic.isEmpty() ? QStringList() : QStringList{topic});
        QCOMPARE(mainWindowExists(), false);
    }

    void contentFileElsewhere()
    {
        // The program's folder stays empty, so what is shown can only come from the file in the
        // other folder.
        QTemporaryDir program;
        QTemporaryDir content;
        const QString file = content.filePath(QStringLiteral("kviz.dat"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The bytes FD and ED are ý and í in Windows-1250, and FD cannot occur in UTF-8, so the
        // text is readable only if the older encoding is recognised. A space and a "z" follow the
        // two escapes; neither is a hex digit, so each escape ends where it should.
        out.write("[Jin\xFD kv\xEDz]\r\n"); // Windows-1250
        out.close();
        QStringList topics;
        bool fullScreen = false;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TTIFoHlavni *>(Application()->MainForm());
            for (int i = 0; i < form->TopicNames->Count(); ++i)
                topics.append(form->TopicNames->Strings(i));
            // Read before Close(), while the window is still in its full-screen state.
            fullScreen = form->isFullScreen();
            form->Close();
        });
        QCOMPARE(RunPlayer(program.path(), {}, file, true), 0);
        QCOMPARE(topics, QStringList{QString::fromUtf8("Jiný kvíz")});
        QVERIFY(fullScreen);
    }

    void fileWithoutReadPermission()
    {
        // Root may read a file whatever its permissions, so the case can be run as a user without
        // privileges. A value here is the outcome of that run and stands for this one; without a
        // value the test goes on below. The name passed must be that of this function.
        if (const std::optional<bool> passed = PassedAsNobody("fileWithoutReadPermission")) {
            QVERIFY(*passed);
            return;
        }
        QTemporaryDir folder;
        QFile file(SettingsPath(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[A]\r\n");
        file.close();
        // The owner keeps only the right to write. This comes after the text has been written and
        // the file closed.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        QList<Shown> shown;
        QCOMPARE(RunPlayer(folder.path(), [&](const QString &c, const QString &t, const QString &d) { shown.append({c, t, d}); }), 1);
        QCOMPARE(shown.size(), 1);
        // The reason is in the detail and not in the main text, as for the files that are not
        // plain ones.
        QVERIFY(shown[0].detail.contains(QString::fromUtf8("oprávnění")));
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
