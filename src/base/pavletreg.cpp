/*
 * Implements TPavletReg over an INI file through QSettings. The file's path sits in one
 * process-wide static shared by every instance, and falls back to the user-scope location
 * QSettings picks for this organisation and application. Opening a key creates or checks the file,
 * tightens its rights and builds a QSettings over it. The value methods then prefix names with the
 * open sub-key and sync after each change. HoldWrites points those same methods at a per-process
 * copy of the store, which CommitWrites renames over the store and CloseKey throws away, so
 * CloseKey must not run in between if the change is to be kept.
 */
#include "pavletreg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The store holds the servers' passwords: only its owner may read it, whoever made it.
void MakeOwnerOnly(const QString &file)
{
    // Rights change only when a group or other bit is set: those bits are cleared and owner read
    // and write are added, so a file at 0644 becomes 0600 while one at 0600 is left alone.
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions now = QFile::permissions(file);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (now & others)
        QFile::setPermissions(file, (now & ~others) | ownerOnly);
}

// A function-local static, so SetStoreFile and StoreFile share one name across every instance;
// StoreFile fills it on first use when nothing was set.
QString &StoreFileName()
{
    static QString name;
    return name;
}

QString DefaultStoreFile()
{
    // Used only for fileName(): where Qt would keep this application's user INI file.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("Brindle"), QStringLiteral("Pavlet Express"));
    return probe.fileName();
}

QVariant EncodeValue(const QByteArray &bytes)
{
    // Round trip through the locale codec: if the bytes come back equal they are stored as
    // readable text, otherwise (say, a byte the locale cannot decode) as a QByteArray, which
    // DecodeValue recognises by its type.
    const QString text = QString::fromLocal8Bit(bytes);
    if (text.toLocal8Bit() == bytes)
        return text;
    return bytes; // not text in this locale: keep the bytes themselves
}

QByteArray DecodeValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toLocal8Bit();
}

} // namespace

TPavletReg::TPavletReg() = default;
TPavletReg::~TPavletReg()
{
    CloseKey();
}

void TPavletReg::SetStoreFile(const QString &path)
{
    StoreFileName() = path;
}

QString TPavletReg::StoreFile()
{
    if (StoreFileName().isEmpty())
        StoreFileName() = DefaultStoreFile();
    return StoreFileName();
}

bool TPavletReg::ProductKeyExists()
{
    return QFileInfo::exists(StoreFile());
}

bool TPavletReg::OpenProductKey(const QString &subKey, bool canCreate)
{
    // Closing first drops any uncommitted held copy, so opening a key always works on the store
    // itself.
    CloseKey();
    const QString file = StoreFile();
    if (!QFileInfo::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile create(file);
        // The missing file is created empty with owner-only rights; on failure nothing is left
        // open.
        if (!create.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
    }
    MakeOwnerOnly(file);
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    m_path.clear();
    m_open = true;
    if (subKey.isEmpty())
        return true;
    // A key that holds nothing leaves no trace in an INI file, so a created key only
    // shows once a value is written into it; until then it counts as open.
    if (!canCreate && !KeyExists(subKey)) {
        CloseKey();
        return false;
    }
    m_path = subKey;
    return true;
}

bool TPavletReg::OpenExistingKey(const QString &subKey)
{
    CloseKey();
    // Unlike OpenProductKey, a missing file is never created here.
    if (!ProductKeyExists())
        return false;
    MakeOwnerOnly(StoreFile());
    m_settings = std::make_unique<QSettings>(StoreFile(), QSettings::IniFormat);
    m_open = true;
    if (!subKey.isEmpty() && !KeyExists(subKey)) {
        CloseKey();
        return false;
    }
    m_path = subKey;
    return true;
}

void TPavletReg::CloseKey()
{
    // Resetting first lets the QSettings destructor write its pending changes before a held copy
    // is removed.
    m_settings.reset();
    // A held change that was never committed is dropped, copy and all.
    if (m_holding)
        QFile::remove(m_heldFile);
    m_holding = false;
    m_path.clear();
    m_open = false;
}

QString TPavletReg::Key(const QString &name) const
{
    // With m_path "Servers/Home" and name "Password" this gives "Servers/Home/Password"; with no
    // sub-key open the name is used as it is.
    return m_path.isEmpty() ? name : m_path + u'/' + name;
}

bool TPavletReg::KeyExists(const QString &subKey) const
{
    if (!m_open || subKey.isEmpty())
        return false;
    const QString full = Key(subKey);
    // For "Servers/Home" the group is "Servers" and "Home" is looked for among its child groups;
    // with no slash the index is -1, so the root is searched for the whole name.
    const qsizetype slash = full.lastIndexOf(u'/');
    m_settings->beginGroup(slash < 0 ? QString() : full.left(slash));
    const bool found = m_settings->childGroups().contains(full.mid(slash + 1));
    m_settings->endGroup();
    return found;
}

bool TPavletReg::ValueExists(const QString &name) const
{
    return m_open && m_settings->contains(Key(name));
}

QStringList TPavletReg::GetKeyNames() const
{
    if (!m_open)
        return {};
    m_settings->beginGroup(m_path);
    const QStringList names = m_settings->childGroups();
    m_settings->endGroup();
    return names;
}

QStringList TPavletReg::GetValueNames() const
{
    if (!m_open)
        return {};
    m_settings->beginGroup(m_path);
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}

QByteArray TPavletReg::ReadString(const QString &name) const
{
    if (!m_open)
        return {};
    return DecodeValue(m_settings->value(Key(name)));
}

int TPavletReg::ReadInteger(const QString &name) const
{
    if (!m_open)
        return 0;
    // A missing value, or text that is not a number, reads as 0.
    return m_settings->value(Key(name)).toInt();
}

bool TPavletReg::HoldWrites()
{
    CloseKey();
    const QString store = StoreFile();
    if (!QFileInfo::exists(store))
        return false;
    // The process id keeps two running copies of the program from sharing one held file; a stale
    // one is removed first because QFile::copy does not overwrite.
    m_heldFile = store + QStringLiteral(".new-") + QString::number(QCoreApplication::applicationPid());
    QFile::remove(m_heldFile);
    if (!QFile::copy(store, m_heldFile))
        return false;
    MakeOwnerOnly(m_heldFile);
    m_settings = std::make_unique<QSettings>(m_heldFile, QSettings::IniFormat);
    m_path.clear();
    m_open = true;
    m_holding = true;
    return true;
}

bool TPavletReg::CommitWrites()
{
    // Without a hold this only syncs the open store, and is false when nothing is open.
    if (!m_holding)
        return m_open && Flush();
    m_holding = false;
    // The copy is synced and its status read before its QSettings is destroyed, so a failed write
    // is caught and the copy is closed before it is moved.
    m_settings->sync();
    bool ok = m_settings->status() == QSettings::NoError;
    m_settings.reset();
    m_open = false;
    // rename() puts the complete copy in the store's place in one step.
    if (ok)
        ok = std::rename(QFile::encodeName(m_heldFile).constData(), QFile::encodeName(StoreFile()).constData()) == 0;
    // After a successful rename the copy's name is gone and this does nothing; after a failure it
    // discards the copy.
    QFile::remove(m_heldFile);
    m_heldFile.clear();
    return ok;
}

bool TPavletReg::Flush()
{
    // While holding, nothing is synced: changes wait in QSettings until CommitWrites, and only the
    // status so far is reported.
    if (m_holding)
        return m_settings->status() == QSettings::NoError;
    // A key deleted under us (the file removed) is not brought back by a write.
    if (!ProductKeyExists())
        return false;
    m_settings->sync();
    // Rights are checked again after every sync, so the store stays owner-only.
    MakeOwnerOnly(StoreFile());
    return m_settings->status() == QSettings::NoError;
}

bool TPavletReg::WriteString(const QString &name, const QByteArray &value)
{
    if (!m_open || !ProductKeyExists())
        return false;
    m_settings->setValue(Key(name), EncodeValue(value));
    return Flush();
}

bool TPavletReg::WriteInteger(const QString &name, int value)
{
    if (!m_open || !ProductKeyExists())
        return false;
    m_settings->setValue(Key(name), value);
    return Flush();
}

bool TPavletReg::DeleteKey(const QString &subKey)
{
    if (!m_open || subKey.isEmpty() || !ProductKeyExists())
        return false;
    // Removing a group's key removes every value and sub-key below it; the result is the flush's,
    // whether or not the sub-key was there.
    m_settings->remove(Key(subKey));
    return Flush();
}

bool TPavletReg::DeleteValue(const QString &name)
{
    // A value that is not there gives false, unlike DeleteKey.
    if (!m_open || !ProductKeyExists() || !m_settings->contains(Key(name)))
        return false;
    m_settings->remove(Key(name));
    return Flush();
}
