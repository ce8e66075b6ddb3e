/*
 * Starts the player on folders where the settings file is missing, is a folder or cannot be read,
 * and checks what the user is told. RunPlayer gets the folder and a callback in place of a message
 * box; the callback collects each message in a list, so a test can check the count and the wording
 * after the exit code. No main window may be left behind when the settings are missing or are a
 * folder.
 */
#include "startup.h"
#include "tifohlavni.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_Startup : public QObject
{
    Q_OBJECT

    struct Shown {
        QString caption;
        QString text;
    };

    // Looks through the application's top-level widgets by type, so a window that was created but
    // not shown is found as well.
    static bool mainWindowExists()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TTIFoHlavni *>(widget))
                return true;
        }
        return false;
    }

private slots:
    void settingsPathIsBesideTheProgram()
    {
        QCOMPARE(SettingsPath(QStringLiteral("/opt/vortena")), QStringLiteral("/opt/vortena/nastaveni.dat"));
    }

    // A missing file ends with code 0, unlike the folder and the unreadable file below, which end
    // with 1.
    void missingFileShowsOneErrorAndEnds()
    {
        QTemporaryDir folder;
        QList<Shown> shown;
        const int code = RunPlayer(folder.path(), [&](const QString &caption, const QString &text) {
            shown.append({caption, text});
        });
        QCOMPARE(code, 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(shown[0].text, QString::fromUtf8("Nebyl nalezen soubor s nastavením!"));
        QVERIFY(!mainWindowExists());
    }

    void folderNamedLikeTheFile()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("nastaveni.dat")));
        QList<Shown> shown;
        const int code = RunPlayer(folder.path(), [&](const QString &caption, const QString &text) {
            shown.append({caption, text});
        });
        QCOMPARE(code, 1);
        QCOMPARE(shown.size(), 1);
        // The path is compared in native separators, as the message shows it to the user.
        QVERIFY(shown[0].text.contains(QDir::toNativeSeparators(SettingsPath(folder.path()))));
        QVERIFY(shown[0].text.contains(QString::fromUtf8("složka")));
        QVERIFY(!mainWindowExists());
    }

    void fileWithoutReadPermission()
    {
        // Permission bits do not stop root from reading, so the error expected here would not
        // come.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir folder;
        QFile file(SettingsPath(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[A]\r\n");
        file.close();
        // Write permission alone is left, so the file exists but opening it for reading is
        // refused.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        QList<Shown> shown;
        QCOMPARE(RunPlayer(folder.path(), [&](const QString &c, const QString &t) { shown.append({c, t}); }), 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QString::fromUtf8("oprávnění")));
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
