/*
 * Picks the language of a run from an explicit request, a kept choice or the desktop's variables,
 * keeps it in a file-local code, and swaps Qt's and the program's translators to match. Every
 * candidate is cut down to a bare lower-case code and is accepted only when Languages() lists it;
 * anything else falls back to English. UseLanguage sets the code first and reads it back, so
 * translators are only loaded for a code the program speaks.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString g_current = QStringLiteral("en");

// "de_AT.UTF-8@euro" and "DE-at" are both German.
QString CodeOf(const QString &name)
{
    QString code = name.trimmed().toLower();
    // Each stop cuts the text on its own, so their order does not matter: "de_AT.UTF-8@euro"
    // becomes "de" at the underscore, and the later stops are no longer found.
    for (const QChar stop : {u'_', u'-', u'.', u'@'}) {
        const qsizetype at = code.indexOf(stop);
        if (at >= 0)
            code.truncate(at);
    }
    return code;
}

bool Spoken(const QString &code)
{
    for (const Language &language : Languages()) {
        if (language.Code == code)
            return true;
    }
    return false;
}

} // namespace

const QList<Language> &Languages()
{
    static const QList<Language> languages = {
        {QStringLiteral("en"), QStringLiteral("English"),
         QStringLiteral("Pavlet Express will speak English from its next start.")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"),
         QString::fromUtf8("Pavlet Express spricht ab dem nächsten Start Deutsch.")},
        {QStringLiteral("fr"), QString::fromUtf8("Français"),
         QString::fromUtf8("Pavlet Express parlera français dès son prochain démarrage.")},
        {QStringLiteral("es"), QString::fromUtf8("Español"),
         QString::fromUtf8("Pavlet Express hablará español a partir de su próximo inicio.")},
    };
    return languages;
}

QString ChooseLanguage(const QString &requested, const QString &chosen, const QString &desktopLanguage,
                       const QString &desktopLocale)
{
    // An empty or unspoken candidate is skipped, because its code is not in the list.
    for (const QString &candidate : {requested, chosen}) {
        if (Spoken(CodeOf(candidate)))
            return CodeOf(candidate);
    }
    // The C and POSIX locales say nothing of a language: LANGUAGE is not looked at then,
    // as gettext does.
    const QString locale = CodeOf(desktopLocale);
    if (locale != u"c" && locale != u"posix") {
        for (const QString &entry : desktopLanguage.split(u':', Qt::SkipEmptyParts)) {
            if (Spoken(CodeOf(entry)))
                return CodeOf(entry);
        }
    }
    // When LANGUAGE gives nothing usable, "fr_FR.UTF-8" still gives "fr"; "C" gives "c", which is
    // not spoken, so the result is English.
    return Spoken(locale) ? locale : QStringLiteral("en");
}

QString ChooseLanguageFromDesktop(const QString &requested, const QString &chosen)
{
    QString locale;
    // The locale is the first of these that is not empty, in the order the desktop ranks them.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    return ChooseLanguage(requested, chosen, qEnvironmentVariable("LANGUAGE"), locale);
}

QString CurrentLanguage()
{
    return g_current;
}

void SetCurrentLanguage(const QString &code)
{
    g_current = Spoken(code) ? code : QStringLiteral("en");
}

namespace {

// The translators the last UseLanguage installed, so that the next one can take them away.
QList<QTranslator *> g_installed;

QTranslator *Install(const QString &name, const QString &folder)
{
    // Parented to the application, so a translator that is never removed is still freed along with
    // it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

bool InstallQtTranslations(const QString &code)
{
    if (code == u"en" || !QCoreApplication::instance())
        return false;
    QTranslator *translator = Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (translator)
        g_installed.append(translator);
    return translator != nullptr;
}

bool UseLanguage(const QString &code)
{
    SetCurrentLanguage(code);
    // The translators from the previous call are removed and freed before any new one is
    // installed, so languages never stack.
    for (QTranslator *translator : std::as_const(g_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    g_installed.clear();
    const QString current = CurrentLanguage();
    if (current == u"en" || !QCoreApplication::instance())
        return true;
    // Its result is ignored: when Qt's translations are missing, standard dialogs stay in English,
    // but the call does not fail.
    InstallQtTranslations(current);
    QTranslator *own = Install(QStringLiteral("pavlet_") + current, QStringLiteral(":/pavlet/translations"));
    if (own)
        g_installed.append(own);
    return own != nullptr;
}
