#include "prompter.h"

#include "stringtable.h"

#include <QCoreApplication>

QString MessageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        //: The title of a message box
        return QCoreApplication::translate("Prompter", "Warning");
    case MessageKind::Error:
        //: The title of a message box
        return QCoreApplication::translate("Prompter", "Error");
    case MessageKind::Information:
        //: The title of a message box
        return QCoreApplication::translate("Prompter", "Information");
    case MessageKind::Confirm:
        //: The title of a message box
        return QCoreApplication::translate("Prompter", "Confirm");
    case MessageKind::Plain:
        break;
    }
    return LoadText(Str::AppTitle);
}
