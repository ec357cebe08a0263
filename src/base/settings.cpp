/*
 * Reads and writes named text values in sections of the settings store, opening a new TPavletReg
 * at every call. The SettingKey overloads only turn the key's C strings into QStrings and pass
 * them on, so both forms behave the same.
 */
#include "settings.h"

#include "pavletreg.h"

QByteArray ReadSetting(const QString &section, const QString &name)
{
    TPavletReg reg;
    // A missing section and a missing value both read as SettingMissing.
    if (!reg.OpenExistingKey(section) || !reg.ValueExists(name))
        return QByteArray(SettingMissing);
    return reg.ReadString(name);
}

std::optional<QByteArray> StoredSetting(const SettingKey &key)
{
    TPavletReg reg;
    // Same checks as ReadSetting, but absence gives an empty optional instead of a text.
    if (!reg.OpenExistingKey(QLatin1String(key.Section)) || !reg.ValueExists(QLatin1String(key.Name)))
        return std::nullopt;
    return reg.ReadString(QLatin1String(key.Name));
}

QByteArray ReadSetting(const SettingKey &key)
{
    return ReadSetting(QLatin1String(key.Section), QLatin1String(key.Name));
}

bool WriteSetting(const QString &section, const QString &name, const QByteArray &value)
{
    TPavletReg reg;
    // The product key is checked first, so without it the call returns false before any section is
    // opened.
    if (!TPavletReg::ProductKeyExists() || !reg.OpenProductKey(section, true))
        return false;
    return reg.WriteString(name, value);
}

bool WriteSetting(const SettingKey &key, const QByteArray &value)
{
    return WriteSetting(QLatin1String(key.Section), QLatin1String(key.Name), value);
}

bool IsSwitchedOff(const SettingKey &key)
{
    // Compared byte for byte: "no", "NO" or a missing setting (read as "ERROR") all leave the
    // window switched on.
    return ReadSetting(key) == "No";
}
