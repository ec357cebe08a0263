#pragma once

#include "serverinfo.h"

#include <QString>

#include <optional>

/** The ISP entry that stands for no preset; the wizard shows it translated. */
//: The first entry of the server wizard's list of providers: no provider's settings. The
//: wizard's text above the list calls it 'Common'.
inline constexpr char CommonIsp[] = QT_TRANSLATE_NOOP("TfrmServerWizard", "Common");

/** Reads every server from the settings store, in the store's order. */
ServerList LoadServerList();

/**
 * Rewrites the store's server list from `list`: servers without a description are
 * dropped, and the last chosen server's name survives the rewrite.
 */
bool SaveServerList(const ServerList &list);

/**
 * The certificate or host key fingerprint ("sha256//...") a person chose to trust for a
 * server, kept as the value "TrustedKey" of its key together with the address and the
 * protocol it was trusted for; nothing when there is none or either has changed since.
 */
QByteArray ReadTrustedKey(const QByteArray &description, const QByteArray &address, const QByteArray &protocol);
/** Remembers a trusted fingerprint for a server already in the store. */
bool WriteTrustedKey(const QByteArray &description, const QByteArray &address, const QByteArray &protocol,
                     const QByteArray &fingerprint);

/**
 * Why a server cannot be used as it stands: a field that reaches the server (address,
 * user name, password, directory) holds a control character, which could smuggle a
 * command of its own to the server. Empty when there is nothing to say.
 */
QString ServerFieldProblem(const ServerInfo &server);

/** Reads one preset file's text; nothing when it names no provider. */
std::optional<IspPreset> ParseIspPreset(const QByteArray &text);
/** Every "*.inf" preset of a folder, in the order of their file names. */
IspPresetList LoadIspPresets(const QString &serversFolder);

/** The index of the last preset named exactly `name`, or -1. */
int FindIspPreset(const IspPresetList &presets, const QByteArray &name);

/** True for a provider's name that means GeoCities. */
bool IsGeoCities(const QByteArray &name);

/**
 * The web address of a server. For "Common" (no preset) it is made from the record's
 * address and user name; for a preset its URL template is filled from the wizard's boxes.
 */
QByteArray BuildURL(const IspPreset *preset, const QByteArray &loginText, const QByteArray &directoryText,
                    const QByteArray &urlText, const QByteArray &address, const QByteArray &userName);

/** A password as the store keeps it: its bytes mixed with a key, as comma-separated numbers. */
QByteArray ScramblePassword(const QByteArray &password);
/** The password back from its stored text; a text without a comma is taken as it stands. */
QByteArray UnscramblePassword(const QByteArray &stored);
