#include "stringtable.h"

#include <QHash>

QString LoadResString(int id)
{
    static const QHash<int, QString> table{
        {SOKButton, QStringLiteral("OK")},
        {SCancelButton, QStringLiteral("Cancel")},
        {SHelpButton, QStringLiteral("&Help")},
        {SYesButton, QStringLiteral("&Yes")},
        {SNoButton, QStringLiteral("&No")},
        {SCloseButton, QStringLiteral("&Close")},
        {SAbortButton, QStringLiteral("Abort")},
        {SRetryButton, QStringLiteral("&Retry")},
        {SIgnoreButton, QStringLiteral("&Ignore")},
        {SAllButton, QStringLiteral("&All")},
    };
    return table.value(id);
}
