#include "mainmenus.h"

#include "base/language.h"
#include "base/settings.h"
#include "base/stringtable.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(int id)
{
    return LoadText(id);
}

QAction *Add(QMenu *menu, const char *name, const QString &caption, const std::function<void()> &command)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
    return action;
}

} // namespace

MainMenuItems CreateMainMenus(QMenuBar *bar, const MainMenuCommands &commands)
{
    MainMenuItems items;
    QMenu *menFile = bar->addMenu(Text(5061));
    menFile->setObjectName(QStringLiteral("menFile"));
    Add(menFile, "mnuFileNew", Text(5062), commands.New);
    Add(menFile, "menFileOpen", Text(5063), commands.Open);
    Add(menFile, "menFileSave", Text(5064), commands.Save);
    Add(menFile, "menFileSaveAs", Text(5065), commands.SaveAs);
    Add(menFile, "menFileMake", Text(5066), commands.MakeTemplate);
    items.ExternalPreview = Add(menFile, "ExternalPreview1", Text(5067), commands.ExternalPreview);
    //: An item of the File menu that switches the program's sounds on and off
    QAction *sounds = menFile->addAction(QCoreApplication::translate("MainMenus", "Sounds"));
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

    // Text boxes keep Ctrl+Z for their own undo while they have the focus; elsewhere it
    // takes back the page's last step.
    //: A menu of the main window's menu bar
    QMenu *menEdit = bar->addMenu(QCoreApplication::translate("MainMenus", "&Edit"));
    menEdit->setObjectName(QStringLiteral("menEdit"));
    items.Undo = Add(menEdit, "menEditUndo", QString(), commands.Undo);
    items.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    items.Undo->setWhatsThis(QCoreApplication::translate(
        "MainMenus", "Takes back the last change to your page: a block added, moved or "
                     "shredded, a text typed, a style chosen. Undo again to go further back."));
    items.Redo = Add(menEdit, "menEditRedo", QString(), commands.Redo);
    items.Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    items.Redo->setWhatsThis(
        QCoreApplication::translate("MainMenus", "Does again the change you last took back with Undo."));
    NameUndoItems(items, QString(), QString());

    QMenu *mnuHelp = bar->addMenu(Text(5069));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    Add(mnuHelp, "mnuHelpTopics", Text(5070), commands.HelpTopics);
    // Each language in its own words; the one of this run is ticked.
    //: A submenu of the Help menu that lists the languages the program speaks
    QMenu *menLanguage = mnuHelp->addMenu(QCoreApplication::translate("MainMenus", "&Language"));
    menLanguage->setObjectName(QStringLiteral("menHelpLanguage"));
    auto *languages = new QActionGroup(menLanguage);
    for (const Language &language : Languages()) {
        QAction *item = menLanguage->addAction(language.Name);
        item->setObjectName(QStringLiteral("menLanguage_") + language.Code);
        item->setCheckable(true);
        item->setChecked(language.Code == CurrentLanguage());
        languages->addAction(item);
        const QString code = language.Code;
        QObject::connect(item, &QAction::triggered, menLanguage, [command = commands.Language, code] {
            if (command)
                command(code);
        });
    }
    mnuHelp->addSeparator();
    Add(mnuHelp, "menHelpAbout", Text(5072), commands.About);
    return items;
}

void NameUndoItems(const MainMenuItems &items, const QString &undoStep, const QString &redoStep)
{
    const auto name = [](QAction *item, const QString &alone, const QString &withStep, const QString &step) {
        if (!item)
            return;
        item->setText(step.isEmpty() ? alone : withStep.arg(step));
        item->setEnabled(!step.isEmpty());
    };
    //: The Edit menu's Undo item while there is nothing to undo
    name(items.Undo, QCoreApplication::translate("MainMenus", "&Undo"),
         //: The Edit menu's Undo item; %1 is the step it takes back, such as "Move Heading"
         QCoreApplication::translate("MainMenus", "&Undo %1"), undoStep);
    //: The Edit menu's Redo item while there is nothing to redo
    name(items.Redo, QCoreApplication::translate("MainMenus", "&Redo"),
         //: The Edit menu's Redo item; %1 is the step it does again, such as "Move Heading"
         QCoreApplication::translate("MainMenus", "&Redo %1"), redoStep);
}
