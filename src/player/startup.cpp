#include "startup.h"

#include "tapplication.h"
#include "tifohlavni.h"
#include "ttbitbtn.h"
#include "windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString ErrorCaption = QStringLiteral("Chyba");

// Why the file cannot be read, in the user's language where the cause is known.
QString unreadableReason(const QString &path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("je to složka, ne soubor");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QString();
    if (file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("chybí oprávnění ke čtení");
    return file.errorString();
}

} // namespace

QString SettingsPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("nastaveni.dat"));
}

int RunPlayer(const QString &programFolder, const TErrorDisplay &showError)
{
    const TErrorDisplay display = showError ? showError : [](const QString &caption, const QString &text) {
        QMessageBox::critical(nullptr, caption, text);
    };
    if (const QString problem = Windows1250Problem(); !problem.isEmpty()) {
        display(ErrorCaption, problem);
        return 1;
    }
    const QString path = SettingsPath(programFolder);
    if (!QFileInfo::exists(path)) {
        display(ErrorCaption, QStringLiteral("Nebyl nalezen soubor s nastavením!"));
        return 0;
    }
    const QString reason = unreadableReason(path);
    if (!reason.isEmpty()) {
        display(ErrorCaption,
                QStringLiteral("Soubor s nastavením %1 nelze přečíst: %2").arg(QDir::toNativeSeparators(path), reason));
        return 1;
    }
    Application()->CreateForm<TTIFoHlavni>(path);
    const int result = Application()->Run();
    TTBitBtn::FreeKindGlyphs();
    return result;
}
