#pragma once

#include "base/datafolder.h"
#include "base/pavletreg.h"
#include "base/settings.h"

#include <QDir>
#include <QTemporaryDir>

/**
 * A data folder and a settings store of their own, in `dir`, for a main window made by a
 * test: its template and document folders exist, and the save advice stays away.
 */
inline void UseOwnDataFolder(const QTemporaryDir &dir)
{
    DataFolder::Set(dir.filePath(QStringLiteral("data")));
    TPavletReg::SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
    TPavletReg().OpenProductKey(QString(), true);
    WriteSetting(Settings::SaveInfo, "No");
    QDir().mkpath(DataFolder::TemplateFolder());
    QDir().mkpath(DataFolder::SaveFolder());
}
