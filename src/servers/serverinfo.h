#pragma once

#include <QByteArray>
#include <QList>

/** A web server that pages are uploaded to. */
struct ServerInfo
{
    QByteArray Description; // the name the person gave it; also its key in the store
    QByteArray Address;     // FTP host
    QByteArray Directory = "public_html";
    QByteArray UserName;
    QByteArray Password; // plain here, scrambled in the store
    QByteArray URL;      // where the uploaded page can be seen
    QByteArray ISP;      // the preset chosen in the wizard; empty for "Common"
    bool FlatDir = false; // everything into one directory, none created
    QByteArray ExtendedA; // GeoCities neighbourhood
    QByteArray ExtendedB; // GeoCities address number
    QByteArray ExtendedC; // spare texts, kept and written back
    QByteArray ExtendedD;
    QByteArray ExtendedE;
    QByteArray Protocol; // "ftp", "ftps" or "sftp"; servers stored without it are plain FTP
    bool NoAddressCheck = false; // the page is not fetched from URL after an upload

    friend bool operator==(const ServerInfo &, const ServerInfo &) = default;
};

using ServerList = QList<ServerInfo>;

/** What a provider's preset file fills in for a new server. */
struct IspPreset
{
    bool CreateDir = false;
    bool Login = true;
    QByteArray Name;
    QByteArray Address;
    QByteArray Directory;
    QByteArray URL; // may hold %login%, %neighbourhood% and %geonumber%

    friend bool operator==(const IspPreset &, const IspPreset &) = default;
};

using IspPresetList = QList<IspPreset>;
