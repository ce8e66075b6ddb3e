// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The controllers through SDL's joystick API, which also counts buzzer boxes
// that are no game pads. SDL is started with its joysticks alone, on the
// reading thread, which pumps its events and stamps each button as it reads it.
#include "tcontrollers.h"

#include "buzzclock.h"

#include <SDL.h>

#include <QHash>
#include <QList>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How long the reading thread sleeps between looks: a press waits at most this
// long to be stamped.
constexpr Uint32 PollMs = 1;

class TSdlControllers final : public TControllers
{
public:
    ~TSdlControllers() override
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    TDone Start() override
    {
        // Shared with the thread, which may still be inside set_value when get returns.
        auto started = std::make_shared<std::promise<QString>>();
        std::future<QString> result = started->get_future();
        m_thread = std::thread([this, started] { run(*started); });
        const QString why = result.get();
        if (why.isEmpty())
            return {};
        m_thread.join();
        return TFailure{why};
    }

    int Number(const QString &device) const override
    {
        const std::lock_guard lock(m_mutex);
        const qsizetype index = m_order.indexOf(device);
        return index < 0 ? 0 : int(index) + 1;
    }

private:
    void run(std::promise<QString> &started)
    {
        // The program's own handlers stay; the show may be in the background
        // while the host works the presenter's screen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
            started.set_value(QStringLiteral("ovladače nelze číst: %1").arg(QString::fromUtf8(SDL_GetError())));
            return;
        }
        SDL_JoystickEventState(SDL_ENABLE);
        started.set_value(QString());
        while (!m_stop) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                handle(event, BuzzClockNow());
            SDL_Delay(PollMs);
        }
        for (SDL_Joystick *joystick : std::as_const(m_open))
            SDL_JoystickClose(joystick);
        SDL_Quit();
    }

    void handle(const SDL_Event &event, qint64 stamp)
    {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            attach(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            detach(event.jdevice.which);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (const auto device = m_devices.constFind(event.jbutton.which); device != m_devices.cend() && OnButton)
                OnButton({TBuzzer::OfButton(*device, event.jbutton.button), event.type == SDL_JOYBUTTONDOWN, stamp});
            break;
        default:
            break;
        }
    }

    void attach(int index)
    {
        SDL_Joystick *joystick = SDL_JoystickOpen(index);
        if (!joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        if (m_devices.contains(id)) {
            SDL_JoystickClose(joystick);
            return;
        }
        char guid[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
        QString device = QString::fromLatin1(guid).toLower();
        // Four buzzers of one kind on one receiver are four controllers.
        {
            const std::lock_guard lock(m_mutex);
            const QString kind = device;
            for (int n = 2; m_order.contains(device); ++n)
                device = kind + QStringLiteral("#%1").arg(n);
            m_order.append(device);
        }
        m_open.insert(id, joystick);
        m_devices.insert(id, device);
        if (OnDevice)
            OnDevice(device, QString::fromUtf8(SDL_JoystickName(joystick)), true);
    }

    void detach(SDL_JoystickID id)
    {
        const QString device = m_devices.take(id);
        SDL_Joystick *joystick = m_open.take(id);
        if (device.isEmpty())
            return;
        const QString name = QString::fromUtf8(SDL_JoystickName(joystick));
        SDL_JoystickClose(joystick);
        {
            const std::lock_guard lock(m_mutex);
            m_order.removeAll(device);
        }
        if (OnDevice)
            OnDevice(device, name, false);
    }

    std::atomic<bool> m_stop = false;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    // The plugged-in controllers' identities in the order they came.
    QList<QString> m_order;
    // Known on the reading thread alone.
    QHash<SDL_JoystickID, SDL_Joystick *> m_open;
    QHash<SDL_JoystickID, QString> m_devices;
};

} // namespace

extern "C" Q_DECL_EXPORT TControllers *vortena_create_controllers()
{
    return new TSdlControllers;
}
