#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/**
 * What arrived where in earlier uploads: for each server and remote folder, each file's
 * size and the SHA-256 of its content. A file whose content has not changed since it last
 * arrived, and which the server still lists with that size, need not be sent again. The
 * record is a text file of the data folder, written whole or not at all; one that cannot
 * be read counts as empty, so everything is sent.
 */
class UploadRecord
{
public:
    explicit UploadRecord(QString file = QString());

    /** Reads the record's file; false (and an empty record) when there is none or it is damaged. */
    bool Load();
    /** Writes the record whole, replacing the old file only once the new one is complete. */
    bool Save(QString *error = nullptr) const;

    /** Whether `path` (as sent, in `server`'s folder) arrived before with exactly this content. */
    bool Unchanged(const QByteArray &server, const QByteArray &path, qint64 size, const QByteArray &sha256) const;
    /**
     * The SHA-256 recorded for `path` when the local file it was sent from still has the
     * size and modification time it had then; empty otherwise, and the file must be read.
     */
    QByteArray KnownSha256(const QByteArray &server, const QByteArray &path, qint64 size, qint64 modified) const;
    /** Notes a file that has arrived, with the modification time of the local file sent. */
    void Arrived(const QByteArray &server, const QByteArray &path, qint64 size, const QByteArray &sha256,
                 qint64 modified = -1);

    /** The key of a server and its remote folder: protocol, user, address and directory. */
    static QByteArray ServerKey(const QByteArray &protocol, const QByteArray &user, const QByteArray &address,
                                const QByteArray &directory);

private:
    struct Entry
    {
        qint64 Size = -1;
        QByteArray Sha256;   // hexadecimal
        qint64 Modified = -1; // of the local file sent, in ms since 1970; -1 when not known
    };
    QString m_file;
    QHash<QByteArray, Entry> m_entries; // "server key" TAB "path"
};
