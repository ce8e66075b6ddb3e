// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tapplication.h"

#include "exceptions.h"
#include "tform.h"
#include "tsoundbackend.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

TApplication *TApplication::Instance()
{
    static QPointer<TApplication> instance;
    if (!instance && QCoreApplication::instance())
        instance = new TApplication(QCoreApplication::instance());
    return instance;
}

TApplication::TApplication(QObject *parent)
    : QObject(parent)
{
}

void TApplication::adoptForm(TForm *form)
{
    m_forms.append(form);
    if (!m_mainForm)
        m_mainForm = form;
    form->AfterConstruction();
}

TForm *TApplication::MainForm() const
{
    return m_mainForm;
}

TForm *TApplication::ActiveForm() const
{
    return qobject_cast<TForm *>(QApplication::activeWindow());
}

int TApplication::Run()
{
    int code = 0;
    if (m_mainForm) {
        // Closing the main form ends the loop, not the closing of the last window,
        // so a message box left over after it cannot keep the program alive.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        if (!m_mainForm->isVisible())
            m_mainForm->Show();
        if (m_mainForm)
            code = QCoreApplication::exec();
    }
    FreeForms();
    return code;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void TApplication::FreeForms()
{
    while (!m_forms.isEmpty()) {
        QPointer<TForm> form = m_forms.takeLast();
        if (form)
            form->Free();
    }
}

void TApplication::MessageBeep(unsigned type)
{
    QString name;
    switch (type) {
    case 0x10: name = QStringLiteral("error"); break;
    case 0x20: name = QStringLiteral("question"); break;
    case 0x30: name = QStringLiteral("warning"); break;
    case 0x40: name = QStringLiteral("information"); break;
    default: name = QStringLiteral("default"); break;
    }
    m_beepsPlayed.append(name);
    playEffect(QStringLiteral(":/sounds/beep-%1.wav").arg(name));
}

void TApplication::PlaySound(const QString &name)
{
    m_beepsPlayed.append(name);
    playEffect(QStringLiteral(":/sounds/%1.wav").arg(name));
}

void TApplication::playEffect(const QString &path)
{
    // Without a sound device, or the program's sound module, the bell it is.
    TSoundBackend *backend = QFile::exists(path) ? SoundBackend() : nullptr;
    if (!backend || !backend->HasOutput()) {
        QApplication::beep();
        return;
    }
    backend->PlayEffect(QStringLiteral("qrc") + path);
}

void TApplication::HandleException(std::exception_ptr error) noexcept
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        return;
    } catch (const Exception &e) {
        message = e.Message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    try {
        if (OnException)
            OnException(message);
        else
            showException(message);
    } catch (...) {
        // The error display itself failed; there is nowhere left to report to.
    }
}

void TApplication::showException(const QString &message)
{
    // An error raised while an error is on screen (a failing paint, say) would
    // otherwise stack dialogs without end.
    if (m_showingError)
        return;
    if (!m_errorDisplay) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m_title), message.toLocal8Bit().constData());
        return;
    }
    m_showingError = true;
    try {
        m_errorDisplay(message);
    } catch (...) {
        m_showingError = false;
        throw;
    }
    m_showingError = false;
}

void MessageBeep(unsigned type)
{
    if (TApplication *app = Application())
        app->MessageBeep(type);
}

bool TApplication::HelpContext(int context)
{
    m_helpRequests.append(context);
    return true;
}
