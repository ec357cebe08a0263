#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

/**
 * The program's settings store: string values in sections below the product key.
 *
 * On every platform the store is an INI file whose root stands for the product key
 * "Software\Brindle\Pavlet Express"; its sections are the sub-keys. The product key
 * exists while the file exists, so deleting the file is deleting the key: reads then
 * find nothing and writes do nothing until OpenProductKey creates it again.
 *
 * Values are byte strings in the local 8-bit encoding. They are kept as readable text
 * when they survive the round trip through the locale's codec, otherwise as raw bytes,
 * so nothing a person typed is ever lost on the way to the file and back.
 */
class TPavletReg
{
public:
    TPavletReg();
    ~TPavletReg();
    TPavletReg(const TPavletReg &) = delete;
    TPavletReg &operator=(const TPavletReg &) = delete;

    /** The file the store lives in; chosen once by the command line or by a test. */
    static void SetStoreFile(const QString &path);
    static QString StoreFile();
    static bool ProductKeyExists();

    /**
     * Closes any open key, opens the product key (creating it when missing) and then,
     * for a non-empty sub-key, opens it, creating it only when asked. Returns whether the
     * last open succeeded; an empty sub-key gives true once the product key is open.
     */
    bool OpenProductKey(const QString &subKey, bool canCreate);
    /** Opens the product key and a sub-key without creating either. */
    bool OpenExistingKey(const QString &subKey);
    void CloseKey();
    bool IsOpen() const { return m_open; }
    QString CurrentPath() const { return m_path; }

    // All of the following work on the key that is open; with none open they find
    // nothing and change nothing.
    bool KeyExists(const QString &subKey) const;
    bool ValueExists(const QString &name) const;
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;
    QByteArray ReadString(const QString &name) const;
    int ReadInteger(const QString &name) const;
    bool WriteString(const QString &name, const QByteArray &value);
    bool WriteInteger(const QString &name, int value);
    bool DeleteKey(const QString &subKey);
    bool DeleteValue(const QString &name);
    /**
     * Opens the product key for a change made whole: the writes and deletions that follow
     * go to a copy of the store, which replaces the store at CommitWrites only once it is
     * complete. A change that fails part-way (a full disk) leaves the store as it was, also
     * for every later reader in this run. False when the copy cannot be made.
     */
    bool HoldWrites();
    /** Puts the held change in the store's place; false, the store as it was, when that failed. */
    bool CommitWrites();

private:
    QString Key(const QString &name) const;
    bool Flush();

    std::unique_ptr<QSettings> m_settings;
    QString m_path; // the open sub-key below the product key, "" for the product key itself
    bool m_open = false;
    bool m_holding = false;
    QString m_heldFile; // the copy a held change goes to
};
