/*
 * Keeps the upload servers in the settings store, one subkey per server named by its description,
 * with passwords scrambled and trusted host keys tied to the address and protocol they were
 * accepted for. SaveServerList first reads what it must carry over (the last server and each
 * trusted key), then deletes the whole section and rewrites it inside held writes committed at
 * once. Presets are read from small INI files into IspPreset, and BuildURL turns one into the
 * address the uploaded page is seen at. ServerFieldProblem checks the typed fields for control
 * characters.
 */
#include "serverlist.h"

#include "ftpclient.h"

#include "base/pavletreg.h"
#include "base/settings.h"
#include "base/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {

const QString kServers = QLatin1String(Settings::ServersSection);
const QString kLastServer = QLatin1String(Settings::LastServer.Name);

constexpr char kKey[] = "Quiet harbour lamps";
// The terminating zero is left out, so the key repeats over its visible characters only.
constexpr int kKeyLength = sizeof(kKey) - 1;

// XOR with a repeating key undoes itself: the same call scrambles and unscrambles.
QByteArray MixWithKey(QByteArray bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ kKey[i % kKeyLength]);
    return bytes;
}

// The spare values, written only when they hold something.
struct Spare
{
    const char *Name;
    QByteArray ServerInfo::*Field;
};
// Protocol rides with the spares, so a server saved with an empty protocol has no Protocol value
// and reads back empty, which counts as plain FTP.
constexpr Spare kSpares[] = {
    {"ExtendedA", &ServerInfo::ExtendedA}, {"ExtendedB", &ServerInfo::ExtendedB},
    {"ExtendedC", &ServerInfo::ExtendedC}, {"ExtendedD", &ServerInfo::ExtendedD},
    {"ExtendedE", &ServerInfo::ExtendedE}, {"Protocol", &ServerInfo::Protocol},
};

const QString kTrustedKey = QStringLiteral("TrustedKey");

QString KeyOf(const QByteArray &description)
{
    return kServers + u'/' + QString::fromLocal8Bit(description);
}

// A trusted key is kept with the address and the protocol it was trusted for: a key
// trusted for FTPS says nothing about an SFTP server at the same address.
QByteArray TrustedKeyValue(const QByteArray &address, const QByteArray &protocol, const QByteArray &fingerprint)
{
    // Address "ftp.host.net", protocol "" and fingerprint "AB:CD" give "ftp.host.net ftp AB:CD";
    // protocol "SFTP" gives "ftp.host.net sftp AB:CD".
    return address + ' ' + (protocol.isEmpty() ? QByteArray("ftp") : protocol.toLower()) + ' ' + fingerprint;
}

} // namespace

ServerList LoadServerList()
{
    ServerList list;
    TPavletReg reg;
    if (!reg.OpenExistingKey(kServers))
        return list;
    // Servers come back in the order the store lists its subkeys, which FillServerBox then keeps.
    const QStringList names = reg.GetKeyNames();
    for (const QString &name : names) {
        // A server whose key cannot be opened is left out, so that the server box and
        // the list keep the same order.
        if (!reg.OpenExistingKey(kServers + u'/' + name))
            continue;
        ServerInfo server;
        server.Description = name.toLocal8Bit();
        server.Address = reg.ReadString(QStringLiteral("Address"));
        server.Directory = reg.ReadString(QStringLiteral("Directory"));
        server.UserName = reg.ReadString(QStringLiteral("UserName"));
        server.Password = UnscramblePassword(reg.ReadString(QStringLiteral("Password")));
        server.URL = reg.ReadString(QStringLiteral("URL"));
        server.ISP = reg.ReadString(QStringLiteral("ISP"));
        // A missing FlatDir value reads as false rather than as whatever ReadInteger gives for an
        // absent name.
        server.FlatDir = reg.ValueExists(QStringLiteral("FlatDir")) && reg.ReadInteger(QStringLiteral("FlatDir")) != 0;
        server.NoAddressCheck = reg.ValueExists(QStringLiteral("NoAddressCheck"))
                                && reg.ReadInteger(QStringLiteral("NoAddressCheck")) != 0;
        for (const Spare &spare : kSpares)
            server.*spare.Field = reg.ReadString(QLatin1String(spare.Name));
        list.append(std::move(server));
    }
    return list;
}

bool SaveServerList(const ServerList &list)
{
    TPavletReg reg;
    QByteArray lastServer;
    // The last server sits inside the section deleted below, so it is read first and written back
    // afterwards.
    if (reg.OpenExistingKey(kServers) && reg.ValueExists(kLastServer))
        lastServer = reg.ReadString(kLastServer);
    // The keys a person chose to trust are kept for servers that still have their address.
    QHash<QByteArray, QByteArray> trusted;
    // Read from the old store before it is deleted; ReadTrustedKey answers only when the saved
    // address and protocol match the server's current ones, so an edited address or protocol drops
    // the key.
    for (const ServerInfo &server : list) {
        const QByteArray key = ReadTrustedKey(server.Description, server.Address, server.Protocol);
        if (!key.isEmpty())
            trusted.insert(server.Description, key);
    }
    // The whole list is put together in memory and written at once: a write that fails
    // part-way (a full disk) leaves the old list whole instead of a part of the new one.
    if (!reg.OpenProductKey(QString(), true) || !reg.HoldWrites())
        return false;
    // Everything under the section goes, so servers removed from the list vanish from the store.
    reg.DeleteKey(kServers);

    // A failed write does not stop the loop; each result is folded in and reported once at the
    // end.
    bool ok = true;
    for (const ServerInfo &server : list) {
        // A nameless server would have no subkey of its own, so it is not saved.
        if (server.Description.isEmpty())
            continue;
        const QString key = KeyOf(server.Description) + u'/';
        ok &= reg.WriteString(key + QStringLiteral("Address"), server.Address);
        ok &= reg.WriteString(key + QStringLiteral("Directory"), server.Directory);
        ok &= reg.WriteString(key + QStringLiteral("UserName"), server.UserName);
        ok &= reg.WriteString(key + QStringLiteral("Password"), ScramblePassword(server.Password));
        ok &= reg.WriteString(key + QStringLiteral("URL"), server.URL);
        ok &= reg.WriteString(key + QStringLiteral("ISP"), server.ISP);
        // FlatDir is always written, while NoAddressCheck is written only when set and reads back
        // false when absent.
        ok &= reg.WriteInteger(key + QStringLiteral("FlatDir"), server.FlatDir ? 1 : 0);
        if (server.NoAddressCheck)
            ok &= reg.WriteInteger(key + QStringLiteral("NoAddressCheck"), 1);
        for (const Spare &spare : kSpares) {
            if (!(server.*spare.Field).isEmpty())
                ok &= reg.WriteString(key + QLatin1String(spare.Name), server.*spare.Field);
        }
        if (trusted.contains(server.Description))
            ok &= reg.WriteString(key + kTrustedKey,
                                  TrustedKeyValue(server.Address, server.Protocol, trusted.value(server.Description)));
    }
    if (!lastServer.isEmpty())
        ok &= reg.WriteString(kServers + u'/' + kLastServer, lastServer);
    // Both the commit and every single write must succeed for the save to report success.
    return reg.CommitWrites() && ok;
}

QByteArray ReadTrustedKey(const QByteArray &description, const QByteArray &address, const QByteArray &protocol)
{
    TPavletReg reg;
    if (description.isEmpty() || !reg.OpenExistingKey(KeyOf(description)) || !reg.ValueExists(kTrustedKey))
        return {};
    const QByteArray stored = reg.ReadString(kTrustedKey);
    const qsizetype space = stored.lastIndexOf(' ');
    // For stored "ftp.host.net ftp AB:CD" the last space splits off "AB:CD"; the part before it,
    // with its trailing space, must equal what TrustedKeyValue builds from the given address and
    // protocol with no fingerprint.
    if (space < 0 || stored.left(space + 1) != TrustedKeyValue(address, protocol, {}))
        return {};
    return stored.mid(space + 1);
}

bool WriteTrustedKey(const QByteArray &description, const QByteArray &address, const QByteArray &protocol,
                     const QByteArray &fingerprint)
{
    TPavletReg reg;
    if (description.isEmpty() || !reg.OpenProductKey(KeyOf(description), false))
        return false;
    return reg.WriteString(kTrustedKey, TrustedKeyValue(address, protocol, fingerprint));
}

QString ServerFieldProblem(const ServerInfo &server)
{
    // Checked in this order; the first field holding a control character decides the message. The
    // texts are only marked for translation here and translated when returned.
    const std::pair<const QByteArray *, const char *> fields[] = {
        {&server.Address, QT_TRANSLATE_NOOP("ServerList", "The server's address holds a control character, such as a "
                                                          "line break. Please type it again without one; nothing is "
                                                          "sent to a server until then.")},
        {&server.UserName, QT_TRANSLATE_NOOP("ServerList", "The server's user name holds a control character, such as "
                                                           "a line break. Please type it again without one; nothing is "
                                                           "sent to a server until then.")},
        {&server.Password, QT_TRANSLATE_NOOP("ServerList", "The server's password holds a control character, such as "
                                                           "a line break. Please type it again without one; nothing is "
                                                           "sent to a server until then.")},
        {&server.Directory, QT_TRANSLATE_NOOP("ServerList", "The server's directory holds a control character, such "
                                                            "as a line break. Please type it again without one; "
                                                            "nothing is sent to a server until then.")}};
    for (const auto &[text, problem] : fields) {
        if (HasControlCharacter(*text))
            return QCoreApplication::translate("ServerList", problem);
    }
    return {};
}

namespace {

// A small reader for the preset files' INI text: "[Section]" lines and "Key=Value"
// lines, names matched without regard to case, ";" starting a comment line.
class IniText
{
public:
    explicit IniText(const QByteArray &text)
    {
        QByteArray section;
        for (const QByteArray &raw : text.split('\n')) {
            const QByteArray line = TrimBlanks(raw);
            if (line.isEmpty() || line.startsWith(';'))
                continue;
            if (line.startsWith('[')) {
                const qsizetype close = line.indexOf(']');
                // "[Server Details]" becomes "server details"; without a closing bracket the rest
                // of the line is the name.
                section = TrimBlanks(line.mid(1, close < 0 ? -1 : close - 1)).toLower();
                continue;
            }
            const qsizetype equals = line.indexOf('=');
            // Lines without "=" and lines starting with "=" (no key) are skipped.
            if (equals <= 0)
                continue;
            // Section and key are joined by a newline, which cannot occur inside one line, so no
            // two pairs share a joined key.
            const QByteArray key = section + '\n' + TrimBlanks(line.left(equals)).toLower();
            if (m_values.contains(key))
                continue; // the first of repeated keys counts
            QByteArray value = TrimBlanks(line.mid(equals + 1));
            // Only a matching pair of quotes is stripped: "\"a b\"" gives a b, while "'a" is kept
            // as it stands.
            if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
                value = value.mid(1, value.size() - 2);
            m_values.insert(key, value);
        }
    }

    std::optional<QByteArray> Value(const char *section, const char *key) const
    {
        const auto it = m_values.constFind(QByteArray(section).toLower() + '\n' + QByteArray(key).toLower());
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }

    QByteArray Text(const char *section, const char *key) const { return Value(section, key).value_or(QByteArray()); }

    // "1" or "7" give true, "0" false; a missing value or one that is not a number, such as "yes",
    // gives the fallback.
    bool Flag(const char *section, const char *key, bool fallback) const
    {
        const std::optional<QByteArray> value = Value(section, key);
        bool ok = false;
        const int number = value ? value->toInt(&ok) : 0;
        return ok ? number != 0 : fallback;
    }

private:
    QHash<QByteArray, QByteArray> m_values;
};

} // namespace

std::optional<IspPreset> ParseIspPreset(const QByteArray &text)
{
    const IniText ini(text);
    IspPreset preset;
    preset.CreateDir = ini.Flag("Server Options", "CreateDir", false);
    preset.Login = ini.Flag("Server Options", "Login", true);
    preset.Name = ini.Text("Server Details", "Name");
    preset.Address = ini.Text("Server Details", "Address");
    preset.Directory = ini.Text("Server Details", "Directory");
    preset.URL = ini.Text("Server Details", "URL");
    // A preset without a name cannot be chosen or found by FindIspPreset, so it is dropped.
    if (preset.Name.isEmpty())
        return std::nullopt;
    return preset;
}

IspPresetList LoadIspPresets(const QString &serversFolder)
{
    IspPresetList presets;
    const QDir dir(serversFolder);
    // Only readable "*.inf" files, sorted by name, so the preset list keeps a stable order.
    const QStringList files = dir.entryList({QStringLiteral("*.inf")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        // A preset file is a few lines; anything much larger is no preset.
        if (file.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        if (std::optional<IspPreset> preset = ParseIspPreset(file.readAll()))
            presets.append(std::move(*preset));
    }
    return presets;
}

// Every entry is compared, so when two presets share a name the later one is returned; -1 when
// none matches.
int FindIspPreset(const IspPresetList &presets, const QByteArray &name)
{
    int found = -1;
    for (int i = 0; i < presets.size(); ++i) {
        if (presets[i].Name == name)
            found = i;
    }
    return found;
}

bool IsGeoCities(const QByteArray &name)
{
    return name.toLower() == "geocities";
}

QByteArray BuildURL(const IspPreset *preset, const QByteArray &loginText, const QByteArray &directoryText,
                    const QByteArray &urlText, const QByteArray &address, const QByteArray &userName)
{
    if (!preset)
        return "http://" + address + "/~" + userName + '/';
    QByteArray url = ReplaceAllNoCase(preset->URL, "%login%", loginText);
    // Only for that one preset are the directory and URL texts put into the address; for others
    // those placeholders stay as written.
    if (IsGeoCities(preset->Name)) {
        // For GeoCities the directory box holds the neighbourhood and the URL box the number.
        url = ReplaceAllNoCase(url, "%neighbourhood%", directoryText);
        url = ReplaceAllNoCase(url, "%geonumber%", urlText);
    }
    return url;
}

QByteArray ScramblePassword(const QByteArray &password)
{
    const QByteArray mixed = MixWithKey(password);
    QByteArray out;
    out.reserve(mixed.size() * 4);
    // Each mixed byte becomes its decimal value 0..255, joined by commas: a three-character
    // password gives three numbers with two commas.
    for (qsizetype i = 0; i < mixed.size(); ++i) {
        if (i > 0)
            out += ',';
        out += QByteArray::number(quint8(mixed[i]));
    }
    // One number alone has no comma and would read back as plain text; a trailing comma
    // marks it as scrambled.
    if (mixed.size() == 1)
        out += ',';
    return out;
}

QByteArray UnscramblePassword(const QByteArray &stored)
{
    // Text without a comma is taken as a password stored in plain text and returned unchanged.
    if (!stored.contains(','))
        return stored; // kept in plain text, or a single byte
    QList<QByteArray> pieces = stored.split(',');
    if (pieces.size() == 2 && pieces.back().isEmpty())
        pieces.removeLast(); // a one-character password
    QByteArray bytes;
    bytes.reserve(pieces.size());
    for (const QByteArray &piece : pieces) {
        bool ok = false;
        const qint64 number = piece.trimmed().toLongLong(&ok);
        // A piece that is not a number becomes a zero byte; only the low byte counts, so "300"
        // gives 44.
        bytes += char(ok ? quint8(number & 0xFF) : 0);
    }
    // Mixing the recovered bytes with the key again restores the password.
    return MixWithKey(bytes);
}
