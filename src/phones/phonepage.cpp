// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "phonepage.h"

#include <QFile>

namespace {

struct TPageFile {
    const char *Path;
    const char *Resource;
    const char *Type;
};

// Paths are matched whole and by case, and a path without an entry here gets a 404. The ":/" names
// are Qt resources, so a new file needs both its resource and its line.
constexpr TPageFile PageFiles[] = {
    {"/", ":/phonepage/telefon.html", "text/html; charset=utf-8"},
    {"/telefon.css", ":/phonepage/telefon.css", "text/css; charset=utf-8"},
    {"/telefon.js", ":/phonepage/telefon.js", "text/javascript; charset=utf-8"},
};

// Builds head and body in one array, with Content-Length counted in the body's bytes. An empty
// `socketOrigin` leaves out the Content-Security-Policy, as for pictures and refusals.
QByteArray response(const QByteArray &status, const QByteArray &type, const QByteArray &body,
                    const QByteArray &socketOrigin)
{
    QByteArray head = "HTTP/1.1 " + status + "\r\n"
        "Content-Type: " + type + "\r\n"
        "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
        "Cache-Control: no-store\r\n"
        "X-Content-Type-Options: nosniff\r\n"
        "Referrer-Policy: no-referrer\r\n";
    if (!socketOrigin.isEmpty()) {
        head += "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; "
                "img-src 'self' data:; connect-src " + socketOrigin + "; base-uri 'none'; "
                "form-action 'none'; frame-ancestors 'none'\r\n";
    }
    // The empty line added here is the first in the response, which the HEAD case of
    // PhonePageResponse relies on to find where the head ends.
    return head + "Connection: close\r\n\r\n" + body;
}

} // namespace

QByteArray PhonePictureResponse(const QByteArray &jpeg)
{
    return response("200 OK", "image/jpeg", jpeg, QByteArray());
}

QByteArray PhoneRefusal(const QByteArray &status)
{
    // The status is the body too: "404 Not Found" gives 14 bytes with its line break.
    return response(status, "text/plain; charset=utf-8", status + "\n", QByteArray());
}

QByteArray PhonePageResponse(const THttpRequestHead &request, const QByteArray &socketOrigin)
{
    if (request.Method != "GET" && request.Method != "HEAD")
        return PhoneRefusal("405 Method Not Allowed");
    for (const TPageFile &file : PageFiles) {
        if (request.Path != file.Path)
            continue;
        QFile resource(QString::fromLatin1(file.Resource));
        if (!resource.open(QIODevice::ReadOnly))
            return PhoneRefusal("500 Internal Server Error");
        QByteArray whole = response("200 OK", file.Type, resource.readAll(), socketOrigin);
        // The response is built with its body first, so HEAD reports the same Content-Length as
        // GET; then it is cut just after the empty line, the 4 being that "\r\n\r\n" itself.
        if (request.Method == "HEAD")
            whole.truncate(whole.indexOf("\r\n\r\n") + 4);
        return whole;
    }
    return PhoneRefusal("404 Not Found");
}
