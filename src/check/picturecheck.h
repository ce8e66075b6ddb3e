#pragma once

#include <QString>

// Why the picture a content file names, beside the file in contentFolder,
// would not show: missing, a folder, not a picture, cut off or corrupt
// (decoded small to find out); empty when it would.
QString PictureProblem(const QString &name, const QString &contentFolder);
