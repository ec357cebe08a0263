/*
 * Copies the string table's texts and help numbers onto a window's controls, which it finds by
 * object name. ApplyCaptions walks the caption table. A hint entry becomes a tooltip, plus a
 * what's-this text when the control has a "hintSuffix" property. Any other entry becomes the text
 * of the first action, menu, label, button or tab page with that name, tried in that order.
 * ApplyHelpContexts sets the "helpContext" and "whatsThisContext" properties that the F1 key and
 * the right-click menu read. An entry whose control the window lacks is skipped.
 */
#include "windowtexts.h"

#include "base/captions.h"
#include "base/stringtable.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

void ApplyCaptions(QWidget *window)
{
    for (const CaptionEntry &entry : Captions()) {
        const QString name = QLatin1String(entry.Control);
        const QString text = LoadText(entry.StringId);
        // A hint entry never sets a caption, even when an action or label of the same name exists.
        // The what's-this text is written only when a suffix is set.
        if (entry.Hint) {
            if (auto *widget = window->findChild<QWidget *>(name)) {
                widget->setToolTip(text);
                const QString suffix = widget->property("hintSuffix").toString();
                if (!suffix.isEmpty())
                    widget->setWhatsThis(text + suffix);
            }
            continue;
        }
        // The lookups run in a fixed order, so when an action and a widget share a name, only the
        // action gets the text.
        if (auto *action = window->findChild<QAction *>(name)) {
            action->setText(text);
        } else if (auto *menu = window->findChild<QMenu *>(name)) {
            menu->setTitle(text);
        } else if (auto *label = window->findChild<QLabel *>(name)) {
            label->setText(text);
        } else if (auto *button = window->findChild<QAbstractButton *>(name)) {
            button->setText(text);
        } else if (auto *page = window->findChild<QWidget *>(name)) {
            // A tab page shows its caption on its tab.
            for (QWidget *up = page->parentWidget(); up; up = up->parentWidget()) {
                if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
                    tabs->setTabText(tabs->indexOf(page), text);
                    break;
                }
            }
        }
    }
}

void ApplyHelpContexts(QWidget *window)
{
    for (const HelpContextEntry &entry : HelpContexts()) {
        if (QWidget *control = window->findChild<QWidget *>(QLatin1String(entry.Control)))
            control->setProperty("helpContext", entry.Context);
    }
    for (const HelpContextEntry &entry : WhatsThisContexts()) {
        if (QWidget *control = window->findChild<QWidget *>(QLatin1String(entry.Control)))
            control->setProperty("whatsThisContext", entry.Context);
    }
}
