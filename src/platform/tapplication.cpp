#include "tapplication.h"

#include "exceptions.h"
#include "tform.h"

#include <QApplication>
#include <QMessageBox>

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

void TApplication::MessageBeep(unsigned)
{
    QApplication::beep();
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
    // otherwise stack message boxes without end.
    if (m_showingError)
        return;
    m_showingError = true;
    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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
