#pragma once

#include <QByteArray>
#include <QString>

/**
 * Writes `data` as the file `path` whole or not at all: the bytes go to a new file beside
 * it that takes the old one's place only once everything is written. A failed save leaves
 * any old file as it was and says why in `error`.
 */
bool SaveFileWhole(const QString &path, const QByteArray &data, QString *error = nullptr);
