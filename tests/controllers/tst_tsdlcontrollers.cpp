// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "buzzclock.h"
#include "tcontrollers.h"

#include "virtualpad.h"

#include <QList>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <mutex>

namespace {

// What the reading thread told, kept for the test's thread.
struct Heard {
    // Guards both lists: the callbacks set in initTestCase() append under it, and the take methods
    // empty under it.
    std::mutex mutex;
    QList<TBuzzerEvent> buttons;
    QStringList devices; // "+identity" or "-identity"

    // Hands over what has been heard so far and leaves an empty list, so an event is given out
    // once. A caller that waits for several events has to add up the results itself.
    QList<TBuzzerEvent> takeButtons()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(buttons, {});
    }
    QStringList takeDevices()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(devices, {});
    }
};

} // namespace

// The tests share one TControllers and one m_heard. Each test therefore waits for the events of
// its own detached pads before it ends, or they would turn up in the next test's lists.
class tst_TSdlControllers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TResult<std::unique_ptr<TControllers>> controllers = CreateControllers();
        QVERIFY2(controllers, qPrintable(controllers.Reason()));
        m_controllers = std::move(controllers).Value();
        // The callbacks are in place before Start(), so that nothing read early is missed.
        m_controllers->OnButton = [this](const TBuzzerEvent &event) {
            const std::lock_guard lock(m_heard.mutex);
            m_heard.buttons.append(event);
        };
        m_controllers->OnDevice = [this](const QString &device, const QString &, bool attached) {
            const std::lock_guard lock(m_heard.mutex);
            m_heard.devices.append((attached ? u'+' : u'-') + device);
        };
        const TDone started = m_controllers->Start();
        QVERIFY2(started, qPrintable(started.Reason()));
    }

    void aButtonIsStampedAsItIsRead()
    {
        VirtualPad pad;
        QVERIFY2(pad.joystick, SDL_GetError());
        QStringList devices;
        QTRY_VERIFY((devices += m_heard.takeDevices()).size() == 1);
        // Drops the leading "+" that OnDevice put before the identity.
        const QString device = devices.first().mid(1);
        // Just 32 hex digits and no "#2" behind them: the pad is the first of its kind.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(device).hasMatch(), qPrintable(device));
        QVERIFY(m_controllers->Number(device) > 0);

        // The two clock readings enclose the press and its arrival here, so the stamp must lie
        // between them, ends included.
        const qint64 before = BuzzClockNow();
        pad.press(2, true);
        QList<TBuzzerEvent> buttons;
        QTRY_VERIFY(!(buttons += m_heard.takeButtons()).isEmpty());
        const qint64 after = BuzzClockNow();
        QCOMPARE(buttons.first().Buzzer, TBuzzer::OfButton(device, 2));
        QVERIFY(buttons.first().Down);
        QVERIFY(buttons.first().Stamp >= before && buttons.first().Stamp <= after);
        pad.press(2, false);
        // Taken into lists that only grow: a QTRY checks its condition once more at the end.
        QTRY_COMPARE((buttons += m_heard.takeButtons()).size(), 2);
        QVERIFY(!buttons.last().Down);

        pad.detach();
        QTRY_COMPARE(devices += m_heard.takeDevices(), (QStringList{u'+' + device, u'-' + device}));
        QCOMPARE(m_controllers->Number(device), 0);
    }

    void twoOfAKindAreTwoControllers()
    {
        VirtualPad first;
        VirtualPad second;
        QStringList devices;
        QTRY_VERIFY((devices += m_heard.takeDevices()).size() == 2);
        // Equal pads share an identity; the one listed second has "#2" added, and its number is
        // the next one up.
        QCOMPARE(devices.at(1), devices.at(0) + QStringLiteral("#2"));
        const QString kind = devices.at(0).mid(1);
        QCOMPARE(m_controllers->Number(kind) + 1, m_controllers->Number(kind + QStringLiteral("#2")));
        second.press(0, true);
        QList<TBuzzerEvent> buttons;
        QTRY_VERIFY(!(buttons += m_heard.takeButtons()).isEmpty());
        QCOMPARE(buttons.first().Buzzer.Device, kind + QStringLiteral("#2"));
        second.detach();
        first.detach();
        // The button of the second pad is never let go, so the second button event can come only
        // after its detach.
        QTRY_COMPARE((devices += m_heard.takeDevices()).size(), 4);
        QTRY_COMPARE((buttons += m_heard.takeButtons()).size(), 2);
    }

    // The callbacks write into m_heard, so the controllers go while it still exists.
    void cleanupTestCase() { m_controllers.reset(); }

private:
    Heard m_heard;
    std::unique_ptr<TControllers> m_controllers;
};

QTEST_GUILESS_MAIN(tst_TSdlControllers)
#include "tst_tsdlcontrollers.moc"
