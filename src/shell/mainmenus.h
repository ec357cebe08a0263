#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenuBar;

/** What the main window's menu items do. */
struct MainMenuCommands
{
    std::function<void()> New, Open, Save, SaveAs, MakeTemplate, ExternalPreview, Exit, Undo, Redo, HelpTopics,
        About;
    /** Help > Language: a language (its code) chosen for the next start. */
    std::function<void(const QString &code)> Language;
};

/** The menu items the window changes as it goes. */
struct MainMenuItems
{
    QAction *ExternalPreview = nullptr; // enabled by stage
    QAction *Undo = nullptr;            // named after the step they take back or do again
    QAction *Redo = nullptr;
};

/**
 * Puts the File, Edit and Help menus on the bar. File > Sounds switches the sounds on and
 * off in the settings by itself; they are on unless they were switched off.
 */
MainMenuItems CreateMainMenus(QMenuBar *bar, const MainMenuCommands &commands);

/** Names Edit > Undo and Redo after the steps they would take (empty: nothing to take). */
void NameUndoItems(const MainMenuItems &items, const QString &undoStep, const QString &redoStep);
