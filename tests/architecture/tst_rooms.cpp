// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

// Each folder of src/ is a room; a room may include the headers of the rooms
// below it and nothing above, so that a new capability lands beside the show
// instead of inside it. The table below is the picture of docs/architecture.md.
namespace {

// Walks the source tree and holds its quoted includes against a table of which room may use which.
// One test takes each row, gathers that room's files, pulls the quoted includes out of their text
// and looks up the room of each header; the other compares the rooms found on disk with those in
// the table. Both decide a file's room through roomOf, so the names in the table have to be
// exactly the strings it returns. Nothing is compiled and nothing is written.
const QString Source = TestPath("SOURCE_DIR");

// The room of a file under src/: its first folder, except the platform's
// Qt Core part and its sound module, which stand apart from the platform.
QString roomOf(const QString &relativePath)
{
    // The prefixes end in a slash so that only the whole folder name matches. Chopping that slash
    // off turns "platform/core/a.h" into "platform/core", the spelling the table uses.
    for (const char *nested : {"platform/core/", "platform/sound/"}) {
        if (relativePath.startsWith(QLatin1String(nested)))
            return QString::fromLatin1(nested).chopped(1);
    }
    // "show/x/a.cpp" gives "show". A file lying directly in src/ has no slash, so its own file
    // name comes back as its room, and everyRoomIsPlaced then finds no row for it.
    return relativePath.section(QLatin1Char('/'), 0, 0);
}

QStringList sourcesIn(const QString &room)
{
    QStringList files;
    // The walk starts in the room's folder, but the paths are made relative to Source, because
    // roomOf needs them from src/ down.
    QDirIterator it(QDir(Source).filePath(room), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(Source).relativeFilePath(it.next());
        // The walk through "platform" also enters platform/core and platform/sound. Their files
        // belong to other rooms with other rules, so they are dropped here.
        if (roomOf(path) == room)
            files.append(path);
    }
    // The iterator promises no order; sorting makes the first failure reported the same from run
    // to run.
    files.sort();
    return files;
}

// Every header of src/ by its file name, with its room.
QHash<QString, QString> headerRooms()
{
    // The key is the bare file name, so the lookup relies on header names being unique across
    // src/: insert replaces the value of a key that is already there.
    QHash<QString, QString> rooms;
    QDirIterator it(Source, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(Source).relativeFilePath(it.next());
        rooms.insert(path.section(QLatin1Char('/'), -1), roomOf(path));
    }
    return rooms;
}

// One row of the table. The list is complete as it stands: nothing is inherited from the rooms
// named in it.
struct TRoom {
    const char *row;
    // Serves both as the folder to search under src/ and as the value compared with roomOf.
    QString name;
    // The rooms whose headers it may include besides its own.
    QStringList below;
};

// Permission does not pass through a room: game may include content, and content may include
// files, yet game still has to name files itself. Letting a room use a new one therefore means
// editing that room's own row.
QList<TRoom> rooms()
{
    const QStringList platform{QStringLiteral("platform"), QStringLiteral("platform/core")};
    // Shared by the rows for show, presenter, check and app. It holds neither platform/sound nor
    // quizcsv, so a row that needs one of those has to add it, as app does for quizcsv. A name
    // added here opens that room to all four at once.
    const QStringList underTheShow = platform
        + QStringList{QStringLiteral("resources"), QStringLiteral("controls"), QStringLiteral("dialogs"),
                      QStringLiteral("content"), QStringLiteral("game"), QStringLiteral("picture"),
                      QStringLiteral("files"), QStringLiteral("buzzers"), QStringLiteral("controllers"),
                      QStringLiteral("phones"), QStringLiteral("answers"), QStringLiteral("model"),
                      QStringLiteral("report")};
    const QStringList core{QStringLiteral("platform/core")};
    return {
        {"platform/core stands on Qt alone", QStringLiteral("platform/core"), {}},
        {"platform", QStringLiteral("platform"), core},
        {"platform/sound", QStringLiteral("platform/sound"), platform},
        {"resources stand on Qt alone", QStringLiteral("resources"), {}},
        {"files stand on Qt alone", QStringLiteral("files"), {}},
        {"answers stand on Qt alone", QStringLiteral("answers"), {}},
        {"picture", QStringLiteral("picture"), {QStringLiteral("files")}},
        {"content", QStringLiteral("content"), core + QStringList{QStringLiteral("files")}},
        {"game", QStringLiteral("game"),
         core + QStringList{QStringLiteral("content"), QStringLiteral("files"), QStringLiteral("buzzers")}},
        {"buzzers", QStringLiteral("buzzers"), {QStringLiteral("files")}},
        {"controllers", QStringLiteral("controllers"), {QStringLiteral("buzzers"), QStringLiteral("files")}},
        {"phones", QStringLiteral("phones"), {QStringLiteral("buzzers"), QStringLiteral("files")}},
        {"quizcsv", QStringLiteral("quizcsv"), core + QStringList{QStringLiteral("content")}},
        {"report stands on the game and the table", QStringLiteral("report"),
         {QStringLiteral("game"), QStringLiteral("files"), QStringLiteral("buzzers"), QStringLiteral("quizcsv")}},
        {"model stands on the rules' rooms alone", QStringLiteral("model"),
         core + QStringList{QStringLiteral("content"), QStringLiteral("files"), QStringLiteral("game"),
                            QStringLiteral("buzzers"), QStringLiteral("answers"), QStringLiteral("phones")}},
        {"controls", QStringLiteral("controls"), platform + QStringList{QStringLiteral("resources")}},
        {"dialogs", QStringLiteral("dialogs"),
         platform + QStringList{QStringLiteral("resources"), QStringLiteral("controls"), QStringLiteral("content")}},
        {"show knows nothing of the rooms above it", QStringLiteral("show"), underTheShow},
        {"presenter knows the show by its model alone", QStringLiteral("presenter"), underTheShow},
        {"check", QStringLiteral("check"), underTheShow + QStringList{QStringLiteral("show")}},
        {"app knows every other room", QStringLiteral("app"),
         underTheShow
             + QStringList{QStringLiteral("show"), QStringLiteral("presenter"), QStringLiteral("check"),
                           QStringLiteral("quizcsv")}},
    };
}

} // namespace

class tst_Rooms : public QObject
{
    Q_OBJECT

private slots:
    // Gives each room its own data row, so a failure carries the room's row title and the
    // remaining rooms are still checked.
    void includesPointOnlyDown_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("below");
        for (const TRoom &room : rooms())
            QTest::newRow(room.row) << room.name << room.below;
    }

    void includesPointOnlyDown()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, below);
        const QStringList files = sourcesIn(room);
        // Without this, a renamed folder or a wrong source path would leave the loop below with
        // nothing to do, and the row would pass.
        QVERIFY2(!files.isEmpty(), qPrintable(room + " has no sources"));
        const QHash<QString, QString> roomOfHeader = headerRooms();
        // MultilineOption lets ^ match at the start of each line and not just at the start of the
        // text. Only the quoted form matches, so includes in angle brackets, such as Qt's, go
        // unchecked, and so does an include behind "//". Being static, the expression is built
        // once for all rows.
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        for (const QString &path : files) {
            QFile file(QDir(Source).filePath(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = include.globalMatch(text); it.hasNext();) {
                // The folder part of an include is dropped, so "core/a.h" and "a.h" look up the
                // same entry.
                const QString header = it.next().captured(1).section(QLatin1Char('/'), -1);
                // Comes before the room check because value() returns an empty string for an
                // unknown header, which would give a misleading message. Whatever is quoted must
                // be a .h file under src/, so a quoted .moc include fails here too.
                QVERIFY2(roomOfHeader.contains(header),
                         qPrintable(path + " includes \"" + header + "\", which is not in src/"));
                const QString target = roomOfHeader.value(header);
                // A room may always include itself. A platform file including a platform/core
                // header passes, as "platform/core" is in its list; the other way round fails, as
                // the list of platform/core is empty.
                QVERIFY2(target == room || below.contains(target),
                         qPrintable(path + " includes " + header + " of " + target + ", which is not below " + room));
            }
        }
    }

    // A new room takes its place in the table before it is built on.
    void everyRoomIsPlaced()
    {
        QStringList placed;
        for (const TRoom &room : rooms())
            placed.append(room.name);
        QStringList found;
        // Only .h and .cpp files make a room; a folder holding nothing but other files needs no
        // row.
        QDirIterator it(Source, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString room = roomOf(QDir(Source).relativeFilePath(it.next()));
            if (!found.contains(room))
                found.append(room);
        }
        placed.sort();
        found.sort();
        // Equality works in both directions: a folder without a row fails, and so does a row whose
        // folder has no sources. The found rooms are unique but the placed ones are not thinned
        // out, so a room listed twice fails as well.
        QCOMPARE(found, placed);
    }
};

QTEST_APPLESS_MAIN(tst_Rooms)
#include "tst_rooms.moc"
