// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Keys as buzzers in a real window on an X server of the test's own (Xvfb),
// typed by XTEST as a keyboard types them, with the X server's own times.
#include "fixturewindow.h"
#include "tbutton.h"
#include "tbuzzerinputs.h"
#include "ttlabel.h"
#include "tscorestrip.h"
#include "ttscorebox.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "virtualpad.h"

namespace {

// buzzers.dat: Červení, Modří and Zelení; Q is Červení's key, W Modří's.
struct Window : FixtureWindow {
    Window()
        : FixtureWindow(QStringLiteral("buzzers.dat"))
    {
        form->BuzzerInputs()->Bindings().Bind(0, TBuzzer::OfKey('Q'));
        form->BuzzerInputs()->Bindings().Bind(1, TBuzzer::OfKey('W'));
        // The controllers start after the first frame; a made-up one needs them.
        QTRY_VERIFY(form->BuzzerInputs()->ControllersReady());
        form->activateWindow();
    }

    void openQuestion()
    {
        form->PASeznam_Click(form->TopicButtons->Item(0));
        qobject_cast<TButton *>(form->CubeButtons->Item(0))->Click();
    }
};

// Types the keys through XTEST and waits for it: the show's thread is held meanwhile.
bool type(const QStringList &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

} // namespace

class tst_BuzzerKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void theFirstKeyGetsTheHeaderAndTheFrame()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        w.openQuestion();
        QVERIFY(type({QStringLiteral("w"), QStringLiteral("q")}));
        QTRY_COMPARE(w.form->BuzzRound()->Order().size(), 2);
        QCOMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(1));
        QVERIFY(w.form->ILblBzucak->Visible());
        QCOMPARE(w.form->ILblBzucak->Caption(), QStringLiteral("Modří"));
        QVERIFY(w.form->Strip()->ScoreBoxes.at(1)->Buzzed());
        QVERIFY(!w.form->Strip()->ScoreBoxes.at(0)->Buzzed());
        // Twenty milliseconds apart on the X server's clock, whatever the show's thread did.
        QVERIFY(w.form->BuzzRound()->Order().at(1).GapMs >= 15);
        // Nothing else heard them: no letter went to the page, no key of the show ran.
        QCOMPARE(w.form->CurrentPage(), TShowPage::Question);
    }

    // A key typed while the show's thread is held, then a controller's button
    // read on its own thread before the show gets to the key: the key was first.
    void aKeyWaitingBehindABusyShowKeepsItsPlace()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form));
        VirtualPad pad(4);
        QVERIFY2(pad.joystick, SDL_GetError());
        const QString device = pad.device();
        QTRY_VERIFY(w.form->BuzzerInputs()->ControllersReady() && w.form->BuzzerInputs()->ControllerNumber(device) > 0);
        w.form->BuzzerInputs()->Bindings().Bind(2, TBuzzer::OfButton(device, 1));
        w.openQuestion();

        QVERIFY(type({QStringLiteral("q")}));
        QThread::msleep(30);
        pad.press(1, true);
        QThread::msleep(30);
        QTRY_COMPARE(w.form->BuzzRound()->Order().size(), 2);
        QCOMPARE(w.form->BuzzRound()->Winner(), std::optional<int>(0));
    }

private:
    QTemporaryDir m_config;
};

QTEST_MAIN(tst_BuzzerKeys)
#include "tst_buzzerkeys.moc"
