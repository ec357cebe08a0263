#include "prompter.h"

#include "stringtable.h"

QString MessageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Confirm:
        return QStringLiteral("Confirm");
    case MessageKind::Plain:
        break;
    }
    return LoadText(Str::AppTitle);
}
