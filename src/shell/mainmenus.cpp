#include "mainmenus.h"

#include "base/settings.h"
#include "base/stringtable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(int id)
{
    return QString::fromLocal8Bit(LoadStr(id));
}

QAction *Add(QMenu *menu, const char *name, const QString &caption, const std::function<void()> &command)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
    return action;
}

} // namespace

QAction *CreateMainMenus(QMenuBar *bar, const MainMenuCommands &commands)
{
    QMenu *menFile = bar->addMenu(Text(5061));
    menFile->setObjectName(QStringLiteral("menFile"));
    Add(menFile, "mnuFileNew", Text(5062), commands.New);
    Add(menFile, "menFileOpen", Text(5063), commands.Open);
    Add(menFile, "menFileSave", Text(5064), commands.Save);
    Add(menFile, "menFileSaveAs", Text(5065), commands.SaveAs);
    Add(menFile, "menFileMake", Text(5066), commands.MakeTemplate);
    QAction *externalPreview = Add(menFile, "ExternalPreview1", Text(5067), commands.ExternalPreview);
    QAction *sounds = menFile->addAction(QStringLiteral("Sounds"));
    sounds->setObjectName(QStringLiteral("Sounds"));
    sounds->setCheckable(true);
    QObject::connect(sounds, &QAction::triggered, menFile,
                     [](bool checked) { WriteSetting(Settings::PlaySounds, checked ? "Yes" : "No"); });
    menFile->addSeparator();
    Add(menFile, "menFileExit", Text(5068), commands.Exit);

    // Sounds are on unless they were switched off.
    const bool soundsOn = ReadSetting(Settings::PlaySounds) != "No";
    if (soundsOn)
        WriteSetting(Settings::PlaySounds, "Yes");
    sounds->setChecked(soundsOn);

    QMenu *mnuHelp = bar->addMenu(Text(5069));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    Add(mnuHelp, "mnuHelpTopics", Text(5070), commands.HelpTopics);
    mnuHelp->addSeparator();
    Add(mnuHelp, "menHelpAbout", Text(5072), commands.About);
    return externalPreview;
}
