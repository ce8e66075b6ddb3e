// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "startup.h"

#include "contentcheck.h"
#include "ipv4address.h"
#include "publicaddress.h"
#include "messagedialogs.h"
#include "plainfile.h"
#include "showrender.h"
#include "showscale.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "ttifohlasky.h"
#include "tstringlist.h"
#include "windows1250.h"

#include "core/exceptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// Turns the program's arguments into a TCommandLine and carries out three of the runs it can ask
// for: playing, rendering and checking. Parsing prints nothing and starts nothing; it leaves
// either an exit code with its text, or the options for a run. RunPlayer, RunRender and RunCheck
// share one gate: LocateContentFile settles the path and tests the file, and a non-empty Problem
// ends the run before a window is made, a page drawn or a check begun. They differ in where that
// problem goes (a dialog, a stream, a string) and in the exit code it brings.
const QString ErrorCaption = QStringLiteral("Chyba");
// Beyond these a typing slip, not a hall: each phone is a socket, and a vote
// from one address is one person's as far as the show can tell.
constexpr uint MaxPhoneLimit = 20'000;
// Unsigned like the toUInt() results both limits are compared with, and small enough that the
// later casts to int lose nothing.
constexpr uint MaxVotesPerAddress = 1'000;

// Why the file cannot be read, in the user's language where the cause is known.
QString unreadableReason(const QString &path)
{
    // An empty answer means the file can be read; LocateContentFile relies on that. The size limit
    // is TStringList's own constant, so a change there reaches this check too.
    return PlainFile::Problem(path, TStringList::MaxFileBytes);
}

} // namespace

QString SettingsPath(const QString &programFolder)
{
    // This joins the names and does not look at the disk; whether the file is there is for the
    // callers to find out.
    return QDir(programFolder).filePath(QStringLiteral("nastaveni.dat"));
}

// The checks form one if/else chain in which the first match wins, so their order decides which
// message a doubly wrong command line gets. The options are copied in the last branch; the others
// set just ExitCode and Output. A caller therefore has to look at ExitCode before it uses any
// other field.
TCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kvízy a příběhy pro promítání. Bez souboru otevře nastaveni.dat ve složce programu."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Vypíše tuto nápovědu."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Vypíše verzi programu."));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QStringLiteral("Spustí se přes celou obrazovku."));
    const QCommandLineOption render(QStringLiteral("render"),
                                    QStringLiteral("Bez okna vykreslí každou stránku kvízu jako PNG do SLOŽKY, s index.html."),
                                    QStringLiteral("SLOŽKA"));
    // The smallest size is also the default, so the help quotes DesignedClientSize for both, and
    // the check of --size near the end compares with the same constant.
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Velikost vykreslených stránek, nejméně %1x%2 (výchozí)."
                                                 ).arg(DesignedClientSize.width()).arg(DesignedClientSize.height()),
                                  QStringLiteral("ŠxV"));
    // The help lists options in the order they are added here. An option has to be added before
    // parse(), or isSet() and value() would not know it.
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fullScreen);
    const QCommandLineOption presenter(QStringLiteral("presenter"),
                                       QStringLiteral("Otevře i okno moderátora (odpovědi, ovládání, odpočet); s druhou "
                                                      "obrazovkou promítá přes celou druhou. F12 ho otevře i zavře."));
    parser.addOption(presenter);
    const QCommandLineOption choose(QStringLiteral("choose"),
                                    QStringLiteral("Bez SOUBORU a bez nastaveni.dat ve složce programu nabídne výběr "
                                                   "kvízu (spuštění z nabídky)."));
    parser.addOption(choose);
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Bez okna zkontroluje soubor a vypíše jeho chyby a varování "
                                                  "(SOUBOR:ŘÁDEK: error: …); konec 0 bez chyb, 1 s chybami, 2 "
                                                  "když soubor nejde přečíst."));
    parser.addOption(check);
    parser.addOption(render);
    parser.addOption(size);
    const QCommandLineOption importTable(QStringLiteral("import"),
                                         QStringLiteral("Z tabulky CSV (z tabulkového procesoru) udělá soubor kvízu."),
                                         QStringLiteral("TABULKA.csv"));
    const QCommandLineOption exportQuiz(QStringLiteral("export"),
                                        QStringLiteral("Ze souboru kvízu udělá tabulku CSV pro tabulkový procesor."),
                                        QStringLiteral("KVIZ.dat"));
    const QCommandLineOption output(QStringLiteral("o"),
                                    QStringLiteral("Kam --import nebo --export zapíše (bez ní na standardní výstup), "
                                                   "kam --vysledky zapíše výsledky."),
                                    QStringLiteral("SOUBOR"));
    const QCommandLineOption results(QStringLiteral("vysledky"),
                                     QStringLiteral("Z uložené nebo uschované hry udělá výsledky do souboru -o: "
                                                    "PDF k tisku (.pdf) nebo tabulku CSV (.csv)."),
                                     QStringLiteral("HRA.json"));
    parser.addOption(importTable);
    parser.addOption(exportQuiz);
    parser.addOption(results);
    parser.addOption(output);
    const QCommandLineOption phones(QStringLiteral("telefony"),
                                    QStringLiteral("Zapne telefony a ukáže, jak se připojit: u kvízu s TYMY jako bzučáky "
                                                   "týmů, bez týmů k hlasování publika."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port pro telefony (výchozí %1, je-li obsazený, další volný).")
                                      .arg(TPhoneService::DefaultPort),
                                  QStringLiteral("PORT"));
    const QCommandLineOption address(QStringLiteral("adresa"),
                                     QStringLiteral("Jediná adresa IPv4, na které telefony hrají (jinak každá adresa počítače)."),
                                     QStringLiteral("ADRESA"));
    // The default is read from a freshly made TPhoneLimits, so the help keeps in step with the
    // value that holds when the option is not given.
    const QCommandLineOption phoneLimit(QStringLiteral("telefonu"),
                                        QStringLiteral("Kolik telefonů se smí připojit najednou (výchozí %1).")
                                            .arg(TPhoneLimits().Phones),
                                        QStringLiteral("POČET"));
    const QCommandLineOption votesPerAddress(
        QStringLiteral("hlasu-z-adresy"),
        QStringLiteral("Kolik hlasů publika smí v jedné otázce přijít z jedné adresy (výchozí %1; víc pro telefon "
                       "nebo tablet, který si publikum podává).")
            .arg(TPhoneLimits().VotesPerAddress),
        QStringLiteral("POČET"));
    const QCommandLineOption noEarlyLock(QStringLiteral("bez-zamykani"),
                                         QStringLiteral("Telefon, který stiskne „Vím!“ dřív, než se otázka spustí, "
                                                        "se na čtvrt vteřiny nezamkne."));
    parser.addOption(phones);
    parser.addOption(port);
    parser.addOption(address);
    const QCommandLineOption publicAddress(
        QStringLiteral("verejna-adresa"),
        QStringLiteral("Veřejná adresa, na které pořad podává vlastní webový server (reverzní proxy na tomto počítači "
                       "nebo tunel), např. https://kviz.example.org: ukáže ji kód QR a telefony přes ni hrají i z domova."),
        QStringLiteral("URL"));
    parser.addOption(publicAddress);
    parser.addOption(phoneLimit);
    parser.addOption(votesPerAddress);
    parser.addOption(noEarlyLock);
    // This serves the help text alone: Qt does not limit how many positional arguments come, which
    // is why their count is checked below.
    parser.addPositionalArgument(QStringLiteral("SOUBOR"), QStringLiteral("Soubor s obsahem kvízu."),
                                 QStringLiteral("[SOUBOR]"));

    TCommandLine result;
    // The usage names the program as it is known, however it was started. It is
    // made only when printed: Qt's help text needs the application object.
    const auto usage = [&parser] {
        // Qt puts the program's name as it was started between "Usage: " and " [options]"; this
        // cuts that stretch out. With "Usage: ./vortena [options]" at the start, prefix is 0, name
        // is 7 and nameEnd is 16, so the nine characters of "./vortena" are replaced.
        QString text = parser.helpText();
        // The context and source text are those of Qt's own help, so the search also fits when
        // Qt's translation is loaded. An empty argument leaves just the words before the name.
        const QString usagePrefix = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QString());
        const QString options = u' ' + QCoreApplication::translate("QCommandLineParser", "[options]");
        const qsizetype prefix = text.indexOf(usagePrefix);
        const qsizetype name = prefix + usagePrefix.size();
        const qsizetype nameEnd = text.indexOf(options, name);
        // Either search gives -1 when it finds nothing; the help then stays as Qt made it.
        if (prefix >= 0 && nameEnd > name)
            text.replace(name, nameEnd - name, QStringLiteral("vortena"));
        return text;
    };
    // Unlike process(), parse() neither prints nor ends the program. It fails on an unknown option
    // or a missing value, and this comes first, so --help beside a misspelt option still ends with
    // 2.
    if (!parser.parse(arguments)) {
        result.ExitCode = 2;
        // Both places are filled by one arg() call, so a percent sign in what the user typed is
        // not taken for a place to fill.
        result.Output = QStringLiteral("vortena: %1\n\n%2").arg(parser.errorText(), usage());
        return result;
    }
    if (parser.isSet(help)) {
        // Help and version come before the checks of combinations, so they answer even beside
        // options that do not go together.
        result.ExitCode = 0;
        result.Output = usage();
    } else if (parser.isSet(version)) {
        result.ExitCode = 0;
        result.Output = QStringLiteral("vortena %1\n").arg(QStringLiteral(VORTENA_VERSION));
    } else if (parser.positionalArguments().size() > 1) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: jen jeden soubor s obsahem\n\n%1").arg(usage());
    } else if (parser.isSet(choose) && (parser.isSet(render) || parser.isSet(check))) {
        // A file named beside --choose is not refused: RunPlayer asks for a quiz only when none
        // was named.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --choose nejde spojit s --render ani --check\n\n%1").arg(usage());
    } else if (parser.isSet(check) && (parser.isSet(render) || parser.isSet(fullScreen))) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --check nejde spojit s --render ani --fullscreen\n\n%1").arg(usage());
    } else if (parser.isSet(presenter)
               && (parser.isSet(check) || parser.isSet(render) || parser.isSet(importTable) || parser.isSet(exportQuiz))) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --presenter platí jen pro promítání\n\n%1").arg(usage());
    } else if ((parser.isSet(importTable) || parser.isSet(exportQuiz))
               && (parser.isSet(importTable) == parser.isSet(exportQuiz) || parser.isSet(render) || parser.isSet(check)
                   || parser.isSet(fullScreen) || parser.isSet(choose) || !parser.positionalArguments().isEmpty())) {
        // At least one of the two is set here, so their being equal means both are: --import with
        // --export gives true == true and is refused, while --import alone gives true == false and
        // goes on to the other tests.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --import a --export jdou jen samy, s -o\n\n%1").arg(usage());
    } else if (parser.isSet(results)
               && (parser.isSet(importTable) || parser.isSet(exportQuiz) || parser.isSet(render) || parser.isSet(check)
                   || parser.isSet(fullScreen) || parser.isSet(choose) || parser.isSet(presenter)
                   || !parser.positionalArguments().isEmpty() || !parser.isSet(output))) {
        // Here -o is required, whereas --import and --export may go without it and use standard
        // output.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --vysledky jde jen samo, s -o\n\n%1").arg(usage());
    } else if (parser.isSet(output) && !parser.isSet(importTable) && !parser.isSet(exportQuiz) && !parser.isSet(results)) {
        // The branches above have already dealt with bad mixtures of the three, so this one
        // catches an -o that none of them would use.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: -o platí jen s --import, --export nebo --vysledky\n\n%1").arg(usage());
    } else if ((parser.isSet(phones) || parser.isSet(port) || parser.isSet(address) || parser.isSet(publicAddress))
               && (parser.isSet(check) || parser.isSet(render) || parser.isSet(importTable) || parser.isSet(exportQuiz))) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --telefony, --port, --adresa a --verejna-adresa platí jen pro promítání\n\n%1").arg(usage());
    } else if (parser.isSet(port) && !(parser.value(port).toUInt() >= 1 && parser.value(port).toUInt() <= 65535)) {
        // toUInt() gives 0 for text that is not a number, for a negative one and for one too
        // large, so the lower bound refuses them all: "abc" becomes 0 and fails, as "0" does, and
        // "70000" fails on the upper bound.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --port %1: čekám číslo od 1 do 65535\n\n%2").arg(parser.value(port), usage());
    } else if (parser.isSet(publicAddress) && !ParsePublicAddress(parser.value(publicAddress))) {
        // The address is parsed here just to see whether it can be; the last branch parses the
        // same text again and keeps the result.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --verejna-adresa %1: čekám adresu jako https://kviz.example.org\n\n%2")
                            .arg(parser.value(publicAddress), usage());
    } else if (parser.isSet(address) && !IsIpv4Address(parser.value(address))) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --adresa %1: čekám adresu IPv4, např. 192.168.1.10\n\n%2")
                            .arg(parser.value(address), usage());
    } else if (parser.isSet(phoneLimit) && !(parser.value(phoneLimit).toUInt() >= 1 && parser.value(phoneLimit).toUInt() <= MaxPhoneLimit)) {
        // Zero is refused along with what is not a number, so the option cannot stand for "no
        // phones" or "no limit".
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --telefonu %1: čekám číslo od 1 do %2\n\n%3")
                            .arg(parser.value(phoneLimit)).arg(MaxPhoneLimit).arg(usage());
    } else if (parser.isSet(votesPerAddress)
               && !(parser.value(votesPerAddress).toUInt() >= 1 && parser.value(votesPerAddress).toUInt() <= MaxVotesPerAddress)) {
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --hlasu-z-adresy %1: čekám číslo od 1 do %2\n\n%3")
                            .arg(parser.value(votesPerAddress)).arg(MaxVotesPerAddress).arg(usage());
    } else if (parser.isSet(size) && !parser.isSet(render)) {
        // A size would have no effect on a window, so it is refused rather than quietly ignored.
        result.ExitCode = 2;
        result.Output = QStringLiteral("vortena: --size platí jen s --render\n\n%1").arg(usage());
    } else {
        // value(0) gives an empty string when no file was named, which LocateContentFile takes as
        // the wish for the default file.
        result.ContentFile = parser.positionalArguments().value(0);
        result.FullScreen = parser.isSet(fullScreen);
        result.Presenter = parser.isSet(presenter);
        result.Phones = parser.isSet(phones);
        // Phone options are stored whether or not --telefony is given, and one that was not typed
        // leaves the default in place. The range checks above make the casts here lossless; a port
        // is at most 65535, which just fits quint16.
        if (parser.isSet(port))
            result.PhoneOptions.Port = quint16(parser.value(port).toUInt());
        if (parser.isSet(address))
            result.PhoneOptions.Only = {parser.value(address)};
        if (parser.isSet(publicAddress))
            result.PhoneOptions.Public = ParsePublicAddress(parser.value(publicAddress));
        if (parser.isSet(phoneLimit))
            result.PhoneOptions.Limits.Phones = int(parser.value(phoneLimit).toUInt());
        if (parser.isSet(votesPerAddress))
            result.PhoneOptions.Limits.VotesPerAddress = int(parser.value(votesPerAddress).toUInt());
        // Zero takes the place of the default lock time, which turns the lock off.
        if (parser.isSet(noEarlyLock))
            result.PhoneOptions.Limits.EarlyPressLockNs = 0;
        result.Choose = parser.isSet(choose);
        result.Check = parser.isSet(check);
        // value() is empty for an option that was not given, so an empty string in these fields
        // means that its mode was not asked for.
        result.RenderFolder = parser.value(render);
        result.ImportTable = parser.value(importTable);
        result.ExportQuiz = parser.value(exportQuiz);
        result.ResultsGame = parser.value(results);
        result.OutputFile = parser.value(output);
        result.RenderSize = DesignedClientSize;
        if (parser.isSet(size)) {
            // At most five digits a side keep toInt() within range. "1920x1080" gives 1920 and
            // 1080, while "1920 x 1080" does not match because of its spaces.
            static const QRegularExpression shape(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
            const QRegularExpressionMatch match = shape.match(parser.value(size));
            // A default QSize is invalid (-1 by -1), so text of the wrong shape ends in the same
            // error as a size out of range.
            const QSize wanted = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
            if (!wanted.isValid() || wanted.width() < DesignedClientSize.width()
                || wanted.height() < DesignedClientSize.height() || wanted.width() > LargestRenderSize.width()
                || wanted.height() > LargestRenderSize.height()) {
                // By now the other fields are filled in; ExitCode is what tells the caller not to
                // act on them. Both bounds are inclusive: 7680x4320 passes the upper one,
                // 7681x4320 does not.
                result.ExitCode = 2;
                result.Output = QStringLiteral("vortena: --size %1: čekám ŠxV od %2x%3 do %4x%5\n\n%6")
                                    .arg(parser.value(size), QString::number(DesignedClientSize.width()),
                                         QString::number(DesignedClientSize.height()),
                                         QString::number(LargestRenderSize.width()),
                                         QString::number(LargestRenderSize.height()), usage());
            } else {
                result.RenderSize = wanted;
            }
        }
    }
    return result;
}

// Path is filled in whatever the outcome, so success is to be told by an empty Problem, not by
// ExitCode: a missing default file has a Problem and still gives 0.
TContentFile LocateContentFile(const QString &programFolder, const QString &contentFile)
{
    TContentFile result;
    // A relative name is resolved against the current folder at the time of the call, not against
    // the program's folder.
    result.Path = contentFile.isEmpty() ? SettingsPath(programFolder) : QFileInfo(contentFile).absoluteFilePath();
    const QString shownPath = QDir::toNativeSeparators(result.Path);
    // This is asked before the file is looked at, so a system that cannot decode the text says so
    // even when the file is missing too.
    if (const QString problem = Windows1250Problem(); !problem.isEmpty()) {
        result.Problem = result.Message = problem;
        result.ExitCode = 1;
    } else if (!QFileInfo::exists(result.Path)) {
        // Problem and Message are the same here, and Reason stays empty, as there is no further
        // detail to tell.
        result.Problem = result.Message = contentFile.isEmpty()
            ? QStringLiteral("Nebyl nalezen soubor s nastavením!")
            : QStringLiteral("Nebyl nalezen soubor s nastavením %1!").arg(shownPath);
        result.ExitCode = contentFile.isEmpty() ? 0 : 1;
    } else if (const QString reason = unreadableReason(result.Path); !reason.isEmpty()) {
        // The terminal gets the reason within its one line; the dialog gets it apart, as detail
        // text.
        result.Problem = QStringLiteral("Soubor s nastavením %1 nelze přečíst: %2").arg(shownPath, reason);
        result.Message = QStringLiteral("Soubor s nastavením %1 nelze přečíst.").arg(shownPath);
        result.Reason = reason;
        result.ExitCode = 1;
    }
    return result;
}

QString InstalledDemoFolder(const QString &programFolder)
{
    // cleanPath resolves the ".." in the text alone: /opt/quiz/bin gives /opt/quiz/share/vortena.
    // The folder need not exist, so ChooseContentFile tests it before offering it.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/vortena")));
}

QString ChooseContentFile(const QString &programFolder)
{
    // A documents folder that does not exist would stand in the dialog as a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(nullptr, QStringLiteral("Otevřít kvíz"), QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog.setObjectName(QStringLiteral("IFoVyberKvizu"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({QStringLiteral("Kvízy (*.dat)"), QStringLiteral("Všechny soubory (*)")});
    // The places are set whole: the dialog remembers them in the user's settings,
    // and appended they would pile up, with folders of installations long gone.
    QList<QUrl> places{QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath())};
    // When the documents folder is the home folder itself, it is left out, as home is in the list
    // already.
    if (QFileInfo(documents).isDir() && QDir(documents) != QDir::home())
        places.append(QUrl::fromLocalFile(documents));
    const QString demo = InstalledDemoFolder(programFolder);
    if (QFileInfo(demo).isDir())
        places.append(QUrl::fromLocalFile(demo));
    dialog.setSidebarUrls(places);
    // Cancelling gives an empty string, which RunPlayer takes as a wish to end, not as an error.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int RunPlayer(const QString &programFolder, const TErrorDisplay &showError, const QString &contentFile,
              bool fullScreen, bool choose, const std::function<void(TTIFoHlavni *)> &attach)
{
    // This comes before anything that can fail, so the dialogs are in place for the first error.
    InstallMessageDialogs();
    // The fallback drops the caption, as ShowErrorMessage is given just the text and its detail.
    const TErrorDisplay display = showError ? showError
                                            : [](const QString &, const QString &text, const QString &detail) {
                                                  ShowErrorMessage(text, detail);
                                              };
    // An error before the show's window is up reads at the size the show will have.
    if (fullScreen && QGuiApplication::primaryScreen())
        TTIFoHlasky::SetScaleWithoutHost(FullScreenScale(QGuiApplication::primaryScreen()->geometry().size()));
    // A copy, because the user's choice may replace the name. A file chosen in the dialog then
    // goes through LocateContentFile like one from the command line, so an unreadable choice is
    // named in the error and gives 1.
    QString named = contentFile;
    if (choose && named.isEmpty() && !QFileInfo::exists(SettingsPath(programFolder))) {
        named = ChooseContentFile(programFolder);
        if (named.isEmpty())
            return 0;
    }
    const TContentFile content = LocateContentFile(programFolder, named);
    if (!content.Problem.isEmpty()) {
        display(ErrorCaption, content.Message, content.Reason);
        return content.ExitCode;
    }
    // The window gets the path that was tested, not the name as typed. Full screen is set before
    // attach runs, so attach sees the window in the mode asked for.
    TTIFoHlavni *form = Application()->CreateForm<TTIFoHlavni>(content.Path);
    if (fullScreen)
        form->SetFullScreen(true);
    if (attach)
        attach(form);
    const int result = Application()->Run();
    // The glyphs are freed after the event loop has ended, not while it can still deliver paint
    // events; the loop's exit code is kept in result meanwhile.
    TTBitBtn::FreeKindGlyphs();
    return result;
}

int RunRender(const QString &programFolder, const TCommandLine &commandLine, std::FILE *errors)
{
    QTextStream err(errors);
    const TContentFile content = LocateContentFile(programFolder, commandLine.ContentFile);
    if (!content.Problem.isEmpty()) {
        err << "vortena: " << content.Problem << Qt::endl;
        // Any problem gives 1 here, not content.ExitCode, which is 0 for a missing default file: a
        // render that wrote no pictures must not look like success to a script.
        return 1;
    }
    // On a terminal the progress is one line rewritten in place; in a log, a line a topic.
    const bool terminal = isatty(fileno(errors));
    const TRenderResult result = RenderShow(
        content.Path, commandLine.RenderFolder, commandLine.RenderSize,
        [&err, terminal](int topic, int topics, const QString &name) {
            // On a terminal, "\r" goes back to the start of the line and "\033[K" erases to its
            // end, so a short name leaves no rest of a longer one. Topic 3 of 12 reads "téma 3/12:
            // " and its name.
            err << (terminal ? "\r\033[K" : "") << QStringLiteral("téma %1/%2: ").arg(topic).arg(topics) << name
                << (terminal ? "" : "\n");
            // The terminal's line has no line end and QTextStream buffers, so without this the
            // progress would show late.
            err.flush();
        });
    // Clears the last progress line, so that the error or the summary does not start in the middle
    // of it.
    if (terminal)
        err << "\r\033[K";
    if (!result.Error.isEmpty()) {
        err << "vortena: " << result.Error << Qt::endl;
        return 1;
    }
    err << QStringLiteral("vortena: %1 stránek v %2").arg(QString::number(result.Pictures),
                                                          QDir::toNativeSeparators(QDir(commandLine.RenderFolder).filePath(QStringLiteral("index.html"))))
        << Qt::endl;
    return 0;
}

// One of the two strings is written: errors when the result is 2, output otherwise. The other is
// left as the caller passed it.
int RunCheck(const QString &programFolder, const QString &contentFile, QString &output, QString &errors)
{
    const TContentFile content = LocateContentFile(programFolder, contentFile);
    if (!content.Problem.isEmpty()) {
        errors = QStringLiteral("vortena: %1\n").arg(content.Problem);
        return 2;
    }
    TCheckReport report;
    try {
        // An exception in the check means that there is no verdict, so it shares code 2 with an
        // unreadable file instead of 1, which stands for errors found in the content.
        report = CheckContent(content.Path);
    } catch (const Exception &error) {
        errors = QStringLiteral("vortena: kontrolu souboru %1 nelze dokončit: %2\n")
                     .arg(QDir::toNativeSeparators(content.Path), error.Message());
        return 2;
    }
    // The report names the file as the user typed it, so its lines match the command; the default
    // file, which nobody typed, is shown by its full path.
    output = FormatCheckReport(report, contentFile.isEmpty() ? QDir::toNativeSeparators(content.Path) : contentFile);
    return report.Errors() > 0 ? 1 : 0;
}
