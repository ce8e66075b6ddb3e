// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// A game of the teams demo played through the show, kept as it ends, and
// its report as a spreadsheet's rows and as a PDF read back by poppler.
#include "gamearchive.h"
#include "gamereport.h"
#include "reportcsv.h"
#include "reportpdf.h"
#include "tapplication.h"
#include "tbuzzerinputs.h"
#include "testpaths.h"
#include "tifohlavni.h"
#include "tshowfigures.h"
#include "tshowfinal.h"
#include "ttlabel.h"
#include "ttstandings.h"
#include "ttbitbtn.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The teams demo's topics, from 1.
constexpr int Capitals = 1;
constexpr int Nature = 2;
constexpr int Final = 4;

struct DemoWindow {
    QTemporaryDir folder;
    QPointer<TTIFoHlavni> form;

    DemoWindow()
    {
        const QString path = folder.filePath(QStringLiteral("nastaveni.dat"));
        QFile::copy(TestPath("EXAMPLES", "/teams/nastaveni.dat"), path);
        form = Application()->CreateForm<TTIFoHlavni>(path);
        form->Show();
        // The show's first turns (the offer of a saved game, the controllers)
        // are over before the script plays: a game it already wrote is not offered back.
        QTRY_VERIFY(form->BuzzerInputs()->ControllersReady());
    }
    ~DemoWindow()
    {
        const QString game = form ? form->GameFilePath() : QString();
        if (form)
            form->Free();
        if (!game.isEmpty())
            QFile::remove(game);
    }
    // The cube's page, and its play recorded once the click is done with.
    void open(int topic, int cube)
    {
        form->OpenTopic(topic - 1);
        form->OpenCubeOfTopic(cube);
        const TCubeKey key{form->Model()->TopicName(), cube};
        QTRY_VERIFY(form->Game->PlayOf(key));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.data(), key, modifiers);
    }
};

// poppler's text of the PDF, one space for every run of blanks.
QString pdfText(const QByteArray &pdf, QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("vysledky.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    file.close();
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!poppler.waitForFinished(30'000) || poppler.exitCode() != 0)
        return QString();
    return QString::fromUtf8(poppler.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

int pdfPages(const QByteArray &pdf, QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("stranky.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return -1;
    file.close();
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), path,
                                               folder.filePath(QStringLiteral("strana"))});
    if (!poppler.waitForFinished(60'000) || poppler.exitCode() != 0)
        return -1;
    return int(QDir(folder.path()).entryList({QStringLiteral("strana*.png")}).size());
}

} // namespace

class tst_GameReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        // The kept games of this test alone, never another test's or the user's.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }

    void aScriptedGameIsKeptAndReportedCellByCell()
    {
        const QDateTime started = QDateTime::currentDateTime();
        DemoWindow w;
        // Červení right at 100; Modří wrong, then Zelení right at 200.
        w.open(Capitals, 1);
        w.key(Qt::Key_1);
        w.open(Capitals, 2);
        w.key(Qt::Key_2, Qt::ShiftModifier);
        w.key(Qt::Key_3);
        // Modří right in nature's first, taken back.
        w.open(Nature, 1);
        w.key(Qt::Key_2);
        w.key(Qt::Key_Z, Qt::ControlModifier);
        // Every team answers the third capital (Varšava, C).
        w.key(Qt::Key_H);
        w.open(Capitals, 3);
        QVERIFY(w.form->AnswerFor(0, 2));
        QVERIFY(w.form->AnswerFor(1, 0));
        QVERIFY(w.form->AnswerFor(2, 2));
        w.form->PressAnswer();
        w.key(Qt::Key_H);
        // The final: Červení 400 wager 100, Modří at -200 only 0, Zelení 500 wager 200; Dunaj (D).
        w.form->OpenTopic(Final - 1);
        QCOMPARE(w.form->WagerFor(0, QStringLiteral("100")), QString());
        QCOMPARE(w.form->WagerFor(1, QStringLiteral("0")), QString());
        QCOMPARE(w.form->WagerFor(2, QStringLiteral("200")), QString());
        QTRY_COMPARE(w.form->CurrentPage(), TShowPage::Question);
        QTRY_VERIFY(w.form->Game->PlayOf({QStringLiteral("Finále"), 1}));
        QVERIFY(w.form->AnswerFor(0, 3));
        QVERIFY(w.form->AnswerFor(1, 0));
        QVERIFY(w.form->AnswerFor(2, 1));
        QVERIFY(GameArchive::Kept().isEmpty());
        // The reveal, the final's page, a team a press, then the standings.
        for (int i = 0; i < 6 && w.form->CurrentPage() != TShowPage::Standings; ++i)
            w.form->PressAnswer();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Standings);
        QCOMPARE((QList<qint64>{w.form->Game->Score(0), w.form->Game->Score(1), w.form->Game->Score(2)}),
                 (QList<qint64>{500, -200, 300}));

        const QStringList kept = GameArchive::Kept();
        QCOMPARE(kept.size(), 1);
        // Every quiz beside its program is nastaveni.dat: the game is named by the quiz's folder.
        const QString quizFolder = QFileInfo(w.folder.path()).fileName();
        QVERIFY2(kept.constFirst().contains(QStringLiteral("/vortena/hry/%1-").arg(quizFolder)), qPrintable(kept.constFirst()));
        const TResult<TGameReport> report = ReadGameReport(kept.constFirst());
        QVERIFY2(report.Ok(), qPrintable(report.Reason()));
        QCOMPARE(report->Problems, QStringList());
        QCOMPARE(report->Undos, 1);

        QList<QStringList> rows = ReportRows(*report);
        QCOMPARE(rows.size(), 1 + 5 * 3);
        // Each cube opened while the script played, to the second the table writes.
        const QDateTime ended = QDateTime::currentDateTime();
        for (int i = 1; i < rows.size(); ++i) {
            const QDateTime opened = QDateTime::fromString(rows.at(i).at(4), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QVERIFY2(opened.isValid() && opened >= started.addSecs(-1) && opened <= ended, qPrintable(rows.at(i).at(4)));
            rows[i][4] = QStringLiteral("*");
        }
        const QString capitals = QStringLiteral("Hlavní města");
        const QString slovakia = QStringLiteral("Které město je hlavním městem Slovenska?");
        const QString austria = QStringLiteral("Které město je hlavním městem Rakouska?");
        const QString hedgehog = QStringLiteral("Které zvíře spí celou zimu?");
        const QString poland = QStringLiteral("Které město je hlavním městem Polska?");
        const QString river = QStringLiteral("Která řeka protéká nejvíce hlavními městy?");
        const QList<QStringList> expected{
            {"TEMA", "KOSTKA", "OTAZKA", "SPRAVNA_ODPOVED", "OTEVRENO", "TYM", "HRAC", "ODPOVED", "PORADI_BZUCENI",
             "PRVNI_BZUCNUTI_S", "VYSLEDEK", "BODY"},
            {capitals, "1", slovakia, "B: Bratislava", "*", "Červení", "", "", "", "", "správně", "100"},
            {capitals, "1", slovakia, "B: Bratislava", "*", "Modří", "", "", "", "", "", "0"},
            {capitals, "1", slovakia, "B: Bratislava", "*", "Zelení", "", "", "", "", "", "0"},
            {capitals, "2", austria, "A: Vídeň", "*", "Červení", "", "", "", "", "", "0"},
            {capitals, "2", austria, "A: Vídeň", "*", "Modří", "", "", "", "", "špatně", "-200"},
            {capitals, "2", austria, "A: Vídeň", "*", "Zelení", "", "", "", "", "správně", "200"},
            {"Příroda", "1", hedgehog, "2: ježek", "*", "Červení", "", "", "", "", "", "0"},
            {"Příroda", "1", hedgehog, "2: ježek", "*", "Modří", "", "", "", "", "", "0"},
            {"Příroda", "1", hedgehog, "2: ježek", "*", "Zelení", "", "", "", "", "", "0"},
            {capitals, "3", poland, "C: Varšava", "*", "Červení", "", "C", "", "", "správně", "300"},
            {capitals, "3", poland, "C: Varšava", "*", "Modří", "", "A", "", "", "špatně", "0"},
            {capitals, "3", poland, "C: Varšava", "*", "Zelení", "", "C", "", "", "správně", "300"},
            {"Finále", "1", river, "D: Dunaj", "*", "Červení", "", "D", "", "", "správně", "100"},
            {"Finále", "1", river, "D: Dunaj", "*", "Modří", "", "A", "", "", "špatně", "0"},
            {"Finále", "1", river, "D: Dunaj", "*", "Zelení", "", "B", "", "", "špatně", "-200"},
        };
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(rows.at(i), expected.at(i));
        QVERIFY(ReportToCsv(*report).startsWith("\xEF\xBB\xBFTEMA;KOSTKA;"));

        QTemporaryDir pdfFolder;
        const QByteArray pdf = ReportToPdf(*report);
        const QString text = pdfText(pdf, pdfFolder);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString &line : {QStringLiteral("1. Červení 500"), QStringLiteral("2. Zelení 300"),
                                    QStringLiteral("3. Modří -200"),
                                    // Place, team, points, right, wrong, buzzes won, fastest.
                                    QStringLiteral("1. Červení 500 3 0 0 –"), QStringLiteral("2. Zelení 300 2 1 0 –"),
                                    QStringLiteral("3. Modří -200 0 3 0 –"),
                                    QStringLiteral("1. Finále, kostka 1 – správně 1 z 3 týmů"), river,
                                    QStringLiteral("Správná odpověď: D: Dunaj"), QStringLiteral("Vzato zpět: 1×")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
        QVERIFY(pdfPages(pdf, pdfFolder) >= 1);

        // "?" on the final's standings shows the room the game's figures; "zpět" the standings again.
        QVERIFY(w.form->IBtnOdpoved->Visible());
        w.form->PressAnswer();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Figures);
        QCOMPARE(w.form->Figures()->IPravne->Text(),
                 QStringLiteral("1. Červení: 3\n2. Zelení: 2\n3. Modří: 0"));
        QCOMPARE(w.form->Figures()->ILblRychlost->Caption(), QStringLiteral("Nikdo nebzučel."));
        QCOMPARE(w.form->Figures()->ILblNejtezsi->Caption(),
                 QStringLiteral("Nejtěžší otázka (správně 1 z 3): %1\nSprávně: D: Dunaj").arg(river));
        w.form->PressBack();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Standings);
    }

    // V shows the figures over any page, the cube's page coming back as it was.
    void theFiguresOverACubesPage()
    {
        DemoWindow w;
        w.open(Capitals, 1);
        w.key(Qt::Key_1);
        w.key(Qt::Key_V);
        QCOMPARE(w.form->CurrentPage(), TShowPage::Figures);
        QCOMPARE(w.form->Figures()->IPravne->Text(), QStringLiteral("1. Červení: 1\n2. Modří: 0\n2. Zelení: 0"));
        QVERIFY(w.form->Figures()->ILblNejtezsi->Caption().contains(QStringLiteral("Slovenska")));
        QVERIFY(!w.form->IBtnOdpoved->Visible());
        w.key(Qt::Key_Escape);
        w.form->PressBack();
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
        QVERIFY(w.form->IBtnOdpoved->Visible());
    }
};

QTEST_MAIN(tst_GameReport)
#include "tst_gamereport.moc"
