// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Shows the message dialogs of the README one after another and saves each as
// it looks on the screen, frame included, to be looked at:
//   dialogshots FOLDER   (on a desktop, or under Xvfb with a window manager)
#include "messagedialogs.h"
#include "tapplication.h"
#include "ttbitbtn.h"
#include "ttifohlasky.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

TTIFoHlasky *shownDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<TTIFoHlasky *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs show(), and after waitMs saves the dialog with a margin around its frame
// to FOLDER/name.png, first running prepare() on it; then closes it.
void shoot(const QString &folder, const QString &name, int waitMs, const std::function<void(TTIFoHlasky *)> &prepare,
           const std::function<void()> &show)
{
    QTimer::singleShot(waitMs, [=] {
        TTIFoHlasky *dialog = shownDialog();
        if (!dialog)
            return;
        if (prepare)
            prepare(dialog);
        QTimer::singleShot(400, [=] {
            const QRect frame = dialog->frameGeometry().adjusted(-12, -12, 12, 12);
            QGuiApplication::primaryScreen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .save(QDir(folder).filePath(name + QStringLiteral(".png")));
            dialog->close();
        });
    });
    show();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    shoot(folder, QStringLiteral("dialog-missing-file"), 600, {},
          [] { ShowErrorMessage(QString::fromUtf8("Nebyl nalezen soubor s nastavením!")); });

    shoot(
        folder, QStringLiteral("dialog-confirmation-details"), 600,
        [](TTIFoHlasky *dialog) {
            // Opened as a user opens it, by the underlined letter of "&Detail >>".
            QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
                QApplication::sendEvent(focused, &key);
            }
        },
        [] {
            ShowStandardMessage(4, QString::fromUtf8("Začít kolo znovu? Odehrané kostky se znovu ukážou."),
                                QPoint(-1, -1), 0x20, nullptr,
                                QString::fromUtf8("Téma: Zeměpis\nOdehráno: 7 z 15 kostek\nPoslední: 12. Lomnický štít"),
                                1, 0, nullptr, std::nullopt, false);
        });

    shoot(folder, QStringLiteral("dialog-countdown"), 2300, {}, [] {
        ShowStandardMessage(0, QString::fromUtf8("Přestávka končí, kvíz pokračuje dalším tématem."), QPoint(-1, -1),
                            0x40, nullptr, QString(), 0, 10, nullptr, std::nullopt, false);
    });

    TDEntryList boxes = QList<TDEntry>{{QString::fromUtf8("&Přehrávat příběhy nahlas"), true},
                                       {QString::fromUtf8("Ukázat &zdůvodnění"), true},
                                       {QString::fromUtf8("Míchat &pořadí kostek (brzy)"), false, false}};
    shoot(folder, QStringLiteral("dialog-check-boxes"), 600, {}, [&boxes] {
        ShowStandardMessage(4, QString::fromUtf8("Jak hrát další kolo?"), QPoint(-1, -1), 0x20, nullptr, QString(), 1, 0,
                            &boxes, std::nullopt, false);
    });
    TTBitBtn::FreeKindGlyphs();
    return 0;
}
