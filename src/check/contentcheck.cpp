// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "contentcheck.h"
#include "tquestionpage.h"

#include "answercheck.h"
#include "teamcheck.h"
#include "teamsetup.h"

#include "contentpath.h"
#include "drawtext.h"
#include "answercountdown.h"
#include "encodingcheck.h"
#include "picturecheck.h"
#include "recordingname.h"
#include "showscale.h"
#include "showwalk.h"
#include "tapplication.h"
#include "tcanvas.h"
#include "tcolor.h"
#include "tcolorbutton.h"
#include "teamsetup.h"
#include "tifohlavni.h"
#include "tobjectlist.h"
#include "tstringlist.h"
#include "ttbitbtn.h"
#include "ttdynpole.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttpanel.h"
#include "valuelist.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

// Below this a text on the projector is hard to read from the back of a room.
constexpr int ReadablePoints = 14;

// Topic keys whose values are checked just for being numbers: checkTopic hands each to
// checkNumber, which passes over a key the topic does not have. A further numeric key needs no
// more than its name here.
const QStringList NumberKeys{
    QStringLiteral("POCET_VODOROVNE"),     QStringLiteral("POCET_SVISLE"),      QStringLiteral("MEZERA_VODOROVNE"),
    QStringLiteral("MEZERA_SVISLE"),       QStringLiteral("STARTOVNI_POZICE"),  QStringLiteral("OTAZKA_VELIKOST"),
    QStringLiteral("ODPOVEDI_VELIKOST"),   QStringLiteral("ZDUVODNENI_VELIKOST"), QStringLiteral("TEMA_VELIKOST"),
    QStringLiteral("ANOTACE_VELIKOST"),    QStringLiteral("TEXT_VELIKOST"),     QStringLiteral("AUTORUN_AUDIO")};

// Written in capitals because checkTopic upper-cases CHOVANI_TYP before looking it up here.
const QStringList Behaviours{QStringLiteral("OTAZKY"), QStringLiteral("TEMA"), QStringLiteral("PRIBEH")};

// Compares the resolved RGB, not the codes, so two different TColor values that ColorToQColor
// turns into one colour count as the same.
bool sameColour(TColor a, TColor b)
{
    return ColorToQColor(a).rgb() == ColorToQColor(b).rgb();
}

// Checks one content file against the show's own form: Run loads the file into a TTIFoHlavni,
// reads the settings through the form's TTIniString, then walks the pages to see what fits. The
// checks pass what they learn along in m_topics and add their findings to the caller's report.
// Lines are 0-based throughout the class and become 1-based in error and warning.
class TChecker
{
public:
    // The report is held by reference and must outlive the checker.
    TChecker(const QString &path, TCheckReport &report)
        : m_path(path)
        , m_report(report)
    {
    }

    // The order matters: checkTopicPage leaves a warning for locateTopics, locateTopics fills the
    // list that checkTopic completes, and the walk compares the grids with the data lines
    // checkTopic has read.
    void Run()
    {
        QFile file(m_path);
        // A file that cannot be opened adds no findings about its bytes, and the run still goes on
        // to the form.
        if (file.open(QIODevice::ReadOnly))
            m_report.Findings.append(CheckContentBytes(file.readAll()));
        // The QPointer turns null if the form is destroyed during the walk, which is why it is
        // tested again before Free.
        QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(m_path);
        form->Silent = true;
        form->WalkingPages = true;
        // Topic buttons and texts are judged at this one size, so the findings do not follow the
        // size of the screen the check runs on.
        form->SetClientSize(Designed::ClientSize.width(), Designed::ClientSize.height());
        // The window as designed, not a window placed on a screen.
        form->SetPosition(poDesigned);
        // Taken before Show, so that checkTopicPage can tell whether the font has become smaller
        // since.
        const int designedTopicSize = form->IPanSeznam->Font().Size();
        form->Show();
        m_form = form;
        m_ini = form->Settings.get();

        checkGlobals();
        checkTopicPage(designedTopicSize);
        locateTopics();
        for (TTopic &topic : m_topics)
            checkTopic(topic);
        m_report.Topics = int(m_topics.size());
        // Runs after the loop above, since checkGrid and checkFit need the DataLines and
        // OrderedLines it filled.
        walk();
        if (form)
            form->Free();
        TTBitBtn::FreeKindGlyphs();
        // The findings were gathered check by check, not line by line. A stable sort keeps those
        // of one line in the order they were found, the byte findings first.
        std::stable_sort(m_report.Findings.begin(), m_report.Findings.end(),
                         [](const TCheckFinding &a, const TCheckFinding &b) { return a.Line < b.Line; });
    }

private:
    // One entry for each topic name, in the order of the form's TopicNames. Header and Skipped
    // come from locateTopics, the rest from checkTopic, so a skipped topic keeps its lists empty.
    struct TTopic {
        QString Name;
        int Header = -1; // 0-based line of its header
        bool Skipped = false; // switched off or a repeated name: its own keys are not what the player reads
        QString Behaviour;
        // The names in POLE_DATA. The list may test false, so it is tested before its size is
        // read.
        ValueList Fields;
        ValueList Markers;
        // Holds the first valid line of each cube. Being a QMap, it is gone through by cube
        // number, not by the order in the file.
        QMap<int, int> DataLines; // cube number → 0-based line
        QList<int> OrderedLines;  // the non-blank data lines in file order
        QSet<int> Mismatched;     // data lines whose fields do not match POLE_DATA: their pages are empty
    };

    void error(int line0, const QString &text) { m_report.Findings.append({line0 + 1, true, text}); }
    void warning(int line0, const QString &text) { m_report.Findings.append({line0 + 1, false, text}); }
    // Lets the checks outside the class report through error and warning. It captures this, so it
    // must not be kept beyond the checker's life.
    TFindingSink sink()
    {
        return [this](int line0, bool isError, const QString &text) { isError ? error(line0, text) : warning(line0, text); };
    }

    // checkGlobals passes an empty path, checkTopic the topic's name. A key that is not in the
    // file gives a negative line and no finding, since its default is in force.
    void checkNumber(const QString &path, const QString &key)
    {
        const int line = m_ini->FindKey(path, key, false);
        if (line >= 0 && !SettingToInteger(m_ini->ValueAt(line)))
            error(line, QStringLiteral("%1 „%2“ není číslo; platí výchozí hodnota").arg(key, m_ini->ValueAt(line)));
    }

    // Points: a topic's BODY, and a data line's BODY field where the topic names one.
    void checkPoints(const TTopic &topic)
    {
        const int pointsLine = keyLine(topic, QStringLiteral("BODY"));
        if (pointsLine >= 0 && !PointsSetting(m_ini->ValueAt(pointsLine)))
            error(pointsLine, QStringLiteral("BODY „%1“ není celé číslo od 0 do %2: kostky mají %3 bod")
                                  .arg(m_ini->ValueAt(pointsLine)).arg(MostPoints).arg(DefaultPoints));
        // Unless POLE_DATA names BODY, the data lines carry no points of their own and there is
        // nothing more to look at.
        if (IndexOfValue(topic.Fields, QStringLiteral("BODY")) < 0)
            return;
        for (auto line = topic.DataLines.cbegin(); line != topic.DataLines.cend(); ++line) {
            // With a wrong number of values the names no longer stand against their own values, so
            // a value read here would mean nothing.
            if (topic.Mismatched.contains(*line))
                continue;
            const QString points = field(topic, *line, QStringLiteral("BODY"), false);
            if (!PointsSetting(points))
                warning(*line, QStringLiteral("pole BODY „%1“ není celé číslo od 0 do %2: kostka má body tématu")
                                   .arg(points).arg(MostPoints));
        }
    }

    void checkGlobals()
    {
        CheckTeamKeys(*m_ini, sink());
        CheckAnswerMode(*m_ini, sink());
        checkNumber(QString(), QStringLiteral("TLACITKA_POZADI"));
        checkNumber(QString(), QStringLiteral("TLACITKO_AKTIVNI"));
        const TColor caption = clBtnText;
        // Takes the colours the form holds rather than parsing the settings a second time, so what
        // is compared is what the buttons are painted with.
        for (const auto &[key, colour] : {std::pair{QStringLiteral("TLACITKA_POZADI"), m_form->ButtonBackColor},
                                          std::pair{QStringLiteral("TLACITKO_AKTIVNI"), m_form->ButtonHoverColor}}) {
            const int line = m_ini->FindKey(QString(), key, false);
            // The line test keeps the warning to colours the file sets itself; a default has no
            // line to point at.
            if (line >= 0 && sameColour(colour, caption))
                warning(line, QStringLiteral("%1 je stejná barva jako popisky tlačítek: popisky nebudou vidět").arg(key));
        }
    }

    // Runs before the topics have lines, so a page that does not fit is noted in m_pageWarning and
    // reported later by locateTopics. An empty topic list is reported at once, on the first line,
    // as there will be no topic to carry it.
    void checkTopicPage(int designedSize)
    {
        const int count = m_form->TopicNames ? m_form->TopicNames->Count() : 0;
        if (count == 0) {
            warning(0, QStringLiteral("soubor nemá žádné téma: stránka témat bude prázdná"));
            return;
        }
        if (!m_form->TopicButtons || m_form->TopicButtons->Count() == 0) {
            m_pageWarning = QStringLiteral("%1: na stránku témat se nevejde ani jedno tlačítko, stránka bude prázdná")
                                .arg(CzechCount(count, QStringLiteral("téma"), QStringLiteral("témata"),
                                                QStringLiteral("témat")));
            return;
        }
        auto *first = m_form->TopicButtons->Item(0);
        const QFontMetrics metrics(m_form->IPanSeznam->Font().ToQFont());
        // Two signs of crowding: the font is smaller than the designed one, or the button is lower
        // than one line of its text. The first button stands for the others.
        if (m_form->IPanSeznam->Font().Size() < designedSize || first->Height() < metrics.height())
            m_pageWarning = QStringLiteral("%1: na stránku témat se vejdou jen s menším nebo useknutým písmem")
                                .arg(CzechCount(count, QStringLiteral("téma"), QStringLiteral("témata"),
                                                QStringLiteral("témat")));
    }

    // Pairs each name of the topic page with its header line and decides which topics are worth
    // checking further.
    void locateTopics()
    {
        const TStringList &names = *m_form->TopicNames;
        const TTIntList &headers = m_ini->SectionIndex();
        // k moves forward alone and is not reset between names, so repeated names get separate
        // headers: for headers A, B, A the second A is matched with the third header, not with the
        // first again.
        int k = 0;
        QHash<QString, int> seen;
        for (int t = 0; t < names.Count(); ++t) {
            TTopic topic;
            topic.Name = names.Strings(t);
            while (k < headers.Count() && TTIniString::HeaderName(m_ini->Strings(headers.Items(k))) != topic.Name)
                ++k;
            topic.Header = k < headers.Count() ? headers.Items(k++) : 0;
            // Folding the case makes names that differ in capitals alone count as repeats.
            const QString folded = topic.Name.toCaseFolded();
            // Tested before the repeat, and a disabled topic is not entered in seen. An enabled
            // topic of the same name further down therefore counts as the first one.
            if (m_ini->IsDisabledHeader(topic.Header)) {
                warning(topic.Header, QStringLiteral("téma „%1“ je vypnuté znakem #, ale jeho tlačítko se ukáže; jeho "
                                                     "klíče se nečtou. Chcete-li ho skrýt, vyjměte ho ze souboru")
                                          .arg(topic.Name));
                topic.Skipped = true;
            } else if (seen.contains(folded)) {
                warning(topic.Header, QStringLiteral("téma „%1“ už je na řádku %2: jeho tlačítko otevře to první")
                                          .arg(topic.Name, QString::number(seen.value(folded) + 1)));
                topic.Skipped = true;
            } else {
                seen.insert(folded, topic.Header);
            }
            // The page's warning concerns the whole list, so it is said once, at the first topic.
            if (t == 0 && !m_pageWarning.isEmpty())
                warning(topic.Header, m_pageWarning);
            // The caption is one centred line: what is wider is cut on both sides.
            auto *button = t < m_form->TopicButtons->Count() ? qobject_cast<TColorButton *>(m_form->TopicButtons->Item(t))
                                                              : nullptr;
            // Topics beyond the last button, or whose item is not a TColorButton, have no caption
            // to measure.
            if (button) {
                TCanvas canvas;
                canvas.Font().Assign(button->Font());
                TRect caption{0, 0, 0, 0};
                // DT_CALCRECT measures the text into caption without drawing it, in the button's
                // own font set above.
                DrawText(canvas, topic.Name, caption, DT_CALCRECT | DT_SINGLELINE);
                // The caption may take the client width less 4: in a button 200 wide, a text of
                // 196 passes and one of 197 is reported.
                if (caption.Width() > button->ClientWidth() - 4)
                    warning(topic.Header, QStringLiteral("název tématu je širší než jeho tlačítko: popisek bude useknutý"));
            }
            // Skipped topics are appended as well, because walk finds a topic by its position in
            // this list.
            m_topics.append(topic);
        }
    }

    // Negative when the topic does not have the key, which is how the checks tell a written value
    // from a default.
    int keyLine(const TTopic &topic, const QString &key) const { return m_ini->FindKey(topic.Name, key, false); }

    // Behaviour and Fields must be set before readDataLines, which uses both to decide whether a
    // line's fields are counted. The checks after it rely on its DataLines and Mismatched.
    void checkTopic(TTopic &topic)
    {
        if (topic.Skipped)
            return;
        const QString &name = topic.Name;
        for (const QString &key : NumberKeys)
            checkNumber(name, key);

        // The default is itself a known behaviour, so a topic without the key raises no warning.
        topic.Behaviour = m_ini->ReadString(name, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")).toUpper();
        if (!Behaviours.contains(topic.Behaviour))
            warning(keyLine(topic, QStringLiteral("CHOVANI_TYP")),
                    QStringLiteral("CHOVANI_TYP „%1“ neznám (OTAZKY, TEMA nebo PRIBEH): kostky neotevřou nic")
                        .arg(m_ini->ReadString(name, QStringLiteral("CHOVANI_TYP"), QString())));

        const int fieldsLine = keyLine(topic, QStringLiteral("POLE_DATA"));
        topic.Fields = SplitText(m_ini->ReadString(name, QStringLiteral("POLE_DATA"), QString()), QStringLiteral(";"), true);
        const int labelLine = keyLine(topic, QStringLiteral("LABEL"));
        // The label is upper-cased before the search, so "otazka" finds a field named OTAZKA.
        if (labelLine >= 0 && IndexOfValue(topic.Fields, m_ini->ValueAt(labelLine).toUpper()) < 0)
            error(labelLine, QStringLiteral("LABEL „%1“ není mezi poli POLE_DATA: kostky ukážou jen čísla")
                                 .arg(m_ini->ValueAt(labelLine)));

        readDataLines(topic);
        checkPoints(topic);
        const bool needsFields = topic.Behaviour == QLatin1String("OTAZKY") || topic.Behaviour == QLatin1String("PRIBEH");
        // Reported on the header, as there is no POLE_DATA line to name. A topic without data
        // lines is left out, having no pages the fields would fill.
        if (needsFields && !topic.Fields && !topic.OrderedLines.isEmpty())
            error(topic.Header, QStringLiteral("téma nemá POLE_DATA: stránky jeho kostek budou prázdné"));
        if (topic.Behaviour == QLatin1String("OTAZKY"))
            checkQuestions(topic, fieldsLine);
        if (topic.Behaviour == QLatin1String("PRIBEH"))
            checkStories(topic);
        checkPictures(topic, fieldsLine);
        checkAnswerTime(topic);
        // The count passed as cubes is that of non-blank data lines, so lines without a valid cube
        // number are included.
        CheckFinal(*m_ini, name, topic.Behaviour, int(topic.OrderedLines.size()), !m_form->Teams.isEmpty(), sink());
    }

    // Gives one finding at most: the behaviour is looked at after the value has proved readable.
    void checkAnswerTime(const TTopic &topic)
    {
        const int line = keyLine(topic, QStringLiteral("CAS_ODPOVEDI"));
        if (line < 0)
            return;
        const QString value = m_ini->ValueAt(line);
        if (!AnswerSeconds(value))
            error(line, QStringLiteral("CAS_ODPOVEDI „%1“ není celý počet sekund od 1 do %2: otázky budou bez odpočtu")
                            .arg(value)
                            .arg(LongestAnswerTime));
        else if (topic.Behaviour != QLatin1String("OTAZKY"))
            warning(line, QStringLiteral("CAS_ODPOVEDI platí jen pro otázky: kostky tohoto tématu odpočet neukážou"));
    }

    // The pictures of the data lines: OBRAZEK of every page, ZDUVODNENI_OBRAZEK
    // of a question's justification; a theme has fields only when it names OBRAZEK.
    void checkPictures(const TTopic &topic, int fieldsLine)
    {
        if (!Behaviours.contains(topic.Behaviour)
            || (IndexOfValue(topic.Fields, QStringLiteral("OBRAZEK")) < 0
                && IndexOfValue(topic.Fields, QStringLiteral("ZDUVODNENI_OBRAZEK")) < 0))
            return;
        const bool theme = topic.Behaviour == QLatin1String("TEMA");
        if (theme && IndexOfValue(topic.Fields, QStringLiteral("TEMA_TEXT")) < 0)
            warning(fieldsLine, QStringLiteral("POLE_DATA jmenuje OBRAZEK, ale ne TEMA_TEXT: témata budou bez textu"));
        // Questions alone have a justification page, so a ZDUVODNENI_OBRAZEK named by another
        // behaviour is not looked at.
        const QStringList fields = topic.Behaviour == QLatin1String("OTAZKY")
            ? QStringList{QStringLiteral("OBRAZEK"), QStringLiteral("ZDUVODNENI_OBRAZEK")}
            : QStringList{QStringLiteral("OBRAZEK")};
        const QString folder = QFileInfo(m_path).absolutePath();
        for (const int line : std::as_const(topic.DataLines)) {
            if (topic.Mismatched.contains(line))
                continue;
            for (const QString &name : fields) {
                // As the page reads it: blank is none, and a path's backslashes are no escapes.
                if (field(topic, line, name, false).isEmpty())
                    continue;
                const QString picture = rawField(topic, line, name);
                // LeftBehindWarning is asked after PictureProblem has found nothing, so a picture
                // gets one finding, not two.
                if (const QString problem = PictureProblem(picture, folder); !problem.isEmpty())
                    error(line, problem);
                else if (const QString left = LeftBehindWarning(QStringLiteral("obrázek"), picture,
                                                                ResolvePicture(picture, folder), folder);
                         !left.isEmpty())
                    warning(line, left);
            }
        }
    }

    // Sorts the topic's data lines into those a cube can open (DataLines) and the non-blank ones
    // as they stand (OrderedLines), reporting the lines no cube will reach.
    void readDataLines(TTopic &topic)
    {
        // Both ranges start as the whole file; FindSection narrows lines to the data section,
        // which the loop below then reads.
        TDRange lines{0, m_ini->Count() - 1};
        TDRange indices{0, m_ini->SectionIndex().Count() - 1};
        // Without data the grid still shows its cells, reported with the grid.
        if (!m_ini->FindSection(topic.Name + QStringLiteral(";DATA"), lines, indices, 1, false))
            return;
        const int expected = topic.Fields ? int(topic.Fields->size()) : 0;
        for (int line = lines.First; line <= lines.Last && line < m_ini->Count(); ++line) {
            const QString text = m_ini->Strings(line);
            if (text.trimmed().isEmpty())
                continue;
            // Added before the line is judged, so a malformed line still holds its position, which
            // checkGrid uses for lines without a number.
            topic.OrderedLines.append(line);
            if (m_ini->IsHeaderLine(line))
                continue;
            const qsizetype equals = text.indexOf(u'=');
            if (equals < 0) {
                error(line, QStringLiteral("datový řádek bez čísla kostky (chybí „=“): žádná kostka ho neotevře"));
                continue;
            }
            const QString key = text.left(equals);
            bool isNumber = false;
            const int cube = key.toInt(&isNumber);
            // Turning the number back into text refuses spellings that toInt accepts: "01" reads
            // as 1, but "1" is not "01".
            if (!isNumber || cube < 1 || QString::number(cube) != key) {
                error(line, QStringLiteral("„%1“ není číslo kostky (1, 2, 3 …): žádná kostka ten řádek neotevře").arg(key));
                continue;
            }
            // The earlier line keeps the cube, and the fields of the repeated one are not counted.
            if (topic.DataLines.contains(cube)) {
                error(line, QStringLiteral("kostka %1 už je na řádku %2: platí ten první")
                                .arg(QString::number(cube), QString::number(topic.DataLines.value(cube) + 1)));
                continue;
            }
            topic.DataLines.insert(cube, line);
            // A theme's line is split into fields only when they name its picture.
            if (expected > 0
                && (topic.Behaviour != QLatin1String("TEMA") || IndexOfValue(topic.Fields, QStringLiteral("OBRAZEK")) >= 0))
                checkFieldCount(topic, line, expected);
        }
    }

    // The player splits a data line dropping empty fields, so an empty field
    // shifts those after it, and a count other than POLE_DATA's empties the page.
    void checkFieldCount(TTopic &topic, int line, int expected)
    {
        // The count that decides is the player's, without empty fields. For three names, "A;;C"
        // gives two values and a mismatch, while "A;;B;C" gives three and passes the count with B
        // under the second name.
        const ValueList values = SplitText(m_ini->ValueAt(line), QStringLiteral(";"), true);
        const int found = values ? int(values->size()) : 0;
        // This split keeps the empty fields and serves just to name their positions: in "A;;C" it
        // finds the second one empty.
        const ValueList written = SplitTextEx(m_ini->ValueAt(line), QStringLiteral(";"), 0, true, false, true);
        QStringList empty;
        for (qsizetype i = 0; written && i < written->size(); ++i) {
            if (written->at(i).isEmpty())
                empty.append(QString::number(i + 1));
        }
        const QString emptyNote = empty.isEmpty()
            ? QString()
            : QStringLiteral(" (prázdné %1. pole se nepočítá)").arg(empty.join(QStringLiteral(". a ")));
        if (found != expected) {
            // Later checks skip the lines noted here, so one miscounted line does not raise a
            // string of false findings about its values.
            topic.Mismatched.insert(line);
            error(line, QStringLiteral("řádek má %1%2, POLE_DATA jich jmenuje %3: stránka kostky bude prázdná")
                            .arg(CzechCount(found, QStringLiteral("pole"), QStringLiteral("pole"), QStringLiteral("polí")),
                                 emptyNote, QString::number(expected)));
        } else if (!empty.isEmpty()) {
            warning(line, QStringLiteral("prázdné %1. pole se vynechá a pole za ním se posunou")
                              .arg(empty.join(QStringLiteral(". a "))));
        }
    }

    // Matches the names of POLE_DATA with the line's values by position and gives the trimmed
    // value, empty when the name has none. The result means something just for lines outside
    // Mismatched.
    QString field(const TTopic &topic, int line, const QString &name, bool upper) const
    {
        TTDynPole record(false);
        record.Fields = {topic.Fields, SplitText(m_ini->ValueAt(line), QStringLiteral(";"), true)};
        return (upper ? record.ValueByNameUpper(TDValue(name), QString(), false)
                      : record.ValueByName(TDValue(name), QString(), false))
            .trimmed();
    }

    // Differs from field in the last argument of SplitText, which keeps a picture path as it was
    // written.
    QString rawField(const TTopic &topic, int line, const QString &name) const
    {
        TTDynPole record(false);
        record.Fields = {topic.Fields, SplitText(m_ini->ValueAt(line), QStringLiteral(";"), false)};
        return record.ValueByName(TDValue(name), QString(), false).trimmed();
    }

    // Settles first which markers the page shows, then checks their colours, and last each line's
    // correct answer against those markers. The steps share shown, so a fifth marker counts in
    // none of them.
    void checkQuestions(TTopic &topic, int fieldsLine)
    {
        const QString &name = topic.Name;
        const int markersLine = keyLine(topic, QStringLiteral("ODPOVEDI_ZNACENI"));
        topic.Markers = SplitText(m_ini->ReadString(name, QStringLiteral("ODPOVEDI_ZNACENI"), QStringLiteral("A;B;C;D")),
                                  QStringLiteral(";"), true);
        const int markers = topic.Markers ? int(topic.Markers->size()) : 0;
        if (markers > 4)
            warning(markersLine, QStringLiteral("%1 značek: stránka má jen 4 řádky, další se neukážou").arg(markers));
        // With five markers shown is 4, and an answer pointing to the fifth is reported below, as
        // the page has no row for it.
        const int shown = std::min(markers, 4);

        const int coloursLine = keyLine(topic, QStringLiteral("ODPOVEDI_BARVY"));
        if (coloursLine < 0) {
            warning(topic.Header, QStringLiteral("chybí ODPOVEDI_BARVY: políčka značek budou černá a černá písmena na "
                                                 "nich nebudou vidět"));
        } else {
            const ValueList colours = SplitText(m_ini->ValueAt(coloursLine), QStringLiteral(";"), true);
            const int count = colours ? int(colours->size()) : 0;
            if (count < shown)
                warning(coloursLine, QStringLiteral("ODPOVEDI_BARVY má %1 na %2: ostatní políčka budou stříbrná")
                                         .arg(CzechCount(count, QStringLiteral("barvu"), QStringLiteral("barvy"),
                                                         QStringLiteral("barev")),
                                              CzechCount(shown, QStringLiteral("značku"), QStringLiteral("značky"),
                                                         QStringLiteral("značek"))));
            for (int i = 0; i < count; ++i) {
                // Each colour must be a number, even a surplus one, but the comparison with the
                // letters stops at the shown markers: with three markers and five colours, five
                // are parsed and three compared. ILblA's font stands for the letters of the other
                // rows.
                const std::optional<int> colour = SettingToInteger(colours->at(i));
                if (!colour)
                    error(coloursLine, QStringLiteral("barva „%1“ v ODPOVEDI_BARVY není číslo").arg(colours->at(i)));
                else if (i < shown && sameColour(*colour, m_form->Question()->ILblA->Font().Color()))
                    warning(coloursLine, QStringLiteral("barva %1. značky je stejná jako její písmo: značka nebude vidět")
                                             .arg(i + 1));
            }
        }

        if (topic.DataLines.isEmpty())
            return;
        if (IndexOfValue(topic.Fields, QStringLiteral("ODPOVED_SPRAVNA")) < 0) {
            // Without a POLE_DATA line the header is the nearest place to point to.
            error(fieldsLine >= 0 ? fieldsLine : topic.Header,
                  QStringLiteral("POLE_DATA nemá pole ODPOVED_SPRAVNA: žádná odpověď nezabliká"));
            return;
        }
        QStringList shownMarkers;
        for (int i = 0; i < shown; ++i)
            shownMarkers.append(topic.Markers->at(i));
        for (const int line : std::as_const(topic.DataLines)) {
            if (topic.Mismatched.contains(line))
                continue;
            // Read in capitals, so a marker written "a" cannot match even when the line says "a"
            // too.
            const QString correct = field(topic, line, QStringLiteral("ODPOVED_SPRAVNA"), true);
            if (shownMarkers.contains(correct))
                continue;
            // Decides no more than the hint at the end of the message: the answer differs from a
            // marker in case alone.
            const bool byCase = shownMarkers.contains(correct, Qt::CaseInsensitive);
            error(line, QStringLiteral("ODPOVED_SPRAVNA „%1“ není mezi značkami %2: nic nezabliká%3")
                            .arg(correct, shownMarkers.join(QStringLiteral(", ")),
                                 byCase ? QStringLiteral(" (odpověď se čte velkými písmeny; napište tak i značky)")
                                        : QString()));
        }
    }

    // Works out each story's recording from the topic's pattern and the cube's number, then looks
    // for the file.
    void checkStories(const TTopic &topic)
    {
        const QString pattern =
            m_ini->ReadString(topic.Name, QStringLiteral("MASKA_AUDIO"), QStringLiteral("PRIBEH\\%d.wav"));
        const int patternLine = keyLine(topic, QStringLiteral("MASKA_AUDIO"));
        const QString folder = QFileInfo(m_path).absolutePath();
        bool warnedLeftBehind = false;
        for (auto it = topic.DataLines.cbegin(); it != topic.DataLines.cend(); ++it) {
            QString reason;
            // The map's key is the cube: the default pattern gives PRIBEH\3.wav for cube 3.
            const std::optional<QString> name = FormatRecordingName(pattern, it.key(), &reason);
            if (!name) {
                error(patternLine >= 0 ? patternLine : topic.Header,
                      QStringLiteral("MASKA_AUDIO „%1“: %2; příběhy budou bez zvuku").arg(pattern, reason));
                // The pattern is shared by the whole topic, so its fault is said once and the
                // remaining cubes are left alone.
                return;
            }
            const QString recording = ResolveRecording(*name, folder);
            // A missing recording is reported for each story on its own line, unlike the warning
            // below, which concerns the pattern.
            if (!QFileInfo(recording).isFile()) {
                error(it.value(), QStringLiteral("záznam %1 není ve složce souboru ani v aktuální složce").arg(*name));
            } else if (const QString left = LeftBehindWarning(QStringLiteral("záznam"), *name, recording, folder);
                       !left.isEmpty() && !warnedLeftBehind) {
                // Every story of the topic follows one pattern: said once.
                warning(patternLine >= 0 ? patternLine : it.value(), left);
                warnedLeftBehind = true;
            }
        }
    }

    // The grids and pages as the player shows them.
    void walk()
    {
        TShowWalk(m_form).Run([this](const TShowWalk::TStep &step) {
            // Steps count topics from 1. Topic 0 has no entry in m_topics, and the subtraction
            // below would go out of range for it.
            if (step.Topic == 0)
                return true;
            TTopic &topic = m_topics[step.Topic - 1];
            // A step with cube 0 stands on the topic's grid; the steps with a cube stand on that
            // cube's page.
            if (step.Cube == 0) {
                checkGrid(topic);
                return true;
            }
            // The texts are fitted beside the page's picture, which takes its room once it came.
            m_form->SettlePictures();
            // The keys of a skipped topic are not the ones the player reads, so there are no lines
            // of its own to blame for a text that shrank.
            if (!topic.Skipped)
                checkFit(topic, step.Cube);
            return true;
        });
    }

    // Compares the grid with the data in both directions: lines whose cube is not on the grid,
    // then cubes without a line.
    void checkGrid(TTopic &topic)
    {
        QList<int> shown;
        for (int c = 0; m_form->CubeButtons && c < m_form->CubeButtons->Count(); ++c) {
            // Tag gives the cube's number; buttons that are not visible do not count as shown.
            if (m_form->CubeButtons->Item(c)->Visible())
                shown.append(int(m_form->CubeButtons->Item(c)->Tag()));
        }
        // Counted before the skip, so the report's total includes the cubes of disabled and
        // repeated topics.
        m_report.Cubes += int(shown.size());
        if (topic.Skipped)
            return;
        const QSet<int> onGrid(shown.cbegin(), shown.cend());
        QList<int> hidden;
        int firstHiddenLine = -1;
        for (int i = 0; i < topic.OrderedLines.size(); ++i) {
            const int line = topic.OrderedLines.at(i);
            // Looks the line up backwards in DataLines; 0 means it has no valid cube number, or
            // repeats one already taken.
            const int cube = topic.DataLines.key(line, 0);
            // A numbered line is judged by its number, another by its position: with six cubes
            // shown, an unnumbered line at index 6, the seventh, counts as hidden.
            if (cube > 0 ? onGrid.contains(cube) : i < shown.size())
                continue;
            if (cube > 0)
                hidden.append(cube);
            // One warning covers the hidden lines together and is placed on the first of them.
            if (firstHiddenLine < 0)
                firstHiddenLine = line;
        }
        if (firstHiddenLine >= 0)
            warning(firstHiddenLine,
                    QStringLiteral("mřížka tématu ukáže %1: %2")
                        .arg(shown.isEmpty() ? QStringLiteral("0 kostek") : QStringLiteral("kostky %1").arg(numberRanges(shown)),
                             hidden.isEmpty()       ? QStringLiteral("tento řádek se neukáže")
                                 : hidden.size() == 1 ? QStringLiteral("řádek kostky %1 se neukáže").arg(hidden.first())
                                                      : QStringLiteral("řádky kostek %1 se neukážou").arg(numberRanges(hidden))));
        QList<int> empty;
        for (const int cube : shown) {
            // A cube whose data line was refused for its number lands here as well, since it has
            // no entry in DataLines.
            if (!topic.DataLines.contains(cube))
                empty.append(cube);
        }
        if (!empty.isEmpty())
            warning(topic.Header, empty.size() == 1
                                      ? QStringLiteral("kostka %1 nemá datový řádek se svým číslem: otevře prázdnou stránku")
                                            .arg(empty.first())
                                      : QStringLiteral("kostky %1 nemají datové řádky se svými čísly: otevřou prázdné stránky")
                                            .arg(numberRanges(empty)));
    }

    // "1–3, 5, 7–9" of sorted or unsorted numbers.
    static QString numberRanges(QList<int> numbers)
    {
        // The list is a copy, so sorting it leaves the caller's order alone.
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (qsizetype i = 0; i < numbers.size();) {
            qsizetype j = i;
            // j runs to the end of a run of consecutive numbers. For 1, 2, 3, 5 it stops at index
            // 2, giving "1–3", and the next run starts at the 5. Equal neighbours do not continue
            // a run.
            while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
                ++j;
            parts.append(j == i ? QString::number(numbers.at(i))
                                : QStringLiteral("%1–%2").arg(numbers.at(i)).arg(numbers.at(j)));
            i = j + 1;
        }
        return parts.join(QStringLiteral(", "));
    }

    // Looks at the page the walk has just opened, so it must be called while that cube is still
    // showing.
    void checkFit(const TTopic &topic, int cube)
    {
        QStringList shrunk;
        auto look = [&](const TTLabel *label, const QString &what, int configured) {
            const int size = label->Font().Size();
            // A small text is reported when the show made it so, not when the file asked for it:
            // 11 pt where 26 was set is reported, 12 pt where 12 was set is not, and 16 pt where
            // 26 was set is still readable.
            if (label->Visible() && size < ReadablePoints && size < configured)
                shrunk.append(QStringLiteral("%1 na %2 pt").arg(what, QString::number(size)));
        };
        switch (m_form->CurrentPage()) {
        case TShowPage::Question:
            look(m_form->Question()->ILblOtazkaText, QStringLiteral("otázka"), m_form->FontSizeSetting(topic.Name, QStringLiteral("OTAZKA_VELIKOST"), 26));
            // Answer A's label stands for the four answers.
            look(m_form->Question()->ILblOdpovedA, QStringLiteral("odpovědi"),
                 m_form->FontSizeSetting(topic.Name, QStringLiteral("ODPOVEDI_VELIKOST"), 24));
            break;
        case TShowPage::Theme:
            look(m_form->ILblTemaText, QStringLiteral("téma"), m_form->FontSizeSetting(topic.Name, QStringLiteral("TEMA_VELIKOST"), 26));
            break;
        case TShowPage::Story:
            // look passes over a hidden label, so the story's text is shown for the measurement
            // and hidden again after it.
            m_form->ILblPribehText->SetVisible(true);
            look(m_form->ILblPribehText, QStringLiteral("příběh"), m_form->FontSizeSetting(topic.Name, QStringLiteral("TEXT_VELIKOST"), 24));
            m_form->ILblPribehText->SetVisible(false);
            break;
        default:
            return;
        }
        // The texts of one cube share a warning. It goes to the cube's data line, or to the
        // topic's header when the cube has none.
        if (!shrunk.isEmpty())
            warning(topic.DataLines.value(cube, topic.Header),
                    QStringLiteral("kostka %1 se nevejde na stránku: %2 (pod %3 pt)")
                        .arg(QString::number(cube), shrunk.join(QStringLiteral(", ")), QString::number(ReadablePoints)));
    }

    QString m_path;
    TCheckReport &m_report;
    // This pointer and m_ini are set in Run once the form is shown. The settings belong to the
    // form, so neither may be used after Free.
    TTIFoHlavni *m_form = nullptr;
    TTIniString *m_ini = nullptr;
    QList<TTopic> m_topics;
    // Written by checkTopicPage and reported by locateTopics; empty when the topic page fits.
    QString m_pageWarning;
};

} // namespace

int TCheckReport::Errors() const
{
    return int(std::count_if(Findings.cbegin(), Findings.cend(), [](const TCheckFinding &f) { return f.Error; }));
}

int TCheckReport::Warnings() const
{
    // Derived from Errors, so the two counts add up to the number of findings.
    return int(Findings.size()) - Errors();
}

// Picks the Czech form by number: 1 chyba, 3 chyby, 5 chyb. Zero takes the last form too.
QString CzechCount(int n, const QString &one, const QString &few, const QString &many)
{
    const QString &word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return QStringLiteral("%1 %2").arg(QString::number(n), word);
}

// Builds and shows a real form through Application(), so it needs the running GUI application and
// is no plain parse of the file.
TCheckReport CheckContent(const QString &path)
{
    TCheckReport report;
    TChecker(path, report).Run();
    return report;
}

// Gives one line per finding in the order of the report, such as "show.ini:5: error: …", and a
// closing line with the totals, which is there even when nothing was found.
QString FormatCheckReport(const TCheckReport &report, const QString &fileName)
{
    QString text;
    // The four arguments are filled in one pass, so a "%1" quoted from the content file stays as
    // it is in the message.
    for (const TCheckFinding &finding : report.Findings)
        text += QStringLiteral("%1:%2: %3: %4\n")
                    .arg(fileName, QString::number(finding.Line),
                         finding.Error ? QStringLiteral("error") : QStringLiteral("warning"), finding.Text);
    text += QStringLiteral("%1, %2; %3, %4\n")
                .arg(CzechCount(report.Errors(), QStringLiteral("chyba"), QStringLiteral("chyby"), QStringLiteral("chyb")),
                     CzechCount(report.Warnings(), QStringLiteral("varování"), QStringLiteral("varování"),
                                QStringLiteral("varování")),
                     CzechCount(report.Topics, QStringLiteral("téma"), QStringLiteral("témata"), QStringLiteral("témat")),
                     CzechCount(report.Cubes, QStringLiteral("kostka"), QStringLiteral("kostky"), QStringLiteral("kostek")));
    return text;
}
