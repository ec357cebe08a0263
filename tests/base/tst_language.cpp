/*
 * Table test of ChooseLanguage, which picks a run's language from four inputs: a --lang request
 * first, then the Help > Language setting, then the LANGUAGE variable, then the locale, falling
 * back to en. A second test checks that InstallQtTranslations loads Qt's own German strings.
 */
#include "base/language.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// Which language a run speaks, and Qt's own words in it.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void qtsOwnWords();
};

void TestLanguage::choose_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("desktopLanguage");
    QTest::addColumn<QString>("desktopLocale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing said") << QString() << QString() << QString() << QString() << u"en"_s;
    QTest::newRow("the desktop's locale") << QString() << QString() << QString() << u"de_AT.UTF-8"_s << u"de"_s;
    QTest::newRow("LANGUAGE before the locale") << QString() << QString() << u"fr:de"_s << u"de_DE.UTF-8"_s << u"fr"_s;
    // pt_BR is not spoken, so the next entry, es, wins even over a pt_BR locale.
    QTest::newRow("LANGUAGE's first spoken one") << QString() << QString() << u"pt_BR:es"_s << u"pt_BR.UTF-8"_s << u"es"_s;
    // A C locale means LANGUAGE is not consulted, and the result is en.
    QTest::newRow("C locale ignores LANGUAGE") << QString() << QString() << u"de"_s << u"C"_s << u"en"_s;
    QTest::newRow("a locale not spoken") << QString() << QString() << QString() << u"ja_JP.UTF-8"_s << u"en"_s;
    QTest::newRow("Help > Language over the desktop") << QString() << u"es"_s << u"de"_s << u"fr_FR"_s << u"es"_s;
    // The request is matched without case, so "DE" gives "de".
    QTest::newRow("--lang over everything") << u"DE"_s << u"es"_s << u"fr"_s << u"fr_FR"_s << u"de"_s;
    QTest::newRow("--lang with a region") << u"fr-CA"_s << QString() << QString() << QString() << u"fr"_s;
    // An unspoken request falls through to the locale, giving es.
    QTest::newRow("--lang not spoken") << u"xx"_s << QString() << QString() << u"es_ES"_s << u"es"_s;
    // An unknown saved setting is ignored, so nothing else is left and the answer is en.
    QTest::newRow("a setting gone wrong") << QString() << u"ERROR"_s << QString() << QString() << u"en"_s;
}

void TestLanguage::choose()
{
    QFETCH(QString, requested);
    QFETCH(QString, chosen);
    QFETCH(QString, desktopLanguage);
    QFETCH(QString, desktopLocale);
    QFETCH(QString, expected);
    QCOMPARE(ChooseLanguage(requested, chosen, desktopLanguage, desktopLocale), expected);
}

void TestLanguage::qtsOwnWords()
{
    // For en the call is expected to report false.
    QVERIFY(!InstallQtTranslations(u"en"_s));
    // Skips rather than fails when the system lacks Qt's translation files.
    if (!InstallQtTranslations(u"de"_s))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n; scripts/setup.sh installs it).");
    // The buttons of the standard dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
