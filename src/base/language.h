#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/** A language the program speaks: its code and its name in itself. */
struct Language
{
    QString Code; // "en", "de", "fr", "es"
    QString Name; // "English", "Deutsch", "Français", "Español"
    QString FromNextStart; // said, in the language itself, when it is chosen for the next start
};

/** The languages the program speaks, English first. */
const QList<Language> &Languages();

/**
 * The language of a run: `requested` (given with --lang) when it names one the program
 * speaks; else `chosen` (kept by Help > Language); else the first of the desktop's
 * (`desktopLanguage` is LANGUAGE, a list such as "fr:de"; `desktopLocale` is LC_ALL,
 * LC_MESSAGES or LANG, such as "de_AT.UTF-8") that it speaks; else English. Codes are
 * read without regard to case, and a region ("de_AT", "pt-BR") counts as its language.
 */
QString ChooseLanguage(const QString &requested, const QString &chosen, const QString &desktopLanguage,
                       const QString &desktopLocale);

/** ChooseLanguage with the desktop's own LANGUAGE and locale variables. */
QString ChooseLanguageFromDesktop(const QString &requested, const QString &chosen);

/** The language of this run; English until SetCurrentLanguage. */
QString CurrentLanguage();
void SetCurrentLanguage(const QString &code);

/**
 * Installs Qt's own translations of `code` (the words of standard dialogs: Cancel, Open,
 * Yes) from Qt's translations folder. False when they are not there, or for English.
 */
bool InstallQtTranslations(const QString &code);

/**
 * Makes `code` the language of this run: the current language, Qt's own translations and
 * the program's (:/pavlet/translations/pavlet_<code>.qm) in place of those of an earlier
 * call. Windows made afterwards speak it; those already open keep their texts. False
 * when the program's translation of a language other than English is missing.
 */
bool UseLanguage(const QString &code);
