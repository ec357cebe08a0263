#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/** Where a setting lives: a section below the product key and a value name in it. */
struct SettingKey
{
    const char *Section;
    const char *Name;
};

// Every setting the program keeps, named once.
namespace Settings {
inline constexpr SettingKey Path{"General", "Path"};
inline constexpr SettingKey PlaySounds{"General", "PlaySounds"};
inline constexpr SettingKey ShowJoy{"General", "ShowJoy"};
inline constexpr SettingKey ShowHTMLWarning{"General", "ShowHTMLWarning"};
inline constexpr SettingKey SaveInfo{"General", "SaveInfo"};
inline constexpr SettingKey Language{"General", "Language"}; // chosen with Help > Language
inline constexpr SettingKey PhonePages{"General", "PhonePages"}; // "Yes": the page for phones
inline constexpr SettingKey LastServer{"WWWServers", "LastServer"};

inline constexpr char ServersSection[] = "WWWServers";
} // namespace Settings

/** The text a missing setting reads as. */
inline constexpr char SettingMissing[] = "ERROR";

/**
 * The named value of a section, or "ERROR" when the product key, the section or the
 * value does not exist. Opens the store anew at every call.
 */
QByteArray ReadSetting(const QString &section, const QString &name);
QByteArray ReadSetting(const SettingKey &key);
/** The value, or nothing when it is not stored: a stored "ERROR" is told apart from none. */
std::optional<QByteArray> StoredSetting(const SettingKey &key);

/**
 * Writes a value, creating the section when needed. Writes nothing when the product key
 * does not exist. Returns whether the value reached the store.
 */
bool WriteSetting(const QString &section, const QString &name, const QByteArray &value);
bool WriteSetting(const SettingKey &key, const QByteArray &value);

/** An optional window is switched off by the exact text "No" and by nothing else. */
bool IsSwitchedOff(const SettingKey &key);
