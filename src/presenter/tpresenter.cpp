// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tpresenter.h"

#include "tifomoderator.h"
#include "tshowmodel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QTimer>

namespace {

// The desktop's frame around a window: known once the window is framed, until
// then guessed from the form's outer size, the caption bar taking the height
// the sides do not.
QMargins frameMargins(TForm *form)
{
    if (const QWindow *window = form->windowHandle(); window && !window->frameMargins().isNull())
        return window->frameMargins();
    const QSize extra = form->OuterSize() - form->size();
    const int side = std::max(extra.width() / 2, 0);
    return QMargins(side, std::max(extra.height() - side, 0), side, side);
}

} // namespace

TPresenter::TPresenter(TForm *show, std::shared_ptr<TShowModel> model)
    : QObject(show)
    , m_show(show)
    , m_model(std::move(model))
{
    // Qt moves the windows of a screen that goes before it says so; both are placed again after.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *screen) { screensChanged(screen); });
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *) { screensChanged(nullptr); });
}

TPresenter::~TPresenter()
{
    delete m_window;
}

bool TPresenter::IsOpen() const
{
    return m_window && m_window->isVisible();
}

void TPresenter::Open()
{
    if (!m_show || IsOpen())
        return;
    if (!m_window)
        m_window = new TTIFoModerator(m_model, m_show);
    Place(QGuiApplication::screens());
    m_window->Refresh();
}

void TPresenter::Close()
{
    if (m_window)
        m_window->hide();
}

void TPresenter::Toggle()
{
    if (IsOpen())
        Close();
    else
        Open();
}

void TPresenter::screensChanged(QScreen *removed)
{
    if (!IsOpen())
        return;
    QTimer::singleShot(0, this, [this, removed = QPointer<QScreen>(removed)] {
        QList<QScreen *> screens = QGuiApplication::screens();
        if (removed)
            screens.removeAll(removed.data());
        Place(screens);
    });
}

void TPresenter::Place(const QList<QScreen *> &screens)
{
    if (!m_show || !m_window || screens.isEmpty())
        return;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!screens.contains(primary))
        primary = screens.constFirst();
    // The show stays on the screen it is on while that is another than the presenter's.
    QScreen *projector = m_show->screen() != primary && screens.contains(m_show->screen()) ? m_show->screen() : nullptr;
    for (QScreen *screen : screens) {
        if (!projector && screen != primary)
            projector = screen;
    }

    m_window->setScreen(primary);
    if (projector) {
        m_window->PlaceFrameAt(primary->availableGeometry().topLeft());
        m_window->showMaximized();
        if (m_show->screen() != projector || !m_show->isFullScreen()) {
            m_show->SetFullScreen(false);
            m_show->setScreen(projector);
            m_show->PlaceFrameAt(projector->availableGeometry().topLeft());
            if (!m_show->isVisible())
                m_show->Show();
            m_show->SetFullScreen(true);
        }
        return;
    }

    // One screen: the show as a window at the left at its size, the presenter
    // beside it in the rest, both placed by their frames.
    const QRect area = primary->availableGeometry();
    m_show->SetFullScreen(false);
    m_show->setScreen(primary);
    m_show->PlaceFrameAt(area.topLeft());
    if (!m_show->isVisible())
        m_show->Show();
    const QMargins frame = frameMargins(m_show);
    const int left = std::min(area.left() + frame.left() + m_show->width() + frame.right(),
                              area.right() + 1 - m_window->minimumWidth() - frame.left() - frame.right());
    m_window->setWindowState(m_window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    m_window->resize(std::max(area.right() + 1 - left - frame.left() - frame.right(), m_window->minimumWidth()),
                     std::max(area.height() - frame.top() - frame.bottom(), m_window->minimumHeight()));
    m_window->PlaceFrameAt(QPoint(left, area.top()));
    m_window->show();
}

TPresenter *AttachPresenter(TForm *show, std::shared_ptr<TShowModel> model, bool open)
{
    auto *presenter = new TPresenter(show, model);
    QObject::connect(model.get(), &TShowModel::presenterToggled, presenter, &TPresenter::Toggle);
    if (open)
        QTimer::singleShot(0, presenter, &TPresenter::Open);
    return presenter;
}
