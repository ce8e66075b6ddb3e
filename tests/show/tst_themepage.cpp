// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "fixturewindow.h"
#include "tapplication.h"
#include "tifohlavni.h"
#include "ttlabel.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class tst_ThemePage : public QObject
{
    Q_OBJECT

private slots:
    void fillTheme_data()
    {
        QTest::addColumn<int>("cube");
        QTest::addColumn<QString>("text");
        QTest::newRow("the whole line, semicolons included") << 1 << "Téma; se středníky; uvnitř";
        QTest::newRow("no data line: no text") << 2 << "";
    }

    void fillTheme()
    {
        QFETCH(int, cube);
        QFETCH(QString, text);
        FixtureWindow w(QStringLiteral("pages.dat"));
        TTIFoHlavni *form = w.form;
        form->CurrentTopic = QStringLiteral("Témata");
        form->ShowPage(TShowPage::Theme);
        form->FillTheme(form->CurrentTopic, cube);
        QCOMPARE(form->ILblTemaText->Caption(), text);
        QCOMPARE(form->ILblTemaText->Font().Size(), 30); // a short text keeps its size
        QCOMPARE(form->ILblTemaText->geometry(), QRect(50, 50, 916, 495)); // the page inside its border
    }
};

QTEST_MAIN(tst_ThemePage)
#include "tst_themepage.moc"
