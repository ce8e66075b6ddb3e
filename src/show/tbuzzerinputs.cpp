// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tbuzzerinputs.h"

#include "bindingsfile.h"
#include "buzzerkeynames.h"
#include "tapplication.h"
#include "tbuzzerkeys.h"
#include "tcontrollers.h"

#include <QDir>
#include <QTimer>

namespace {

// A file written by hand (or by an older version) may bind a key the show
// needs; such a binding would silently take the key from the show, so it is
// dropped as the test page would have refused it. The refusals, one a key.
QStringList dropShowKeys(TBuzzerBindings &bindings)
{
    QStringList refusals;
    TBuzzerBindings kept;
    for (int place = 0; place < TBuzzerBindings::Places; ++place) {
        for (const TBuzzer &buzzer : bindings.Buzzers(place)) {
            const QString refusal = buzzer.Kind == TBuzzer::Key ? BuzzerKeyRefusal(buzzer.KeyCode) : QString();
            if (refusal.isEmpty())
                kept.Bind(place, buzzer);
            else if (!refusals.contains(refusal))
                refusals.append(refusal);
        }
    }
    bindings = kept;
    return refusals;
}

} // namespace

TBuzzerInputs::TBuzzerInputs(THandler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

TBuzzerInputs::~TBuzzerInputs() = default;

void TBuzzerInputs::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_keys = std::make_unique<TBuzzerKeys>(m_handler);
    QTimer::singleShot(0, this, [this] { Application()->Guard([this] { startControllers(); }); });
    readBindings();
}

void TBuzzerInputs::Stop()
{
    m_controllers.reset();
    m_keys.reset();
}

int TBuzzerInputs::ControllerNumber(const QString &device) const
{
    return m_controllers ? m_controllers->Number(device) : 0;
}

void TBuzzerInputs::readBindings()
{
    const TBindingsFile file = ReadBuzzerBindings();
    m_bindings = file.Bindings;
    const QString path = QDir::toNativeSeparators(BuzzerBindingsPath());
    if (const QStringList refusals = dropShowKeys(m_bindings); !refusals.isEmpty()) {
        // The file is left as it is: the test page writes it anew at the next binding.
        QTimer::singleShot(0, this, [this, path, refusals] {
            emit problem(QStringLiteral("Některé bzučáky z „%1“ nelze použít, ostatní platí.").arg(path),
                         refusals.join(QLatin1Char('\n')));
        });
    }
    if (file.Status != TBindingsFile::Broken)
        return;
    // Said once, over the window; the file stays aside for whoever wants it back.
    const QString aside = file.SetAside.isEmpty()
        ? QString()
        : QStringLiteral("Soubor zůstal vedle jako „%1“.").arg(QDir::toNativeSeparators(file.SetAside));
    QTimer::singleShot(0, this, [this, path, reason = file.Problem, aside] {
        emit problem(QStringLiteral("Bzučáky týmů z „%1“ nelze použít: %2. Týmy zatím bzučáky nemají.").arg(path, reason),
                     aside);
    });
}

void TBuzzerInputs::startControllers()
{
    if (!m_keys)
        return;
    TResult<std::unique_ptr<TControllers>> controllers = CreateControllers();
    if (!controllers) {
        m_controllersProblem = controllers.Reason();
        return;
    }
    std::unique_ptr<TControllers> started = std::move(controllers).Value();
    // From the reading thread to the show's: the stamp was taken there.
    started->OnButton = [this](const TBuzzerEvent &event) {
        QMetaObject::invokeMethod(this, [this, event] { Application()->Guard([&] { m_handler(event); }); },
                                  Qt::QueuedConnection);
    };
    started->OnDevice = [this](const QString &, const QString &name, bool attached) {
        QMetaObject::invokeMethod(
            this, [this, name, attached] { Application()->Guard([&] { emit controllerChanged(name, attached); }); },
            Qt::QueuedConnection);
    };
    if (const TDone running = started->Start(); !running) {
        m_controllersProblem = running.Reason();
        return;
    }
    m_controllers = std::move(started);
}
