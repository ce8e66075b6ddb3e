// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class TShowModel;
class TTJoinPage;
class TTPanel;

// The phones' join page as a view of the show's model: the QR code of the
// chosen address, the addresses, the room's code, each team's phones, and,
// when no phone has come a while after the page showed, why none may come.
class TJoinPageView : public QObject
{
    Q_OBJECT

public:
    TJoinPageView(TTPanel *panel, std::shared_ptr<TShowModel> model, QObject *parent);

    TTPanel *IPanTelefony = nullptr;
    TTJoinPage *ITelefony = nullptr;

    // The page shown: the hint waits hintMs for a first phone.
    void Shown(int hintMs);
    void Hidden();

private:
    void refresh();

    std::shared_ptr<TShowModel> m_model;
    // Runs from the page's showing; when it runs out with no phone, the hint.
    QTimer *m_hintTimer = nullptr;
    // The address the QR code holds.
    QString m_qrText;
};
