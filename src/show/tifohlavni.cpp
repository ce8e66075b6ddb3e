// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tifohlavni.h"

#include "tshowfigures.h"

#include "teveryoneanswers.h"
#include "tquestionpage.h"
#include "drawtext.h"
#include "jpegdecoder.h"
#include "pagelabels.h"
#include "pagepicture.h"
#include "showscale.h"
#include "tcanvas.h"
#include "tapplication.h"
#include "tbuzzerinputs.h"
#include "tgamewriter.h"
#include "ttbevel.h"
#include "ttbitbtn.h"
#include "tfinalround.h"
#include "ttdynpole.h"
#include "tcolorbutton.h"
#include "ttimage.h"
#include "ttinistring.h"
#include "ttlabel.h"
#include "ttmediaplayer.h"
#include "ttnotebook.h"
#include "ttpanel.h"
#include "ttstringlist.h"
#include "tttimer.h"
#include "valuelist.h"

#include <QFile>

namespace {

// Builds the show window and moves it between its pages as the presenter clicks. A topic button
// opens the topic's grid of cubes, a cube opens its question, theme or story, and the back button
// or the logo leads out again. Page changes here go through ShowPage, which ends what the old page
// had running before showBookPage turns the notebook and tells the model. The clicks leave
// CurrentTopicNumber, CurrentTopic and BehaviourType behind for the filling and fitting that
// follow. The constructor builds the controls, FormCreate then loads the settings and FormShow
// makes the topic grid; FormDestroy takes these apart again.
constexpr TColor Silver = clSilver;

TTBitBtn *footerButton(TWinControl *parent, const QString &name, const QString &caption, TAnchors anchors,
                      int fontHeight)
{
    auto *button = new TTBitBtn(parent);
    button->SetName(name);
    button->SetAnchors(anchors);
    button->SetCaption(caption);
    button->SetParentFont(false);
    SetDesignedFont(button->Font(), fontHeight);
    return button;
}

QImage logoPicture()
{
    QFile file(QStringLiteral(":/logo.jpg"));
    // When the resource cannot be opened the logo gets an empty image; the window is still built.
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeJpeg(file.readAll());
}

// The class of both grids' buttons.
TControl *newGridButton(TWinControl *panel)
{
    return new TColorButton(panel);
}

} // namespace

// The topic's LABEL names the field of POLE_DATA that serves as caption. With POLE_DATA
// "OTAZKA;ODPOVED" and LABEL "odpoved", the upper-cased name is found at k = 1, so each data line
// gives its second field. A LABEL that is not among the names adds no captions. The captions are
// appended, so the caller passes an empty list.
void ReadCubeCaptions(TTIniString &settings, const QString &topic, TStringList &captions)
{
    const QString field = settings.ReadString(topic, QStringLiteral("LABEL"), QString()).toUpper();
    const ValueList names = SplitText(settings.ReadString(topic, QStringLiteral("POLE_DATA"), QString()),
                                      QStringLiteral(";"), true);
    const int k = IndexOfValue(names, field);
    if (k < 0)
        return;
    TTStringList lines(true);
    settings.ReadSectionLines(topic + QStringLiteral(";DATA"), lines, false, false, true);
    for (int i = 0; i < lines.Count(); ++i)
        captions.Add(FieldOfText(lines.ValueAt(i), QStringLiteral(";"), k));
}

// Keeps just the path of the settings; they are read in FormCreate, so nothing called from here
// may use Settings. The order matters: buildDesign hands m_model to the answer timer and registers
// the pages' pictures with m_pictures, so both must exist before it runs.
TTIFoHlavni::TTIFoHlavni(const QString &settingsPath)
    : m_settingsPath(settingsPath)
    , m_model(std::make_shared<TShowModel>())
{
    m_model->SetActions(this);
    m_pictures = new TShowPictures(QFileInfo(m_settingsPath).absolutePath(), this);
    m_model->SetDesignedSize(Designed::ClientSize);
    buildDesign();
    followRecording();
    qApp->installEventFilter(this);
    OnCreate = [this](QObject *sender) { FormCreate(sender); };
    OnShow = [this](QObject *sender) { FormShow(sender); };
    OnDestroy = [this](QObject *sender) { FormDestroy(sender); };
    OnResize = [this](QObject *sender) { FormResize(sender); };
    OnCloseQuery = [this](QObject *sender, bool &canClose) { FormCloseQuery(sender, canClose); };
}

TTIFoHlavni::~TTIFoHlavni()
{
    // Without this, events sent while the members are being destroyed could still pass through
    // this window's filter.
    qApp->removeEventFilter(this);
    // What the model says as it forgets the show is for the other views, not for this half-gone one.
    m_model->disconnect(this);
    // The model is held by a shared pointer, so another holder can keep it after the window is
    // gone.
    m_model->Detach();
}

void TTIFoHlavni::addPage(TShowPage page)
{
    // The count before AddPage is the index the new page will get, so it has to be taken first.
    m_bookIndex.insert(page, IXTBObrazovka->PageCount());
    IXTBObrazovka->AddPage(ShowPageName(page));
}

TWinControl *TTIFoHlavni::bookPage(TShowPage page) const
{
    return IXTBObrazovka->Page(m_bookIndex.value(page, -1));
}

// m_page is set before the notebook turns, because IXTBObrazovkaPageChanged asks CurrentPage()
// which page has come. The model and publish follow once the window itself is on the new page.
void TTIFoHlavni::showBookPage(TShowPage page)
{
    m_page = page;
    IXTBObrazovka->SetPageIndex(m_bookIndex.value(page, -1));
    m_model->SetPage(page);
    publish();
}

QString TTIFoHlavni::behaviourOf(const QString &topic) const
{
    // Upper-cased here, so the comparisons with OTAZKY, TEMA and PRIBEH hold however the setting
    // is written. A topic without the setting has questions.
    return Settings->ReadString(topic, QStringLiteral("CHOVANI_TYP"), QStringLiteral("OTAZKY")).toUpper();
}

TTPanel *TTIFoHlavni::pagePanel(TShowPage page, const QString &name)
{
    // A page that is not in the book yet is added on demand, so a panel can also be made for a
    // page outside the list in buildDesign.
    if (!m_bookIndex.contains(page))
        addPage(page);
    TTPanel *panel = TTPanel::Plain(bookPage(page), name);
    panel->SetAlign(alClient);
    panel->SetColor(Silver);
    panel->SetBorderWidth(Scaled(Designed::PageBorder));
    m_pagePanels.append(panel);
    return panel;
}

void TTIFoHlavni::buildDesign()
{
    SetName(QStringLiteral("IFoHlavni"));
    SetCaption(QStringLiteral("vortena"));
    SetColor(clBtnFace);
    SetPosition(poScreenCenter);
    SetConstraints({Designed::ClientSize.width(), Designed::ClientSize.height(), 0, 0});
    SetClientSize(Designed::ClientSize.width(), Designed::ClientSize.height());

    IPanHlavni = TTPanel::Plain(this, QStringLiteral("IPanHlavni"));
    IPanHlavni->SetAlign(alClient);

    IPanHead = TTPanel::Plain(IPanHlavni, QStringLiteral("IPanHead"));
    IPanHead->SetColor(clWhite);
    IPanHead->SetAlign(alTop);

    IDImLogo = new TTImage(IPanHead);
    IDImLogo->SetName(QStringLiteral("IDImLogo"));
    IDImLogo->SetBounds(Designed::HeadBorder, Designed::HeadBorder, Designed::LogoWidth, Designed::LogoHeight);
    IDImLogo->SetStretch(true);
    IDImLogo->setCursor(Qt::PointingHandCursor);
    IDImLogo->SetPicture(logoPicture());
    IDImLogo->SetAlign(alLeft);
    IDImLogo->OnClick = [this](QObject *sender) { PAZpet_Click(sender); };

    ILblInfo = new TTLabel(IPanHead);
    ILblInfo->SetName(QStringLiteral("ILblInfo"));
    SetDesignedFont(ILblInfo->Font(), -Designed::InfoHeight);
    ILblInfo->SetAlignment(taLeftJustify);
    ILblInfo->SetLayout(tlCenter);
    ILblInfo->SetBounds(Designed::ClientSize.width() - Designed::HeadBorder - 100, Designed::HeadBorder, 100,
                        Designed::LogoHeight);
    ILblInfo->SetAlign(alRight);
    m_answerTimer = new TAnswerTimer(IPanHead, IDImLogo, m_model.get(), this);
    // FitInfo takes the timer's width and the buzz mark's off the room for the topic's name, so
    // the name is fitted again whenever the timer appears or goes. An empty m_infoText means that
    // no topic's name is shown.
    connect(m_answerTimer, &TAnswerTimer::shownChanged, this, [this] {
        layOutBuzzMark();
        if (!m_infoText.isEmpty())
            FitInfo();
    });
    connect(m_answerTimer, &TAnswerTimer::ranOut, this, [this] { closeAnswersOnTime(); });

    IPanPaticka = TTPanel::Plain(IPanHlavni, QStringLiteral("IPanPaticka"));
    IPanPaticka->SetColor(Silver);
    IPanPaticka->SetAlign(alBottom);

    IBtnOdpoved = footerButton(IPanPaticka, QStringLiteral("IBtnOdpoved"), QStringLiteral("?"), akLeft | akBottom,
                               -Designed::AnswerButtonFont);

    IIMPHlavni = new TTMediaPlayer(IPanPaticka);
    IIMPHlavni->SetName(QStringLiteral("IIMPHlavni"));
    IIMPHlavni->SetVisibleButtons(MPButton(btPlay) | MPButton(btStop));
    IIMPHlavni->SetEnabledButtons(MPButton(btPlay) | MPButton(btStop));
    // The player does not switch its own buttons; SetPlayerButtons does that from the window.
    IIMPHlavni->SetAutoEnable(false);
    IIMPHlavni->SetAutoRewind(false);
    IIMPHlavni->OnPostClick = [this](QObject *sender, TMPBtnType button) { IIMPHlavniPostClick(sender, button); };
    IIMPHlavni->OnNotify = [this](QObject *sender) { IIMPHlavniNotify(sender); };

    IPanZpetAlign = TTPanel::Plain(IPanPaticka, QStringLiteral("IPanZpetAlign"));
    IPanZpetAlign->SetParentColor(true);
    IPanZpetAlign->SetAlign(alRight);

    IBtnZpet = footerButton(IPanZpetAlign, QStringLiteral("IBtnZpet"), QStringLiteral("zpět"), akTop | akRight,
                            -Designed::BackButtonFont);
    IBtnZpet->SetDefault(true);
    IBtnZpet->OnClick = [this](QObject *sender) { PAZpet_Click(sender); };

    IXTBObrazovka = new TTNoteBook(IPanHlavni);
    IXTBObrazovka->SetName(QStringLiteral("IXTBObrazovka"));
    IXTBObrazovka->SetColor(Silver);
    IXTBObrazovka->SetAlign(alClient);
    // bookPage finds a page only after it has been added, so the book is filled before any panel
    // is placed on it. The order gives the indexes, from 0 for Topics to 5 for Justification.
    for (const TShowPage page : {TShowPage::Topics, TShowPage::Cubes, TShowPage::Question, TShowPage::Theme,
                                 TShowPage::Story, TShowPage::Justification})
        addPage(page);

    TWinControl *topics = bookPage(TShowPage::Topics);
    IPanSeznam = TTPanel::Plain(topics, QStringLiteral("IPanSeznam"));
    IPanSeznam->SetColor(Silver);
    SetDesignedFont(IPanSeznam->Font(), -Designed::TopicFont);
    IPanSeznam->SetAnchors({});

    TWinControl *cubes = bookPage(TShowPage::Cubes);
    IPanOblast = TTPanel::Plain(cubes, QStringLiteral("IPanOblast"));
    IPanOblast->SetParentColor(true);
    SetDesignedFont(IPanOblast->Font(), -Designed::CubeFont);
    IPanOblast->SetAnchors({});

    IPanOtazkaHlavni = pagePanel(TShowPage::Question, QStringLiteral("IPanOtazkaHlavni"));
    IPanTemaHlavni = pagePanel(TShowPage::Theme, QStringLiteral("IPanTemaHlavni"));
    IPanPribehHlavni = pagePanel(TShowPage::Story, QStringLiteral("IPanPribehHlavni"));
    IPanOtazkaZdovodneni = pagePanel(TShowPage::Justification, QStringLiteral("IPanOtazkaZdovodneni"));
    IXTBObrazovka->OnPageChanged = [this](QObject *sender) { IXTBObrazovkaPageChanged(sender); };
    buildQuestionPage();
    buildThemeAndStoryPages();
    // A picture can become ready after the presenter has moved on. The page is fitted again only
    // while it is still the one shown, but problems with pictures are raised either way.
    connect(m_pictures, &TShowPictures::ready, this, [this](TShowPage page) {
        Application()->Guard([this, page] {
            if (CurrentPage() == page)
                fitPage();
            raisePictureProblems();
        });
    });
    applyScaledSizes();

    IPanZatemneni = TTPanel::Plain(IPanHlavni, QStringLiteral("IPanZatemneni"));
    IPanZatemneni->SetColor(clBlack);
    IPanZatemneni->SetVisible(false);
    IPanZatemneni->SetAlign(alClient);
    SetKeyPreview(true);

    IBtnOdpoved->OnClick = [this](QObject *sender) { IBtnOdpovedClick(sender); };
    // Ticks four times a second while enabled. ShowPage turns it on for the way back from the
    // justification to the question and off for every other change of page.
    ISTmSpravna = new TTTimer(this);
    ISTmSpravna->SetEnabled(false);
    ISTmSpravna->SetInterval(250);
    ISTmSpravna->SetOnTimer([this](QObject *sender) { ISTmSpravnaTimer(sender); });
}

void TTIFoHlavni::buildQuestionPage()
{
    // The question page comes first, because the count of answers is placed on its panel of texts.
    m_question = new TQuestionPage(IPanOtazkaHlavni, this);
    m_everyone = new TEveryoneAnswers(IPanOtazkaHlavni, m_question->IPanOtazkaTexty, this);
    ILblOtazkaZduvodneni = PageText(IPanOtazkaZdovodneni, QStringLiteral("ILblOtazkaZduvodneni"));
    m_pictures->Add(TShowPage::Question, IPanOtazkaHlavni, QStringLiteral("IImgOtazkaObrazek"));
    m_pictures->Add(TShowPage::Justification, IPanOtazkaZdovodneni, QStringLiteral("IImgZduvodneniObrazek"));
}

void TTIFoHlavni::buildThemeAndStoryPages()
{
    ILblTemaText = PageText(IPanTemaHlavni, QStringLiteral("ILblTemaText"));

    ILblPribehAnotace = DesignedLabel(IPanPribehHlavni, QStringLiteral("ILblPribehAnotace"), -Designed::HeadingFont, taLeftJustify, false);
    ILblPribehAnotace->SetLayout(tlCenter);
    ILblPribehAnotace->SetColor(Silver);
    StackOnTop(ILblPribehAnotace);
    IBvlPribehMezera = GapLine(IPanPribehHlavni, QStringLiteral("IBvlPribehMezera"));
    ILblPribehText = DesignedLabel(IPanPribehHlavni, QStringLiteral("ILblPribehText"), -Designed::TextFont, taLeftJustify, true);
    ILblPribehText->SetColor(Silver);
    StackOnTop(ILblPribehText);
    ILblPribehText->SetVisible(false);
    m_pictures->Add(TShowPage::Theme, IPanTemaHlavni, QStringLiteral("IImgTemaObrazek"));
    m_pictures->Add(TShowPage::Story, IPanPribehHlavni, QStringLiteral("IImgPribehObrazek"));
}

int TTIFoHlavni::FontSizeSetting(const QString &topic, const QString &key, int defaultSize)
{
    // No size is no setting; beyond a page's height a size only makes the fitting take longer.
    const int size = Settings->ReadInteger(topic, key, defaultSize);
    return size < 1 ? defaultSize : std::min(size, LargestFontSize);
}

// Reads the setting of CurrentTopic, which must therefore be set before a page is fitted. The
// limit on the size applies before scaling, so with a scale above 1 the result can be larger than
// LargestFontSize.
int TTIFoHlavni::fontSizeSetting(const QString &key, int defaultSize)
{
    return Scaled(FontSizeSetting(CurrentTopic, key, defaultSize));
}

void TTIFoHlavni::FormCreate(QObject *)
{
    // Topic numbers count from 1, as the buttons' tags do; index 0 of TopicNames is topic 1.
    CurrentTopicNumber = 1;
    Settings = std::make_unique<TTIniString>();
    Settings->LoadFromFile(m_settingsPath);
    ButtonBackColor = Settings->ReadInteger(QString(), QStringLiteral("TLACITKA_POZADI"), clBtnFace);
    ButtonHoverColor = Settings->ReadInteger(QString(), QStringLiteral("TLACITKO_AKTIVNI"), clBtnFace);
    TopicNames = std::make_unique<TStringList>();
    Settings->ReadSectionNames(*TopicNames, 0, 1000000);
    TopicButtons = std::make_unique<TControlList>();
    CubeButtons = std::make_unique<TControlList>();
    // Comes last, when the settings, the topic names and the button lists are all there.
    setUpGame();
}

// The topic buttons are made before the page is shown, because IXTBObrazovkaPageChanged gives the
// focus to the button of CurrentTopicNumber.
void TTIFoHlavni::FormShow(QObject *)
{
    IIMPHlavni->SetLeft(IBtnOdpoved->Left());
    layOutStrip();
    buildTopicGrid();
    ShowPage(TShowPage::Topics);
    startGameFile();
    startBuzzers();
}

void TTIFoHlavni::buildTopicGrid()
{
    // From seven topics on the designed gaps leave no room for the buttons:
    // take smaller gaps, and a smaller font only when no gap is small enough.
    IPanSeznam->Font().SetHeight(-Scaled(Designed::TopicFont));
    const int topics = TopicNames ? TopicNames->Count() : 0;
    const int designedGap = Scaled(Designed::TopicGap);
    int gap = designedGap;
    // Each round asks for the gap that the current font's line height allows, and takes a point
    // off the font while there is none. The font was set back to its designed height above, so a
    // rebuild does not start from an already shrunken one.
    while (true) {
        const QFontMetrics metrics(IPanSeznam->Font().ToQFont());
        gap = TopicGridGap(IPanSeznam->Height(), IPanSeznam->BorderWidth(), topics,
                           metrics.ascent() + metrics.descent(), designedGap);
        // A negative gap means that the buttons do not fit with this font. At 1 point the search
        // gives up, and the grid is then built with a gap of 0.
        if (gap >= 0 || IPanSeznam->Font().Size() <= 1)
            break;
        IPanSeznam->Font().SetSize(IPanSeznam->Font().Size() - 1);
    }
    BuildButtonGrid(IPanSeznam, newGridButton, TopicButtons.get(), ButtonHoverColor, ButtonBackColor,
                    TopicNames.get(), false, 1, std::max(gap, 0), Scaled(Designed::TopicSideGap), topics, 1,
                    [this](QObject *sender) { PASeznam_Click(sender); });
    greyPlayedTopics();
}

// Takes down first what could still call into the window, then the data. Afterwards Settings,
// TopicNames and the button lists are null, which is why handlers such as FitTheme, PASeznam_Click
// and IXTBObrazovkaPageChanged test them before use.
void TTIFoHlavni::FormDestroy(QObject *)
{
    m_model->disconnect(this);
    m_model->Detach();
    // No press may come in while the window is taken apart; the phones are
    // told the game has ended as far as their sockets take it at once.
    if (m_inputs)
        m_inputs->Stop();
    if (m_phones) {
        // The callbacks are cleared before Stop, so that nothing the service does while stopping
        // comes back into this window.
        m_phones->OnPressed = nullptr;
        m_phones->OnPhonesChanged = nullptr;
        m_phones->OnAnswered = nullptr;
        m_phones->OnWagered = nullptr;
        m_phones->Stop();
        // The view and the model were given the service, so both let go of it before it is
        // destroyed.
        if (m_phonesView)
            m_phonesView->SetService(nullptr);
        m_model->SetPhones(nullptr);
        m_phones.reset();
    }
    // Writes what is still waiting.
    m_gameWriter.reset();
    // The buttons are freed through the list, so this must come before the list itself is reset.
    FreeOwnedControls(CubeButtons.get());
    CubeButtons.reset();
    FreeOwnedControls(TopicButtons.get());
    TopicButtons.reset();
    TopicNames.reset();
    m_cubeCaps.clear();
    Settings.reset();
}

TShowPage TTIFoHlavni::CurrentPage() const
{
    return m_page;
}

// Sets the buttons and rounds for the coming page and shows it last. Callers that fill a page do
// so after this call, so anything hidden here, such as the player, has to be shown again by the
// filling.
void TTIFoHlavni::ShowPage(TShowPage page)
{
    if (page == TShowPage::Topics) {
        // The empty name also tells FormResize and the answer timer's handler that there is
        // nothing to fit.
        m_infoText.clear();
        ILblInfo->SetCaption(QString());
        ILblInfo->Repaint();
    }
    IBtnOdpoved->SetVisible(page == TShowPage::Question || page == TShowPage::Story);
    IIMPHlavni->SetVisible(false);
    IBtnZpet->SetVisible(page != TShowPage::Topics && !IsCoveringPage(page));
    // Coming to either grid ends the open cube: buzzing and answers are closed and OpenCube is
    // emptied. Going between a question and its justification leaves them alone.
    if (page == TShowPage::Topics || page == TShowPage::Cubes) {
        closeBuzzing();
        closeAnswers();
        OpenCube = {};
        updateStrip();
    }
    // CurrentPage() is still the page being left, since m_page changes only in showBookPage below.
    // Moved after that call, the condition could never be true.
    ISTmSpravna->SetEnabled(page == TShowPage::Question && CurrentPage() == TShowPage::Justification);
    if (page != TShowPage::Question)
        m_answerTimer->Clear();
    showBookPage(page);
}

// Serves the back button, the logo and a refused closing of the window. An ordinary question goes
// back to Cubes and a justification to its Question, while the logo leads from both straight to
// Topics.
void TTIFoHlavni::PAZpet_Click(QObject *sender)
{
    const TShowPage page = CurrentPage();
    if (page == TShowPage::Story) {
        if (IIMPHlavni->Mode() == mpPlaying || IIMPHlavni->Mode() == mpOpen)
            IIMPHlavni->Stop();
        else if (!IIMPHlavni->IsOpen())
            IIMPHlavni->Close(); // calls off an open still waiting for its recording
        SetPlayerButtons(false);
    }
    // These four pages have their own way out, which is taken before the sender is looked at; the
    // logo leaves them in the same way as the back button.
    if (page == TShowPage::Standings) {
        leaveStandings();
        return;
    }
    if (page == TShowPage::Figures) {
        leaveFigures();
        return;
    }
    if (page == TShowPage::BuzzerTest) {
        leaveBuzzerTest();
        return;
    }
    if (page == TShowPage::Join) {
        leaveJoinPage();
        return;
    }
    TShowPage target = page == TShowPage::Justification ? TShowPage::Question : TShowPage::Cubes;
    // The final has no cubes to choose from.
    if (page == TShowPage::Cubes || page == TShowPage::Topics || page == TShowPage::Final || isFinalCube()
        || sender == IDImLogo)
        target = TShowPage::Topics;
    ShowPage(target);
    raisePictureProblems();
}

// Away from the topics a request to close counts as one step back. From an ordinary question the
// first request shows the cubes, the second the topics, and the third closes the window. The
// sender is the window, not the logo, so no step is skipped.
void TTIFoHlavni::FormCloseQuery(QObject *, bool &canClose)
{
    canClose = CurrentPage() == TShowPage::Topics;
    if (!canClose)
        PAZpet_Click(this);
}

void TTIFoHlavni::IXTBObrazovkaPageChanged(QObject *)
{
    if (m_pictures->FollowPage(CurrentPage()))
        layOutPicture(CurrentPage());
    // The lists do not exist before FormCreate or after FormDestroy, and the notebook may change
    // pages then too.
    if (CurrentPage() != TShowPage::Topics || !TopicButtons)
        return;
    const int index = CurrentTopicNumber - 1;
    if (index < 0 || index >= TopicButtons->Count())
        return;
    // Back on the topics, the topic chosen last has the focus, so the keyboard goes on from there.
    if (auto *button = qobject_cast<TWinControl *>(TopicButtons->Item(index)); button && button->CanFocus())
        button->SetFocus();
}

void TTIFoHlavni::FitInfo()
{
    // The logo keeps its place and its click: the name gets only the room beside it.
    const int room = IPanHead->ClientWidth() - 2 * IPanHead->BorderWidth() - IDImLogo->Width() - m_answerTimer->Width()
        - buzzMarkWidth();
    const int floorHeight = Scaled(Designed::InfoFloorHeight);
    // DT_CALCRECT measures without drawing: it sets the rectangle to the text's extent. The
    // label's font is read anew at each call, so the heights tried below count at once.
    auto width = [this](const QString &text) {
        TCanvas canvas;
        canvas.Font().Assign(ILblInfo->Font());
        TRect rect{0, 0, 0, 0};
        DrawText(canvas, text, rect, DT_CALCRECT | DT_EXPANDTABS);
        return rect.Width();
    };
    // Starts from the designed height each time, so a name made smaller in a narrow window grows
    // again in a wider one. It then goes down one unit at a time, no lower than the floor, before
    // any text is cut.
    int height = Scaled(Designed::InfoHeight);
    ILblInfo->Font().SetHeight(-height);
    int nameWidth = width(m_infoText);
    while (nameWidth > room && height > floorHeight) {
        ILblInfo->Font().SetHeight(-(--height));
        nameWidth = width(m_infoText);
    }
    if (nameWidth > room) {
        // The longest start of the name that fits with the ellipsis after it.
        qsizetype fits = 0;
        qsizetype tooLong = std::min(m_infoText.size(), MaxLaidOutCharacters);
        // Halves the range between a length taken to fit and one taken as too long until they are
        // neighbours. With 20 characters of which 7 fit, the middles are 10 (too long), 5 and 7
        // (fit) and 8 (too long), which leaves fits at 7. If not even one character fits, the
        // caption is the ellipsis alone.
        while (tooLong - fits > 1) {
            const qsizetype middle = (fits + tooLong) / 2;
            if (width(m_infoText.left(middle) + u'…') <= room)
                fits = middle;
            else
                tooLong = middle;
        }
        ILblInfo->SetCaption(m_infoText.left(fits) + u'…');
    } else {
        ILblInfo->SetCaption(m_infoText);
    }
    ILblInfo->SizeToText();
    ILblInfo->Invalidate();
}

// The scale comes first, since both the name and the page are fitted to sizes that depend on it.
// An ordinary window keeps scale 1 at any size; only a full-screen layout is scaled.
void TTIFoHlavni::FormResize(QObject *)
{
    applyScale(isFullScreen() || m_fullScreenLayout ? FullScreenScale(QSize(ClientWidth(), ClientHeight())) : 1.0);
    if (!m_infoText.isEmpty())
        FitInfo();
    fitPage();
}

// Fits again what is already on the page, after a resize or a late picture. The two button grids
// fall under default and are not rebuilt here.
void TTIFoHlavni::fitPage()
{
    switch (CurrentPage()) {
    case TShowPage::Question: FitQuestion(); break;
    case TShowPage::Theme: FitTheme(); break;
    case TShowPage::Story: FitStory(); break;
    case TShowPage::Justification: FitJustification(); break;
    case TShowPage::Standings: fitStandings(); break;
    case TShowPage::Figures: m_figures->Fit(m_scale); break;
    default: break;
    }
}

// Counts the topic's data lines that are not blank: 30 lines with 2 of them blank give 28. The
// count is kept for each topic until FormDestroy, so the section is read once however often the
// grid is opened.
int TTIFoHlavni::CubeCap(const QString &topic)
{
    if (const auto known = m_cubeCaps.constFind(topic); known != m_cubeCaps.cend())
        return *known;
    TStringList lines;
    Settings->ReadSectionLines(topic + QStringLiteral(";DATA"), lines, false, false, true);
    int count = 0;
    for (int i = 0; i < lines.Count(); ++i)
        count += lines.Strings(i).trimmed().isEmpty() ? 0 : 1;
    m_cubeCaps.insert(topic, count);
    return count;
}

void TTIFoHlavni::PASeznam_Click(QObject *sender)
{
    const auto *button = qobject_cast<TControl *>(sender);
    if (!button || !TopicNames)
        return;
    // The tag is the topic's number from 1. Anything outside the list is ignored before any state
    // changes.
    const int n = int(button->Tag());
    if (n < 1 || n > TopicNames->Count())
        return;
    CurrentTopicNumber = n;
    const QString topic = TopicNames->Strings(n - 1);
    m_infoText = topic;
    FitInfo();

    // Kept for PAOblast_Click, which chooses the cube's page by it.
    BehaviourType = behaviourOf(topic);
    // The final has no grid, so it leaves here. While WalkingPages is set, its topic goes on to a
    // grid like the others.
    if (!WalkingPages && IsFinalTopic(topic)) {
        openFinal(topic);
        return;
    }
    // While the presenter picks a cube, the sound is made ready for the first story.
    if (BehaviourType == QLatin1String("PRIBEH") && !Silent)
        TMediaPlayer::PrepareBackend();
    // Built before the page is shown, so the previous topic's cubes do not appear on it.
    buildCubeGrid(topic);
    ShowPage(TShowPage::Cubes);
}

void TTIFoHlavni::buildCubeGrid(const QString &topic)
{
    TStringList captions;
    ReadCubeCaptions(*Settings, topic, captions);
    // A pyramid unless SEZNAM_TYP names something other than P, in either case of the letter.
    const bool pyramid = Settings->ReadString(topic, QStringLiteral("SEZNAM_TYP"), QStringLiteral("P")).toUpper()
        == QLatin1String("P");
    const int columns = Settings->ReadInteger(topic, QStringLiteral("POCET_VODOROVNE"), 7);
    const int rows = Settings->ReadInteger(topic, QStringLiteral("POCET_SVISLE"), 6);
    const int horizontalGap = Settings->ReadInteger(topic, QStringLiteral("MEZERA_VODOROVNE"), 25);
    const int verticalGap = Settings->ReadInteger(topic, QStringLiteral("MEZERA_SVISLE"), 25);
    const int startRow = Settings->ReadInteger(topic, QStringLiteral("STARTOVNI_POZICE"), 1);
    IPanOblast->Font().SetHeight(-Scaled(Designed::CubeFont));
    // The grid's buttons are kept from topic to topic: a thousand cubes change in a frame.
    RebuildButtonGrid(IPanOblast, newGridButton, CubeButtons.get(), ButtonHoverColor, ButtonBackColor,
                      &captions, pyramid, startRow, Scaled(verticalGap), Scaled(horizontalGap), rows, columns,
                      [this](QObject *cube) { PAOblast_Click(cube); }, CubeCap(topic));
    // Must follow the rebuilding, which sets the kept buttons up for this topic.
    hideOpenedCubes();
}

// The clicked cube disappears at once, before its page opens. With a BehaviourType that is none of
// the three, no page opens and the grid stays.
void TTIFoHlavni::PAOblast_Click(QObject *sender)
{
    auto *cube = qobject_cast<TControl *>(sender);
    if (!cube || !TopicNames)
        return;
    cube->SetVisible(false);
    if (CurrentTopicNumber < 1 || CurrentTopicNumber > TopicNames->Count())
        return;
    CurrentTopic = TopicNames->Strings(CurrentTopicNumber - 1);
    // The cube's number is also the key of its line in the topic's ;DATA section.
    const int n = int(cube->Tag());
    if (BehaviourType == QLatin1String("OTAZKY") || BehaviourType == QLatin1String("TEMA")
        || BehaviourType == QLatin1String("PRIBEH"))
        openedCube({CurrentTopic, n}, cubeFields(CurrentTopic, n));
    if (BehaviourType == QLatin1String("OTAZKY")) {
        // In all three branches the page is shown before it is filled: the filling ends in a fit,
        // and a picture that becomes ready is fitted only if its page is already the current one.
        ShowPage(TShowPage::Question);
        FillQuestion(CurrentTopic, n);
    } else if (BehaviourType == QLatin1String("TEMA")) {
        ShowPage(TShowPage::Theme);
        FillTheme(CurrentTopic, n);
    } else if (BehaviourType == QLatin1String("PRIBEH")) {
        ShowPage(TShowPage::Story);
        FillStory(CurrentTopic, n);
    }
    publish();
    raisePictureProblems();
}

// The two lists belong together by position: with POLE_DATA "OBRAZEK;TEMA_TEXT", the second part
// of the cube's line is its TEMA_TEXT. The names are split with unescaping on in any case; for the
// values the caller decides.
TDFieldPair TTIFoHlavni::cubeFields(const QString &topic, int cube, bool unescape)
{
    return {SplitText(Settings->ReadString(topic, QStringLiteral("POLE_DATA"), QString()), QStringLiteral(";"), true),
            SplitText(Settings->ReadString(topic + QStringLiteral(";DATA"), QString::number(cube), QString()),
                      QStringLiteral(";"), unescape)};
}

// What "?" does depends on the page. ShowPage makes the button visible just for questions and
// stories, so the other pages handled here have to show it themselves.
void TTIFoHlavni::IBtnOdpovedClick(QObject *)
{
    switch (CurrentPage()) {
    case TShowPage::Question: RevealQuestion(); break;
    case TShowPage::Story: RevealStory(); break;
    case TShowPage::Final: finalAnswerButton(); break;
    // After the final's standings, "?" shows the game's figures.
    case TShowPage::Standings: ShowFigures(); break;
    case TShowPage::Theme:
        // An ordinary theme has nothing to reveal; in the final, the button on the theme starts
        // the reveal.
        if (isFinalCube())
            startFinalReveal();
        break;
    default: break;
    }
    // A reveal can change what is shown without a change of page, so the new state is published
    // here as well.
    publish();
    raisePictureProblems();
}
