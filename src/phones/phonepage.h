// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#pragma once

#include "httprequesthead.h"

#include <QByteArray>

// The whole HTTP response to a request for the phone's page or one of its
// files, all compiled into the program: nothing is read from the disk, and
// the page may load nothing but from the show's own address and talk to
// nothing but `socketOrigin` ("ws://" and the request's Host, already checked
// to name a served address, or "wss://" and the public address behind HTTPS).
QByteArray PhonePageResponse(const THttpRequestHead &request, const QByteArray &socketOrigin);

// A picture of the room's page as a JPEG, never kept by the browser.
QByteArray PhonePictureResponse(const QByteArray &jpeg);

// A short refusal with its status line, e.g. "403 Forbidden".
QByteArray PhoneRefusal(const QByteArray &status);
