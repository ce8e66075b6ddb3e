// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The game's results from the presenter's screen: the game kept among the
// played ones as it stands and its report as a PDF or a table, and the
// game's figures shown to the room.
#include "tifomoderator.h"

#include "gamereport.h"
#include "reportfile.h"
#include "tshowmodel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Keeps the running game on request and writes its report to a file the presenter chooses.
// writeResults goes through keeping, reading back, asking for a file and writing, and ends at the
// first step that fails or has nothing to do. The outcome is told in the panel's label, except for
// a cancelled choice, which leaves the label as it was.
void TTIFoModerator::buildResults(QVBoxLayout *column)
{
    IPanVysledky = new QWidget(this);
    IPanVysledky->setObjectName(QStringLiteral("IPanVysledky"));
    auto *layout = new QVBoxLayout(IPanVysledky);
    layout->setContentsMargins(0, 0, 0, 0);
    IBtnVysledky = button(QStringLiteral("Výsledky…"), IPanVysledky);
    IBtnVysledky->setObjectName(QStringLiteral("IBtnVysledky"));
    IBtnVysledky->setMinimumHeight(40);
    IBtnCisla = button(QStringLiteral("Čísla hry (V)"), IPanVysledky);
    IBtnCisla->setObjectName(QStringLiteral("IBtnCisla"));
    IBtnCisla->setMinimumHeight(40);
    ILblVysledky = textLabel(IPanVysledky, QStringLiteral("ILblVysledky"), 12);
    ILblVysledky->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(IBtnVysledky);
    buttons->addWidget(IBtnCisla);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(ILblVysledky);
    column->addWidget(IPanVysledky);
    // The question is held in a function member, so another one can be put in place of the dialog.
    // It returns the chosen path, or an empty string when cancelled.
    AskReportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Uložit výsledky"), suggested,
                                            QStringLiteral("PDF k tisku (*.pdf);;Tabulka CSV (*.csv)"));
    };
    // Called without act: this changes only the label here, which no refresh rewrites.
    connect(IBtnVysledky, &QPushButton::clicked, this, [this] { writeResults(); });
    connect(IBtnCisla, &QPushButton::clicked, this, [this] { act([this] { typeKey(Qt::Key_V); }); });
}

void TTIFoModerator::refreshResults()
{
    IPanVysledky->setVisible(m_model->Game() != nullptr);
}

// The report is made from the kept file and not from the live game, so it matches what was stored.
void TTIFoModerator::writeResults()
{
    const TResult<QString> kept = m_model->KeepGame();
    if (!kept) {
        ILblVysledky->setText(QStringLiteral("Hru nelze uschovat: %1.").arg(kept.Reason()));
        return;
    }
    // An empty path is a success with nothing kept, told apart from a failure by the check above.
    if (kept->isEmpty()) {
        ILblVysledky->setText(QStringLiteral("Ve hře zatím nikdo nedostal body."));
        return;
    }
    const TResult<TGameReport> report = ReadGameReport(*kept);
    if (!report) {
        ILblVysledky->setText(QStringLiteral("Uschovanou hru nelze přečíst: %1.").arg(report.Reason()));
        return;
    }
    // Only the last suffix is dropped: a kept file hra.7.json suggests vysledky-hra.7.pdf in the
    // home folder.
    const QString suggested = QDir::home().filePath(QStringLiteral("vysledky-%1.pdf").arg(QFileInfo(*kept).completeBaseName()));
    const QString chosen = AskReportFile ? AskReportFile(suggested) : QString();
    // Cancelling gives up the export alone; the game has been kept by now.
    if (chosen.isEmpty())
        return;
    const TDone written = WriteGameReport(*report, chosen);
    ILblVysledky->setText(written ? QStringLiteral("Výsledky jsou v „%1“.").arg(QDir::toNativeSeparators(chosen))
                                  : QStringLiteral("Výsledky nelze zapsat do „%1“: %2.")
                                        .arg(QDir::toNativeSeparators(chosen), written.Reason()));
}
