/*
 * Keeps a hash from the server key, a tab and the encoded remote path to each file's size, SHA-256
 * and local modification time, and saves it as a tab-separated text file. Load drops the whole
 * record on any malformed line. Save writes sorted lines through QSaveFile, so the old file stays
 * until commit. Lookups and Arrived build their keys the same way through Encoded, so paths must
 * be given as sent.
 */
#include "uploadrecord.h"
#include "base/pagetext.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace {

constexpr char kHeader[] = "# Pavlet Express: files that arrived on servers, by server and folder";

QByteArray Encoded(const QByteArray &text)
{
    // Tabs and line breaks in a name are percent-encoded, so they cannot break a line of the file;
    // "/", "@" and ":" stay readable, and "my pic.gif" becomes "my%20pic.gif".
    return QUrl::toPercentEncoding(DecodeText(text), "/@:");
}

} // namespace

UploadRecord::UploadRecord(QString file)
    : m_file(std::move(file))
{
}

QByteArray UploadRecord::ServerKey(const QByteArray &protocol, const QByteArray &user, const QByteArray &address,
                                   const QByteArray &directory)
{
    return (protocol.isEmpty() ? QByteArray("ftp") : protocol.toLower()) + "://" + Encoded(user) + '@'
           + Encoded(address.trimmed().toLower()) + '/' + Encoded(directory);
}

bool UploadRecord::Load()
{
    m_entries.clear();
    QFile file(m_file);
    if (m_file.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        bool sized = false;
        // With fewer than four fields the size counts as unreadable and the line is rejected; four
        // fields leave the modification time unknown.
        const qint64 size = fields.size() >= 4 ? fields[2].toLongLong(&sized) : -1;
        if (!sized || fields[3].size() != 64 || fields.size() > 5) {
            m_entries.clear(); // damaged: send everything rather than trust part of it
            return false;
        }
        bool dated = false;
        const qint64 modified = fields.size() == 5 ? fields[4].toLongLong(&dated) : -1;
        // Fields 0 and 1 rejoined with a tab give back the key as Save wrote it; for a repeated
        // key, the later line wins.
        m_entries.insert(fields[0] + '\t' + fields[1], {size, fields[3], dated ? modified : -1});
    }
    return true;
}

bool UploadRecord::Save(QString *error) const
{
    QList<QByteArray> keys = m_entries.keys();
    std::sort(keys.begin(), keys.end());
    QByteArray bytes = QByteArray(kHeader) + "\r\n";
    for (const QByteArray &key : std::as_const(keys)) {
        // A modification time of -1 is written as is and reads back as unknown.
        const Entry &entry = m_entries[key];
        bytes += key + '\t' + QByteArray::number(entry.Size) + '\t' + entry.Sha256 + '\t'
                 + QByteArray::number(entry.Modified) + "\r\n";
    }
    QSaveFile file(m_file);
    if (m_file.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool UploadRecord::Unchanged(const QByteArray &server, const QByteArray &path, qint64 size,
                             const QByteArray &sha256) const
{
    const auto it = m_entries.constFind(server + '\t' + Encoded(path));
    // The modification time plays no part here; size and hash decide.
    return it != m_entries.cend() && it->Size == size && it->Sha256 == sha256;
}

QByteArray UploadRecord::KnownSha256(const QByteArray &server, const QByteArray &path, qint64 size,
                                     qint64 modified) const
{
    const auto it = m_entries.constFind(server + '\t' + Encoded(path));
    // Only a known time equal to the local file's, with the same size, returns the hash; otherwise
    // the caller must hash the file.
    if (it == m_entries.cend() || it->Size != size || it->Modified < 0 || it->Modified != modified)
        return {};
    return it->Sha256;
}

void UploadRecord::Arrived(const QByteArray &server, const QByteArray &path, qint64 size, const QByteArray &sha256,
                           qint64 modified)
{
    m_entries.insert(server + '\t' + Encoded(path), {size, sha256, modified});
}
