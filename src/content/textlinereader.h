#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

class QFile;

// Reads a content file's lines exactly as SplitLines(DecodeText(all its bytes))
// would give them, but in chunks: neither all the bytes nor the whole text is
// held at once, and a Windows-1250 file is read for its encoding only up to the
// first byte that UTF-8 does not allow. A file that cannot seek is read
// whole. False when the file fails to read; lines then hold nothing.
bool ReadTextLines(QFile &file, QList<QString> &lines, qsizetype chunkSize = 64 * 1024);

// The same for bytes already in memory.
QList<QString> DecodeTextLines(QByteArrayView bytes);
