// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "dialogrun.h"
#include "messagedialogs.h"
#include "soundmonitor.h"
#include "stepbound.h"
#include "stringtable.h"
#include "tapplication.h"
#include "ttbitbtn.h"
#include "ttcustomlabel.h"
#include "ttimage.h"
#include "ttpanel.h"

#include "core/exceptions.h"

#include <QTest>

namespace {

// The modal result the test closes a dialog with that the keys left open.
constexpr int StillOpen = 99;

// What a callback saw in the open dialog. It is held by a shared pointer, filled while the dialog
// runs and compared after the Show call has returned.
struct Seen {
    QString caption;
    QStringList buttons;
    QImage picture;
    QString fontName;
    int fontSize = 0;
    QString buttonFont;
};

} // namespace

// Showing a dialog holds the test until the dialog is closed. A test therefore hands WhileShown()
// a callback first and calls the Show function after it; the callback looks at the dialog, works
// it and closes it, and the checks on what it saw follow the call.
class tst_MessageDialogs : public QObject
{
    Q_OBJECT

private slots:
    void types_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("withDetail");
        // The "&" stands before the letter that is underlined, which the key tests below press.
        const QStringList ok{"&OK"};
        const QStringList okDetail{"&OK", "&Detail >>"};
        const QStringList yesNo{"&Ano", "&Ne"};
        const QStringList yesNoDetail{"&Ano", "&Ne", "&Detail >>"};
        QTest::newRow("0 information") << 0 << "Informace" << "RAZGINFORMACE" << ok << okDetail;
        QTest::newRow("1 warning") << 1 << QString::fromUtf8("Varování") << "RAZGVAROVANI" << ok << okDetail;
        QTest::newRow("2 as 0") << 2 << "Informace" << "RAZGINFORMACE" << ok << okDetail;
        QTest::newRow("3 error") << 3 << "Chyba" << "RAZGCHYBA" << ok << okDetail;
        QTest::newRow("4 confirmation") << 4 << QString::fromUtf8("Potvrzení") << "RAZGPOTVRZENI" << yesNo << yesNoDetail;
        QTest::newRow("5 error with Ano/Ne") << 5 << "Chyba" << "RAZGCHYBA" << yesNo << yesNoDetail;
        QTest::newRow("6 warning with Ano/Ne") << 6 << QString::fromUtf8("Varování") << "RAZGVAROVANI" << yesNo
                                               << yesNoDetail;
        // Numbers past 6 fall back to the information dialog, as 2 does; 255 tries one far outside
        // the range.
        QTest::newRow("7 as 0") << 7 << "Informace" << "RAZGINFORMACE" << ok << okDetail;
        QTest::newRow("255 as 0") << 255 << "Informace" << "RAZGINFORMACE" << ok << okDetail;
    }

    void types()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, withDetail);
        const TMessageType info = MessageTypeOf(type);
        QCOMPARE(info.Caption, caption);
        QCOMPARE(info.Picture, picture);
        // No standard button is the default, and none has a fourth value.
        auto captions = [](const TDEntryList &list) {
            // An entry holds the caption, the default flag and the result, in this order.
            QStringList result;
            for (const TDEntry &entry : *list) {
                result.append(ReadTextStrict(entry.at(0)));
                // An entry that is a default or has an extra value puts one more string in the
                // list, so {"&OK"} would become {"&OK", "<not plain>"} and the comparison with the
                // row fails.
                if (ReadFlagStrict(entry.at(1)) || entry.size() != 3)
                    result.append(QStringLiteral("<not plain>"));
            }
            return result;
        };
        QCOMPARE(captions(StandardButtons(type, false)), buttons);
        QCOMPARE(captions(StandardButtons(type, true)), withDetail);
        // Yes and OK give 1, No 2, the detail button 0.
        const TDEntryList detail = StandardButtons(type, true);
        // The first entry is Ano or OK and the last is the detail button. The 2 of Ne is not
        // looked at here; the Alt+N rows of buttonsAnswerTheirUnderlinedLetter() cover it.
        QCOMPARE(ReadIntegerStrict(detail->first().at(2)), 1);
        QCOMPARE(ReadIntegerStrict(detail->last().at(2)), 0);

        // Shown: the caption, the buttons and the picture, which is the bitmap compiled in.
        auto seen = std::make_shared<Seen>();
        WhileShown([seen](TTIFoHlasky *dialog) {
            seen->caption = dialog->Caption();
            // The row has four places, and those without a button are hidden. The captions are
            // compared as a list, so their order counts too.
            for (int i = 0; i < 4; ++i) {
                if (dialog->RowButton(i)->Visible())
                    seen->buttons.append(dialog->RowButton(i)->Caption());
            }
            seen->picture = dialog->IImgObrazek->Picture();
            dialog->close();
        });
        // The detail text is empty, so the dialog must show the plain buttons, without "&Detail
        // >>".
        ShowStandardMessage(type, QStringLiteral("Zpráva"), QPoint(-1, -1), 0, nullptr, QString(), 0, 0, nullptr,
                            std::nullopt, false);
        QCOMPARE(seen->caption, caption);
        QCOMPARE(seen->buttons, buttons);
        QCOMPARE(seen->picture.size(), QSize(32, 32));
        // Both sides are brought to one pixel format, because QImage's comparison would otherwise
        // depend on how the colours are stored and not on the colours alone.
        QCOMPARE(seen->picture.convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral(":/pictures/%1.bmp").arg(picture)).convertToFormat(QImage::Format_RGB32));
    }

    void picturesHave256Colours()
    {
        for (const char *name : {"RAZGCHYBA", "RAZGVAROVANI", "RAZGPOTVRZENI", "RAZGINFORMACE"}) {
            const QImage image(QStringLiteral(":/pictures/%1.bmp").arg(QLatin1String(name)));
            QCOMPARE(image.size(), QSize(32, 32));
            // Qt loads a bitmap of 8 bits a pixel as Indexed8. One saved again in true colour
            // would look the same in types() but fail here.
            QCOMPARE(image.format(), QImage::Format_Indexed8);
        }
    }

    void detailButtonCountsFromTheLeft()
    {
        auto seen = std::make_shared<QString>();
        WhileShown([seen](TTIFoHlasky *dialog) {
            // Keeps the caption of the default button; if none is the default, the string stays
            // empty and the check fails.
            for (int i = 0; i < 4; ++i) {
                if (dialog->RowButton(i)->Default())
                    *seen = dialog->RowButton(i)->Caption();
            }
            dialog->close();
        });
        // With a detail text the row is "&Ano", "&Ne", "&Detail >>", so the 3 makes the third
        // button from the left the default.
        ShowStandardMessage(4, QStringLiteral("Smazat?"), QPoint(-1, -1), 0, nullptr, QStringLiteral("Podrobnosti"), 3, 0,
                            nullptr, std::nullopt, false);
        QCOMPARE(*seen, QStringLiteral("&Detail >>"));
    }

    void buttonsAnswerTheirUnderlinedLetter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys"); // letters pressed in turn; "+" before one holds Alt
        QTest::addColumn<int>("result"); // StillOpen: no key closed it
        QTest::addColumn<bool>("detailShown");
        QTest::newRow("Alt+A is Ano") << 4 << "+a" << 1 << false;
        QTest::newRow("Alt+N is Ne") << 4 << "+n" << 2 << false;
        QTest::newRow("N alone is Ne: nothing takes text") << 4 << "n" << 2 << false;
        QTest::newRow("Alt+O is OK") << 0 << "+o" << 1 << false;
        // The detail panel is open when the second key comes, so this row also shows that the
        // buttons still answer then.
        QTest::newRow("Alt+D opens the detail, then Alt+N is Ne") << 6 << "+d+n" << 2 << true;
        // The callback closes this one with StillOpen, a value that no button gives.
        QTest::newRow("a letter of no button does nothing") << 4 << "+x" << StillOpen << false;
    }

    void buttonsAnswerTheirUnderlinedLetter()
    {
        QFETCH(int, type);
        QFETCH(QString, keys);
        QFETCH(int, result);
        QFETCH(bool, detailShown);
        auto detail = std::make_shared<bool>(false);
        WhileShown([keys, detail](TTIFoHlasky *dialog) {
            // A key may close the dialog and so delete it; the guarded pointer turns null then,
            // and the loop asks it before going on.
            QPointer<TTIFoHlasky> guarded(dialog);
            // A dialog whose result is set counts as closed even while it can still be seen, so no
            // further key is sent to it.
            auto open = [&guarded] { return guarded && guarded->isVisible() && guarded->ModalResult() == 0; };
            for (qsizetype i = 0; i < keys.size() && open(); ++i) {
                // In "+d+n" the "+" at 0 sets alt and moves i on to "d"; the loop's own step then
                // reaches the next "+". A "+" must therefore be followed by a letter.
                const bool alt = keys.at(i) == u'+';
                if (alt)
                    ++i;
                // Typed where the user types: into the focused control of the dialog.
                QWidget *focused = QApplication::focusWidget();
                QWidget *target = focused && focused->window() == dialog ? focused : dialog;
                // Qt's letter keys run on from Key_A, so "n", 13 past "a", gives Key_N. Only small
                // letters a to z work in a row.
                const auto key = Qt::Key(Qt::Key_A + (keys.at(i).unicode() - u'a'));
                QTest::keyClick(target, key, alt ? Qt::AltModifier : Qt::NoModifier);
                // Looked at after each key, as the dialog may be gone after the next; once seen,
                // the panel stays noted.
                if (guarded && guarded->IPanDalsiInformaceHl->Visible())
                    *detail = true;
            }
            // Without this the Show call would wait on. It is passed over when a key has answered,
            // so that the key's result is not overwritten.
            if (open())
                guarded->SetModalResult(StillOpen);
        });
        const int answer = ShowStandardMessage(type, QStringLiteral("Pokračovat?"), QPoint(-1, -1), 0, nullptr,
                                               QStringLiteral("Podrobnosti"), 0, 0, nullptr, std::nullopt, false);
        QCOMPARE(answer, result);
        QCOMPARE(*detail, detailShown);
    }

    void fixedFontIsTheMessagesOnly_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("default font") << false;
        QTest::newRow("fixed font") << true;
    }

    void fixedFontIsTheMessagesOnly()
    {
        QFETCH(bool, fixed);
        auto seen = std::make_shared<Seen>();
        WhileShown([seen](TTIFoHlasky *dialog) {
            seen->fontName = dialog->ILbLZprava->Font().Name();
            // The size is read with the name, but compared only for the fixed font, which has one
            // of its own.
            seen->fontSize = dialog->ILbLZprava->Font().Size();
            seen->buttonFont = dialog->IBBTprvni->Font().Name();
            seen->caption = dialog->Caption();
            dialog->close();
        });
        ShowStandardMessage(0, QStringLiteral("Kód: 0x1F"), QPoint(-1, -1), 0, nullptr, QString(), 0, 0, nullptr,
                            std::nullopt, fixed);
        QCOMPARE(seen->fontName, fixed ? QStringLiteral("Courier NEW") : TFont().Name());
        if (fixed)
            QCOMPARE(seen->fontSize, 10);
        // Holds in both rows: the fixed font must not reach the buttons.
        QCOMPARE(seen->buttonFont, TFont().Name());
        QCOMPARE(seen->caption, QStringLiteral("Informace"));
    }

    void abortAfter_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("closed with OK") << true;
        // The abort must follow however the dialog is closed, not only after an answer.
        QTest::newRow("closed with the close box") << false;
    }

    void abortAfter()
    {
        QFETCH(bool, byButton);
        WhileShown([byButton](TTIFoHlasky *dialog) {
            if (byButton)
                QTest::mouseClick(dialog->IBBTprvni, Qt::LeftButton);
            else
                dialog->close();
        });
        // The last argument asks for the abort. EAbort comes out of the call after the callback
        // has closed the dialog.
        QVERIFY_THROWS_EXCEPTION(EAbort, ShowErrorMessage(QStringLiteral("Konec"), QString(), 0, 0, true));
    }

    void errorDisplayOfTheApplication()
    {
        InstallMessageDialogs();
        auto seen = std::make_shared<QString>();
        WhileShown([seen](TTIFoHlasky *dialog) {
            *seen = dialog->ILbLZprava->Caption();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Guard() catches the exception and shows its text through the display that
        // InstallMessageDialogs() set, so the callback above runs inside this call.
        Application()->Guard([] { throw Exception(QStringLiteral("Soubor nelze otevřít")); });
        QCOMPARE(*seen, QStringLiteral("Soubor nelze otevřít"));
        // The application object outlives this test, so the display is emptied again for those
        // that follow.
        Application()->SetErrorDisplay({});
    }

    // The beep is heard: the exclamation sound reaches the sound server while the dialog is open.
    void exclamationIsHeard()
    {
        if (!SoundMonitor::Available())
            QSKIP("no sound server with the tests' sink (make test starts one)");
        SoundMonitor monitor;
        // Gives sounds of earlier dialogs time to arrive, and Clear() then drops them, so that the
        // peak belongs to this dialog.
        QTest::qWait(300);
        monitor.Clear();
        auto peak = std::make_shared<int>(0);
        WhileShown([peak, &monitor](TTIFoHlasky *dialog) {
            QPointer<TTIFoHlasky> guarded(dialog);
            // The condition is evaluated again and again, and the sound may fade between two
            // looks; std::max keeps the loudest value, so a peak once over 3000 stays so for the
            // check after the dialog.
            QTRY_VERIFY_WITH_TIMEOUT((*peak = std::max(*peak, monitor.Peak())) > 3000, 3 * StepBoundMs());
            if (guarded)
                guarded->close();
        });
        ShowErrorMessage(QStringLiteral("Pozor"));
        QVERIFY2(*peak > 3000, qPrintable(QString::number(*peak)));
        QCOMPARE(Application()->BeepsPlayed().last(), QStringLiteral("warning"));
    }
};

// The dialogs are widgets and need a QApplication, which this macro makes.
QTEST_MAIN(tst_MessageDialogs)
#include "tst_messagedialogs.moc"
