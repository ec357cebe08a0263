#pragma once

#include <functional>

class QAction;
class QMenuBar;

/** What the main window's menu items do. */
struct MainMenuCommands
{
    std::function<void()> New, Open, Save, SaveAs, MakeTemplate, ExternalPreview, Exit, HelpTopics, About;
};

/**
 * Puts the File and Help menus on the bar. File > Sounds switches the sounds on and off in
 * the settings by itself; they are on unless they were switched off. Returns File >
 * External Preview, which the window enables by stage.
 */
QAction *CreateMainMenus(QMenuBar *bar, const MainMenuCommands &commands);
