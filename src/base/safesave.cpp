/*
 * Writes a byte buffer to a file through QSaveFile, so the target changes only after every byte
 * has been written and committed. On failure it puts a translated reason into `error` when one is
 * given.
 */
#include "safesave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

bool SaveFileWhole(const QString &path, const QByteArray &data, QString *error)
{
    // QSaveFile writes into a temporary file beside `path`; the file at `path` is not touched
    // until commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            //: %1 is a file name, %2 the system's reason
            *error = QCoreApplication::translate("SafeSave", "Cannot write \"%1\": %2")
                         .arg(QFileInfo(path).fileName(), file.errorString());
        }
        return false;
    }
    // A short write counts as failure just as a failed commit does; because of `||`, commit is
    // never tried once the byte count falls short.
    if (file.write(data) != data.size() || !file.commit()) {
        if (error) {
            *error = QCoreApplication::translate("SafeSave", "Cannot write \"%1\": %2")
                         .arg(QFileInfo(path).fileName(), file.errorString());
        }
        // Drops what was written so far so that any old file at `path` is kept.
        file.cancelWriting();
        return false;
    }
    return true;
}
