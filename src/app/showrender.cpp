// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "showrender.h"
#include "tquestionpage.h"

#include "showwalk.h"

#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "ttlabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>

#include <vector>

namespace {

// Walks through a whole show in one form, saves its pages as PNG files and then writes index.html,
// a contact sheet of them. RenderShow sets up the form and gives TShowWalk a callback that presses
// the page's buttons, while TPictureSaver grabs the window after each press and adds a TPicture to
// its list. The index is built from that list, so it can be written only after the walk. File
// names are relative to the output folder, which lets the same string serve as path and as link.
struct TPicture {
    QString File;
    QString Topic;
    int Cube = 0;
    QString State;
};

// Names from the content file are escaped and filled in one arg() call each, so
// a "%1" in a topic's name stays text.
QString indexHtml(const QString &title, const std::vector<TPicture> &pictures, const QSize &size)
{
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                       "<style>\nbody{font-family:sans-serif;background:#333;color:#eee;margin:1em}\n"
                       "h1{font-size:1.2em}\nh2{font-size:1.1em;margin:1.5em 0 .5em}\n"
                       "div.sheet{display:flex;flex-wrap:wrap;gap:12px}\n"
                       "figure{margin:0;width:320px}\nimg{width:320px;height:auto;display:block;border:1px solid #888}\n"
                       "figcaption{font-size:.85em;padding:.3em 0}\n</style>\n</head>\n<body>\n<h1>%1</h1>\n"
                       "<p>%2 obrázků, %3×%4 px</p>\n")
                       .arg(title.toHtmlEscaped(), QString::number(pictures.size()), QString::number(size.width()),
                            QString::number(size.height()));
    QString topic;
    bool open = false;
    for (const TPicture &picture : pictures) {
        const QString name = (picture.Topic.isEmpty() ? QStringLiteral("Témata") : picture.Topic).toHtmlEscaped();
        // Pictures are grouped by runs of the same topic, so they must come in the order of the
        // walk. The open flag is needed for the first picture: with an empty topic it equals the
        // initial value of topic and would otherwise get no heading or sheet.
        if (!open || picture.Topic != topic) {
            if (open)
                html += QStringLiteral("</div>\n");
            topic = picture.Topic;
            html += QStringLiteral("<h2>%1</h2>\n<div class=\"sheet\">\n").arg(name);
            open = true;
        }
        // Cube 0 stands for a page that belongs to no cube. A topic "Moře" with cube 3 gives "Moře
        // · kostka 3 · otázka", its page of cubes "Moře · kostky", and a page without a topic just
        // its state.
        const QString caption = picture.Cube > 0
            ? QStringLiteral("%1 · kostka %2 · %3").arg(name, QString::number(picture.Cube), picture.State)
            : picture.Topic.isEmpty() ? picture.State : QStringLiteral("%1 · %2").arg(name, picture.State);
        html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" loading=\"lazy\" alt=\"%2\"></a>"
                               "<figcaption>%2</figcaption></figure>\n")
                    .arg(picture.File.toHtmlEscaped(), caption);
    }
    if (open)
        html += QStringLiteral("</div>\n");
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

// Saves what the window shows, and keeps the list for the contact sheet.
class TPictureSaver
{
public:
    TPictureSaver(TTIFoHlavni *form, const QString &folder)
        : m_form(form)
        , m_folder(folder)
    {
    }

    std::vector<TPicture> Pictures;
    QString Error;

    // blinking: the picture takes the correct answer, and the button, in the
    // blink's yellow phase.
    bool Save(const QString &file, const QString &topic, int cube, const QString &state, bool blinking = false)
    {
        // The page as the audience sees it once its picture came, or was given up.
        m_form->SettlePictures();
        // Events still queued, such as layout and repaint requests, are handled before the window
        // is grabbed.
        QCoreApplication::processEvents();
        if (blinking)
            holdYellowPhase();
        const QString path = QDir(m_folder).filePath(file);
        // The file may name a subfolder, which is made here; mkpath() also succeeds when it
        // already exists.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !m_form->grab().save(path, "PNG")) {
            Error = QStringLiteral("nelze zapsat %1").arg(QDir::toNativeSeparators(path));
            return false;
        }
        // Added only after a successful save, so the index never links to a picture that failed.
        Pictures.push_back({file, topic, cube, state});
        return true;
    }

private:
    void holdYellowPhase()
    {
        // Calls the blink timer's handler directly instead of waiting for the timer. The colours
        // are checked before each step, so a blink already in its yellow phase is not moved on,
        // and two steps at most keep this from looping forever.
        for (int tick = 0; tick < 2; ++tick) {
            const int index = m_form->Question()->CorrectAnswerIndex;
            // Without a correct answer among the labels there is nothing to hold, and the picture
            // is taken as the page stands.
            if (index < 0 || index >= m_form->Question()->AnswerLabels.size())
                return;
            auto *answer = qobject_cast<TTLabel *>(m_form->Question()->AnswerLabels.at(index));
            if (answer->Font().Color() == TQuestionPage::BlinkYellow
                && m_form->IBtnOdpoved->Font().Color() == TQuestionPage::BlinkYellow)
                return;
            m_form->ISTmSpravnaTimer(m_form);
        }
    }

    TTIFoHlavni *m_form;
    QString m_folder;
};

QString cubeFile(const QString &topicFolder, int cube, const QString &state)
{
    // The number is padded to three digits so that files sort by cube: cube 7 in state "question"
    // becomes "007-question.png" in the topic's folder.
    return QStringLiteral("%1/%2-%3.png").arg(topicFolder, QStringLiteral("%1").arg(cube, 3, 10, QLatin1Char('0')), state);
}

} // namespace

QString TopicSlug(const QString &name)
{
    // Decomposing splits a letter from its diacritics, so the loop can keep the letter and drop
    // the mark: "Příběh 2" becomes "pribeh-2".
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString slug;
    for (const QChar c : decomposed) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            slug += c.toLower();
        else if (c.category() != QChar::Mark_NonSpacing && !slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
        // Each pass adds at most one character, so the slug stops at exactly 40; a dash left at
        // the end by the cut or by the name itself is removed below.
        if (slug.size() >= 40)
            break;
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    // A name without a single ASCII letter or digit leaves nothing, and a folder still needs a
    // name.
    return slug.isEmpty() ? QStringLiteral("tema") : slug;
}

TRenderResult RenderShow(const QString &contentPath, const QString &folder, const QSize &clientSize,
                         const TRenderProgress &progress)
{
    TRenderResult result;
    // An existing folder is accepted and not emptied: pictures of the same name are overwritten,
    // others from an earlier run stay.
    if (!QDir().mkpath(folder)) {
        result.Error = QStringLiteral("nelze vytvořit složku %1").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // A QPointer, because events run during the walk: should the form be destroyed by then, the
    // pointer is null and the Free() below is skipped.
    QPointer<TTIFoHlavni> form = Application()->CreateForm<TTIFoHlavni>(contentPath);
    form->Silent = true;
    form->WalkingPages = true;
    // What a projector of that size shows in full screen.
    form->SetFullScreenLayout(true);
    // A picture of the window, not a window placed on a screen.
    form->SetPosition(poDesigned);
    form->SetClientSize(clientSize.width(), clientSize.height());
    form->Show();

    TPictureSaver saver(form, folder);
    auto folderOf = [](const TShowWalk::TStep &step) {
        // The topic's number in front keeps apart topics whose names give the same slug: topic 3
        // called "Příběh 2" goes to "03-pribeh-2".
        return QStringLiteral("%1-").arg(step.Topic, 2, 10, QLatin1Char('0')) + TopicSlug(step.TopicName);
    };
    const bool ok = TShowWalk(form).Run(
        [&](const TShowWalk::TStep &step) {
            if (step.Topic == 0) {
                if (!saver.Save(QStringLiteral("00-topics.png"), QString(), 0, QStringLiteral("stránka s tématy")))
                    return false;
                if (!form->Game)
                    return true;
                // A game of teams: its standings too, as P shows them.
                form->ShowStandings();
                // The result is kept first, so the standings are left by the button whether or not
                // the picture was saved.
                const bool saved = saver.Save(QStringLiteral("00-standings.png"), QString(), 0, QStringLiteral("pořadí týmů"));
                TShowWalk::Press(form->IBtnZpet);
                return saved;
            }
            if (step.Cube == 0)
                return saver.Save(folderOf(step) + QStringLiteral("/000-cubes.png"), step.TopicName, 0,
                                  QStringLiteral("kostky"));
            // The state goes into the file name and the caption into the index; the topic and cube
            // come from the current step.
            auto shoot = [&](const char *state, const QString &caption, bool blinking = false) {
                return saver.Save(cubeFile(folderOf(step), step.Cube, QLatin1String(state)), step.TopicName, step.Cube,
                                  caption, blinking);
            };
            // The page that is open decides how many pictures a cube gets: three for a question,
            // one for a theme, two for a story. Each press of the button moves the same page on,
            // so every picture must be taken before the next press.
            switch (form->CurrentPage()) {
            case TShowPage::Question:
                if (!shoot("question", QStringLiteral("otázka")))
                    return false;
                TShowWalk::Press(form->IBtnOdpoved);
                if (!shoot("reveal", QStringLiteral("správná odpověď"), true))
                    return false;
                TShowWalk::Press(form->IBtnOdpoved);
                return shoot("justification", QStringLiteral("zdůvodnění"));
            case TShowPage::Theme:
                return shoot("theme", QStringLiteral("téma"));
            case TShowPage::Story:
                if (!shoot("story", QStringLiteral("příběh")))
                    return false;
                TShowWalk::Press(form->IBtnOdpoved);
                return shoot("story-revealed", QStringLiteral("příběh odkrytý"));
            default:
                // A topic of an unknown kind opens no page: there is nothing to show.
                return true;
            }
        },
        progress);
    if (form)
        form->Free();
    TTBitBtn::FreeKindGlyphs();

    // Set before the check for failure, so a walk that broke off still tells how many pictures
    // were saved.
    result.Pictures = int(saver.Pictures.size());
    // No index is written after a failed walk, but the pictures already saved remain in the
    // folder.
    if (!ok) {
        result.Error = saver.Error;
        return result;
    }
    // The index replaces an older one only at commit(), so a failed write does not leave half a
    // page behind.
    QSaveFile index(QDir(folder).filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly)
        || index.write(indexHtml(QFileInfo(contentPath).fileName(), saver.Pictures, clientSize).toUtf8()) < 0
        || !index.commit()) {
        result.Error = QStringLiteral("nelze zapsat %1").arg(QDir::toNativeSeparators(index.fileName()));
    }
    return result;
}
