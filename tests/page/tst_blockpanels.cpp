/*
 * Exercises TBlockPanels, the edit panels for each block kind, against a WebPage that holds one
 * block of every kind. init builds a fresh page and panels for each test and waits until the
 * window is active, so focus checks and simulated keys reach real widgets. The tests drive the
 * panels through LoadBlock, ShowPanel and simulated typing and clicks. They then check the block's
 * fields, the page's Modified flag and the BlockEdited signal. Setting page.Loading is expected to
 * stop all writing back, and several tests toggle it to prove that.
 */
#include "page/blockpanels.h"
#include "page/webpage.h"
#include "base/stringtable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using B = QByteArray;
using Texts = QMap<QString, QString>;

namespace {

// One block of every kind, in kind order, each holding texts of its own.
WebPage SamplePage()
{
    // The block index equals the WebBlockKind value, 0 to 5. The tests rely on this when they pick
    // kPanels[index] and kButtonPrefixes[index].
    WebPage page;
    page.ClearPage();

    WebBlock para = NewBlock(WebBlockKind::Paragraph);
    *para.As<ParagraphBlock>() = {"Hello\r\nworld", BlockAlign::Center, 1};
    page.AppendBlock(para);

    WebBlock link = NewBlock(WebBlockKind::Link);
    *link.As<LinkBlock>() = {"See ", "http://example.org/", "my site", " today", BlockAlign::Right, 1};
    page.AppendBlock(link);

    WebBlock image = NewBlock(WebBlockKind::Image);
    *image.As<ImageBlock>() = {"graphics\\dog.jpg", "120", "80", "A dog", "http://", BlockAlign::Left, 0};
    page.AppendBlock(image);

    WebBlock heading = NewBlock(WebBlockKind::Heading);
    *heading.As<HeadingBlock>() = {"3 (Large)", "Welcome", BlockAlign::None, 1};
    page.AppendBlock(heading);

    WebBlock email = NewBlock(WebBlockKind::Email);
    *email.As<EmailBlock>() = {"Write to ", "me@example.org", "me", ".", BlockAlign::Center, 1};
    page.AppendBlock(email);

    WebBlock line = NewBlock(WebBlockKind::Line);
    *line.As<LineBlock>() = {"50", "4 (Thick)"};
    page.AppendBlock(line);
    return page;
}

// The order follows WebBlockKind, with pnlBlank last as the panel shown when there is no block.
// ShownPanel scans this list.
const QStringList kPanels = {u"pnlPara"_s,  u"pnlLink"_s, u"pnlImage"_s, u"pnlHeading"_s,
                             u"pnlEmail"_s, u"pnlLine"_s, u"pnlBlank"_s};
// The prefixes of the buttons of the kinds that have them (all but Line).
const QStringList kButtonPrefixes = {u"spdPara"_s, u"spdLink"_s, u"spdImage"_s, u"spdHead"_s,
                                     u"spdEmail"_s};
// The order Left, Center, Right matches the Ctrl+L, Ctrl+E and Ctrl+R keys in keyboardShortcuts.
const QStringList kAlignSuffixes = {u"Left"_s, u"Center"_s, u"Right"_s};

QString Caption(int id)
{
    // LoadStr returns local 8-bit bytes, which are converted so they compare equal with widget
    // text.
    return QString::fromLocal8Bit(LoadStr(id));
}

// Reads the visible text of a line box, a multi-line box or a combo box. Any other control yields
// an empty string.
QString Text(const QWidget *control)
{
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return {};
}

QString FocusName()
{
    // When no widget has focus, the name is empty.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class TestBlockPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void listEntries();
    void showPanel_data();
    void showPanel();
    void loaders_data();
    void loaders();
    void unknownListEntry_data();
    void unknownListEntry();
    void typing_data();
    void typing();
    void paragraphLineBreaks();
    void alignButtons_data();
    void alignButtons();
    void keyboardShortcuts_data();
    void keyboardShortcuts();
    void tabOrder_data();
    void tabOrder();
    void badInput();
    void hugeText();

private:
    // qFatal ends the whole run, because a missing control would otherwise lead to a null pointer
    // being used.
    template <class T = QWidget> T *Find(const QString &name)
    {
        T *control = m_panels->findChild<T *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QToolButton *Button(const QString &name) { return Find<QToolButton>(name); }
    /** The name of the one panel showing, or a list of them when that is not one. */
    QString ShownPanel();
    /** A page of one new block of `kind`, loaded into the panels. */
    void LoadFreshBlock(WebBlockKind kind);

    WebPage m_page;
    std::unique_ptr<TBlockPanels> m_panels;
};

void TestBlockPanels::init()
{
    m_page = SamplePage();
    m_panels = std::make_unique<TBlockPanels>();
    m_panels->SetPage(&m_page);
    m_panels->show();
    m_panels->activateWindow();
    // Focus and key-click checks only work once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_panels.get()));
}

void TestBlockPanels::cleanup()
{
    m_panels.reset();
}

QString TestBlockPanels::ShownPanel()
{
    QStringList shown;
    for (const QString &name : kPanels)
        if (Find(name)->isVisible())
            shown << name;
    // One visible panel gives its plain name, several give a comma-separated list, and none gives
    // an empty string.
    return shown.join(u',');
}

void TestBlockPanels::LoadFreshBlock(WebBlockKind kind)
{
    m_page.ClearPage();
    m_page.AppendBlock(NewBlock(kind));
    // Modified is cleared after the append, so any later flag comes only from edits made through
    // the panels.
    m_page.Modified = false;
    m_panels->LoadBlock(0, true);
}

void TestBlockPanels::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    // A caption of 0 means no caption is checked. The help and what's-this numbers are always
    // compared exactly, including 0.
    QTest::addColumn<int>("caption"); // label text, or a button's accessible name
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<int>("whatsThis");

    // The row is named after the control.
    auto row = [](const QString &name, const char *type, int caption, int help, int whatsThis) {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(type) << caption << help << whatsThis;
    };
    row(u"pnlPara"_s, "QWidget", 0, 0, 12);
    row(u"pnlLink"_s, "QWidget", 0, 0, 13);
    row(u"pnlImage"_s, "QWidget", 0, 0, 14);
    row(u"pnlHeading"_s, "QWidget", 0, 0, 15);
    row(u"pnlEmail"_s, "QWidget", 0, 0, 16);
    row(u"pnlLine"_s, "QWidget", 0, 0, 17);
    // The blank panel carries help context 12 but no what's-this context.
    row(u"pnlBlank"_s, "QWidget", 0, 12, 0);

    row(u"imgParagraphT"_s, "QLabel", 0, 0, 12);
    row(u"imgLinkT"_s, "QLabel", 0, 0, 13);
    row(u"imgImageT"_s, "QLabel", 0, 0, 14);
    row(u"imgHeadingT"_s, "QLabel", 0, 0, 15);
    row(u"imgEmailT"_s, "QLabel", 0, 0, 16);
    row(u"imgLineT"_s, "QLabel", 0, 0, 17);

    row(u"lblPara"_s, "QLabel", 5024, 0, 12);
    row(u"lblParaDesc"_s, "QLabel", 5019, 0, 12);
    row(u"lblParaPara"_s, "QLabel", 5018, 0, 50);
    row(u"txtParagraph"_s, "QPlainTextEdit", 0, 50, 0);

    row(u"lblLInkDesc"_s, "QLabel", 5028, 0, 13);
    row(u"lblLinkEG1"_s, "QLabel", 5030, 0, 13);
    row(u"lblLinkEG2"_s, "QLabel", 5031, 0, 13);
    row(u"lblLinkEG3"_s, "QLabel", 5032, 0, 13);
    row(u"lblLinkPre"_s, "QLabel", 5025, 0, 52);
    row(u"lblLinkURL"_s, "QLabel", 5029, 0, 53);
    row(u"lblLinkLink"_s, "QLabel", 5026, 0, 54);
    row(u"lblLinkPost"_s, "QLabel", 5027, 0, 55);
    row(u"txtLinkPre"_s, "QLineEdit", 0, 52, 0);
    row(u"txtLinkURL"_s, "QLineEdit", 0, 53, 0);
    row(u"txtLinkLink"_s, "QLineEdit", 0, 54, 0);
    row(u"txtLinkPost"_s, "QLineEdit", 0, 55, 0);

    row(u"lblImg"_s, "QLabel", 5039, 0, 14);
    row(u"lblImgFilename"_s, "QLabel", 5033, 0, 56);
    row(u"lblImgHeight"_s, "QLabel", 5034, 0, 57);
    row(u"lblImgWidth"_s, "QLabel", 5035, 0, 57);
    row(u"lblImgAlt"_s, "QLabel", 5036, 0, 59);
    row(u"lblImgURL"_s, "QLabel", 5037, 0, 53);
    row(u"lblImgLink"_s, "QLabel", 5038, 0, 53);
    row(u"txtImgFileName"_s, "QLineEdit", 0, 56, 0);
    row(u"spdImgFile"_s, "QToolButton", 0, 0, 56);
    row(u"txtImgHeight"_s, "QLineEdit", 0, 57, 0);
    row(u"txtImgWidth"_s, "QLineEdit", 0, 57, 0);
    row(u"txtImgDesc"_s, "QLineEdit", 0, 59, 0);
    // This box has neither a help context nor a what's-this context.
    row(u"txtImgLink"_s, "QLineEdit", 0, 0, 0);

    row(u"lblHeadDesc"_s, "QLabel", 5040, 0, 15);
    row(u"lblHead2"_s, "QLabel", 5043, 0, 15);
    row(u"lblHeadHeading"_s, "QLabel", 5041, 0, 45);
    row(u"lblHeadSize"_s, "QLabel", 5042, 0, 44);
    row(u"txtHeading"_s, "QLineEdit", 0, 45, 0);
    row(u"cmbHeadSize"_s, "QComboBox", 0, 44, 0);

    row(u"lblEmailDesc"_s, "QLabel", 5051, 0, 16);
    row(u"lblEmailEG1"_s, "QLabel", 5048, 0, 16);
    row(u"lblEmailEG2"_s, "QLabel", 5049, 0, 16);
    row(u"lblEmailEG3"_s, "QLabel", 5050, 0, 16);
    row(u"lblEmailPre"_s, "QLabel", 5047, 0, 61);
    row(u"lblEmailAddr"_s, "QLabel", 5044, 0, 62);
    row(u"lblEmailLink"_s, "QLabel", 5045, 0, 63);
    row(u"lblEmailPost"_s, "QLabel", 5046, 0, 64);
    // The e-mail boxes carry the same number in both properties.
    row(u"txtEmailPre"_s, "QLineEdit", 0, 61, 61);
    row(u"txtEmail"_s, "QLineEdit", 0, 62, 62);
    row(u"txtEmailLink"_s, "QLineEdit", 0, 63, 63);
    row(u"txtEmailPost"_s, "QLineEdit", 0, 64, 64);

    row(u"lblLine"_s, "QLabel", 5014, 0, 17);
    row(u"lblLineDesc1"_s, "QLabel", 5015, 0, 17);
    row(u"lblLineWidth"_s, "QLabel", 5016, 0, 47);
    row(u"lblLineThick"_s, "QLabel", 5017, 0, 48);
    row(u"txtLineWidth"_s, "QLineEdit", 0, 47, 0);
    row(u"cmbLineThick"_s, "QComboBox", 0, 48, 0);

    // Every panel but Line: Left, Center, Right and Return, with the same hints everywhere
    // (the E-mail panel included).
    for (const QString &prefix : kButtonPrefixes) {
        row(prefix + u"Left"_s, "QToolButton", 5020, 0, 92);
        row(prefix + u"Center"_s, "QToolButton", 5021, 0, 94);
        row(prefix + u"Right"_s, "QToolButton", 5022, 0, 93);
        row(prefix + u"Return"_s, "QToolButton", 5023, 0, 95);
    }
}

void TestBlockPanels::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, caption);
    QFETCH(int, helpContext);
    QFETCH(int, whatsThis);

    QWidget *control = Find(name);
    QVERIFY2(control->inherits(qPrintable(type)), control->metaObject()->className());
    // A non-zero caption must load a non-empty string. Labels must show that string, and other
    // controls must use it as their accessible name.
    if (caption) {
        QVERIFY(!Caption(caption).isEmpty());
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), Caption(caption));
        else
            QCOMPARE(control->accessibleName(), Caption(caption));
    }
    QCOMPARE(control->property("helpContext").toInt(), helpContext);
    QCOMPARE(control->property("whatsThisContext").toInt(), whatsThis);

    // Only controls that are tool buttons with a caption, that is the align and Return buttons,
    // get these checks. spdImgFile has caption 0, so it is passed over.
    if (auto *button = qobject_cast<QToolButton *>(control); button && caption) {
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoRaise());
        QVERIFY(button->toolTip().startsWith(Caption(caption)));
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    // Every "img..." title label has a fixed 120 by 24 size.
    if (name.startsWith(u"img"_s))
        QCOMPARE(control->size(), QSize(120, 24));
}

void TestBlockPanels::listEntries()
{
    auto entries = [](QComboBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    QStringList sizes, thicknesses;
    // Heading sizes are string ids 23 to 28 and line thicknesses are ids 17 to 22. The first
    // entries are spelled out below, so a shifted id range is caught.
    for (int i = 0; i < 6; ++i) {
        sizes << Caption(23 + i);
        thicknesses << Caption(17 + i);
    }
    QCOMPARE(entries(Find<QComboBox>(u"cmbHeadSize"_s)), sizes);
    QCOMPARE(entries(Find<QComboBox>(u"cmbLineThick"_s)), thicknesses);
    QCOMPARE(sizes.first(), u"1 (Largest)"_s);
    QCOMPARE(thicknesses.first(), u"6 (Thickest)"_s);
}

void TestBlockPanels::showPanel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("panel");
    // Kinds 0 to 5 map to the panel at the same index. Both -1 and 9 must show the blank panel and
    // report kind -1.
    for (int kind = 0; kind < 6; ++kind)
        QTest::newRow(qPrintable(kPanels[kind])) << kind << kPanels[kind];
    QTest::newRow("no block") << -1 << u"pnlBlank"_s;
    QTest::newRow("no such kind") << 9 << u"pnlBlank"_s;
}

void TestBlockPanels::showPanel()
{
    QFETCH(int, kind);
    QFETCH(QString, panel);

    // Every button is pressed down first, so the checks afterwards prove that ShowPanel released
    // them.
    for (const QString &prefix : kButtonPrefixes) {
        for (const QString &suffix : kAlignSuffixes)
            Button(prefix + suffix)->setChecked(true);
        Button(prefix + u"Return"_s)->setChecked(true);
    }
    m_panels->ShowPanel(kind);
    QCOMPARE(ShownPanel(), panel);
    QCOMPARE(m_panels->ShownKind(), panel == u"pnlBlank"_s ? -1 : kind);

    // Only kinds 0 to 4 have buttons. Line, no block and unknown kinds stop here.
    if (kind < 0 || kind > 4)
        return;
    const QString prefix = kButtonPrefixes[kind];
    for (const QString &suffix : kAlignSuffixes)
        QVERIFY2(!Button(prefix + suffix)->isChecked(), qPrintable(prefix + suffix));
    // The Heading's Return button keeps its state; the others are released.
    QCOMPARE(Button(prefix + u"Return"_s)->isChecked(), kind == int(WebBlockKind::Heading));
}

void TestBlockPanels::loaders_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("alignDown"); // empty: none of the three
    QTest::addColumn<bool>("returnDown");
    QTest::addColumn<QString>("focus");

    // The stored CR LF appears as a single "\n" in the box.
    QTest::newRow("paragraph") << 0 << Texts{{u"txtParagraph"_s, u"Hello\nworld"_s}}
                               << u"spdParaCenter"_s << true << u"txtParagraph"_s;
    QTest::newRow("link") << 1
                          << Texts{{u"txtLinkPre"_s, u"See "_s},
                                   {u"txtLinkURL"_s, u"http://example.org/"_s},
                                   {u"txtLinkLink"_s, u"my site"_s},
                                   {u"txtLinkPost"_s, u" today"_s}}
                          << u"spdLinkRight"_s << true << u"txtLinkURL"_s;
    QTest::newRow("image") << 2
                           << Texts{{u"txtImgFileName"_s, u"graphics\\dog.jpg"_s},
                                    {u"txtImgHeight"_s, u"120"_s},
                                    {u"txtImgWidth"_s, u"80"_s},
                                    {u"txtImgDesc"_s, u"A dog"_s},
                                    {u"txtImgLink"_s, u"http://"_s}}
                           << u"spdImageLeft"_s << false << u"txtImgFileName"_s;
    // The heading's Return flag is never shown back: its button stays up.
    QTest::newRow("heading") << 3
                             << Texts{{u"txtHeading"_s, u"Welcome"_s}, {u"cmbHeadSize"_s, u"3 (Large)"_s}}
                             << QString() << false << u"txtHeading"_s;
    // The focused box for e-mail is the address, not the text before it, just as the link focuses
    // its URL.
    QTest::newRow("email") << 4
                           << Texts{{u"txtEmailPre"_s, u"Write to "_s},
                                    {u"txtEmail"_s, u"me@example.org"_s},
                                    {u"txtEmailLink"_s, u"me"_s},
                                    {u"txtEmailPost"_s, u"."_s}}
                           << u"spdEmailCenter"_s << true << u"txtEmail"_s;
    // A line has no buttons, so it has no align or Return expectations.
    QTest::newRow("line") << 5 << Texts{{u"txtLineWidth"_s, u"50"_s}, {u"cmbLineThick"_s, u"4 (Thick)"_s}}
                          << QString() << false << u"txtLineWidth"_s;
}

void TestBlockPanels::loaders()
{
    QFETCH(int, index);
    QFETCH(Texts, texts);
    QFETCH(QString, alignDown);
    QFETCH(bool, returnDown);
    QFETCH(QString, focus);

    // Filling the panels must emit nothing, so the spy has to count zero at the end.
    QSignalSpy edited(m_panels.get(), &TBlockPanels::BlockEdited);
    const WebBlock before = m_page.Block(index);

    // Without focus first: the panel fills, the focus stays where it was.
    m_panels->LoadBlock(index, false);
    QCOMPARE(ShownPanel(), kPanels[index]);
    QCOMPARE(m_page.CurrentBlock(), index);
    QVERIFY(FocusName() != focus);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(Text(Find(it.key())), it.value());

    // Index 5, the line, has no buttons to check.
    if (index < 5) {
        const QString prefix = kButtonPrefixes[index];
        for (const QString &suffix : kAlignSuffixes)
            QCOMPARE(Button(prefix + suffix)->isChecked(), prefix + suffix == alignDown);
        QCOMPARE(Button(prefix + u"Return"_s)->isChecked(), returnDown);
    }

    // Loading again with true moves focus to the panel's chosen box.
    m_panels->LoadBlock(index, true);
    QCOMPARE(FocusName(), focus);

    // Filling the controls is no edit.
    QVERIFY(!m_page.Modified);
    QCOMPARE(edited.count(), 0);
    // The block's record must be untouched, so showing it did not rewrite any field.
    QVERIFY(m_page.Block(index).Record == before.Record);
}

void TestBlockPanels::unknownListEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("expected");

    // A value that is not in the list selects entry 0, and outside loading that first entry is
    // written back. The match is case-sensitive, so "2 (larger)" is also replaced.
    QTest::newRow("heading size") << 3 << B("7 (Huge)") << false << u"cmbHeadSize"_s << B("1 (Largest)");
    QTest::newRow("empty heading size") << 3 << B() << false << u"cmbHeadSize"_s << B("1 (Largest)");
    QTest::newRow("size differs in case") << 3 << B("2 (larger)") << false << u"cmbHeadSize"_s << B("1 (Largest)");
    QTest::newRow("line thickness") << 5 << B("9") << false << u"cmbLineThick"_s << B("6 (Thickest)");
    // A document being opened stores nothing, not even the first entry.
    QTest::newRow("while loading") << 3 << B("7 (Huge)") << true << u"cmbHeadSize"_s << B("7 (Huge)");
}

void TestBlockPanels::unknownListEntry()
{
    QFETCH(int, index);
    QFETCH(QByteArray, stored);
    QFETCH(bool, loading);
    QFETCH(QString, list);
    QFETCH(QByteArray, expected);

    // Index 3 is the heading, which has a Size field. Index 5 is the line, which has a Thickness
    // field.
    const BlockField field = index == 3 ? BlockField::Size : BlockField::Thickness;
    *m_page.Block(index).Field(field) = stored;
    m_page.Loading = loading;
    QSignalSpy edited(m_panels.get(), &TBlockPanels::BlockEdited);

    // Focus is asked for only when not loading. The write-back of entry 0 must set Modified and
    // emit BlockEdited exactly once.
    m_panels->LoadBlock(index, !loading);
    QCOMPARE(Find<QComboBox>(list)->currentIndex(), 0);
    QCOMPARE(*m_page.Block(index).Field(field), expected);
    QCOMPARE(m_page.Modified, !loading);
    QCOMPARE(edited.count(), loading ? 0 : 1);
}

void TestBlockPanels::typing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("expected");

    // The row name doubles as the control's object name.
    auto row = [](const char *name, int index, BlockField field, const QString &typed, const char *expected) {
        QTest::newRow(name) << index << QString::fromLatin1(name) << int(field) << typed << B(expected);
    };
    // A paragraph's box opens with the cursor at the start; a line box at the end.
    row("txtParagraph", 0, BlockField::Text, u"Say "_s, "Say Hello\r\nworld");
    row("txtLinkPre", 1, BlockField::PreText, u"it"_s, "See it");
    row("txtLinkURL", 1, BlockField::Url, u"x"_s, "http://example.org/x");
    row("txtLinkLink", 1, BlockField::LinkText, u"!"_s, "my site!");
    row("txtLinkPost", 1, BlockField::PostText, u"."_s, " today.");
    row("txtImgFileName", 2, BlockField::FileName, u"x"_s, "graphics\\dog.jpgx");
    row("txtImgHeight", 2, BlockField::Height, u"0"_s, "1200");
    row("txtImgWidth", 2, BlockField::Width, u"0"_s, "800");
    row("txtImgDesc", 2, BlockField::AltText, u"s"_s, "A dogs");
    row("txtImgLink", 2, BlockField::LinkUrl, u"a.org"_s, "http://a.org");
    row("txtHeading", 3, BlockField::Text, u"!"_s, "Welcome!");
    // Typing "5" into the size list selects the entry that starts with "5", which is "5
    // (Smaller)".
    row("cmbHeadSize", 3, BlockField::Size, u"5"_s, "5 (Smaller)");
    row("txtEmailPre", 4, BlockField::PreText, u"us"_s, "Write to us");
    row("txtEmail", 4, BlockField::Address, u"m"_s, "me@example.orgm");
    row("txtEmailLink", 4, BlockField::LinkText, u"!"_s, "me!");
    row("txtEmailPost", 4, BlockField::PostText, u"."_s, "..");
    row("txtLineWidth", 5, BlockField::Width, u"0"_s, "500");
    row("cmbLineThick", 5, BlockField::Thickness, u"2"_s, "2 (Thinner)");
}

void TestBlockPanels::typing()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, expected);

    m_panels->LoadBlock(index, true);
    QSignalSpy edited(m_panels.get(), &TBlockPanels::BlockEdited);
    QWidget *box = Find(control);

    QTest::keyClicks(box, typed);
    QCOMPARE(*m_page.Block(index).Field(BlockField(field)), expected);
    QVERIFY(m_page.Modified);
    // Each typed character may emit BlockEdited, so at least one emission is required rather than
    // an exact count.
    QVERIFY(edited.count() >= 1);

    // While a document is being opened nothing is written back.
    m_page.Modified = false;
    m_page.Loading = true;
    edited.clear();
    // A combo box is changed with the Down key, and the other boxes by typing "1".
    if (qobject_cast<QComboBox *>(box))
        QTest::keyClick(box, Qt::Key_Down);
    else
        QTest::keyClicks(box, u"1"_s);
    // The box did change, so the unchanged field shows that the write-back was suppressed.
    QVERIFY(Text(box) != QString::fromLocal8Bit(expected)); // the box did change
    QCOMPARE(*m_page.Block(index).Field(BlockField(field)), expected);
    QVERIFY(!m_page.Modified);
    QCOMPARE(edited.count(), 0);
}

void TestBlockPanels::paragraphLineBreaks()
{
    auto *box = Find<QPlainTextEdit>(u"txtParagraph"_s);
    // The reference reads the block's field live, so later checks see the results of each edit.
    const QByteArray &text = m_page.Block(0).As<ParagraphBlock>()->Text;

    // A block's CR LF is one line break on screen.
    m_panels->LoadBlock(0, true);
    QCOMPARE(box->blockCount(), 2);
    QCOMPARE(box->toPlainText(), u"Hello\nworld"_s);

    // Typed line breaks, a new paragraph and a soft break alike, are CR LF in the block.
    box->selectAll();
    QTest::keyClicks(box, u"one"_s);
    // Return starts a new paragraph and Shift+Return inserts a soft break. Both must be stored as
    // CR LF.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"two"_s);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, u"three"_s);
    QCOMPARE(text, B("one\r\ntwo\r\nthree"));

    // Editing leaves the other characters alone, a non-breaking space among them.
    m_page.Block(0).As<ParagraphBlock>()->Text = B("a\xc2\xa0" "b\r\n\r\nc");
    m_panels->LoadBlock(0, true);
    QCOMPARE(box->blockCount(), 3);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, u"d"_s);
    QCOMPARE(text, B("a\xc2\xa0" "b\r\n\r\ncd"));
}

void TestBlockPanels::alignButtons_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 5; ++kind)
        QTest::newRow(qPrintable(kButtonPrefixes[kind])) << kind;
}

void TestBlockPanels::alignButtons()
{
    QFETCH(int, kind);
    // A fresh block starts with no alignment and Return 0, so each click below has a known
    // starting state.
    LoadFreshBlock(WebBlockKind(kind));
    const QString prefix = kButtonPrefixes[kind];
    QToolButton *left = Button(prefix + u"Left"_s);
    QToolButton *center = Button(prefix + u"Center"_s);
    QToolButton *right = Button(prefix + u"Right"_s);
    QToolButton *ret = Button(prefix + u"Return"_s);
    const WebBlock &block = m_page.Block(0);
    QSignalSpy edited(m_panels.get(), &TBlockPanels::BlockEdited);

    auto downs = [&] {
        // Gives the Left, Center and Right button states as digits. For example, "010" means only
        // Center is down.
        return QString::fromLatin1("%1%2%3").arg(int(left->isChecked())).arg(int(center->isChecked())).arg(int(right->isChecked()));
    };

    QTest::mouseClick(center, Qt::LeftButton);
    QCOMPARE(downs(), u"010"_s);
    QCOMPARE(block.Align(), BlockAlign::Center);
    QVERIFY(m_page.Modified);

    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(downs(), u"001"_s);
    QCOMPARE(block.Align(), BlockAlign::Right);

    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(downs(), u"100"_s);
    QCOMPARE(block.Align(), BlockAlign::Left);

    // Pressing the one that is down releases it: no alignment at all.
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(downs(), u"000"_s);
    QCOMPARE(block.Align(), BlockAlign::None);
    // Each of the four clicks counts as an edit, including the release. The two Return clicks
    // bring the count to six.
    QCOMPARE(edited.count(), 4);

    QTest::mouseClick(ret, Qt::LeftButton);
    QVERIFY(ret->isChecked());
    QCOMPARE(block.Return(), quint8(1));
    QTest::mouseClick(ret, Qt::LeftButton);
    QCOMPARE(block.Return(), quint8(0));
    QCOMPARE(edited.count(), 6);

    // The buttons and the text boxes do nothing while a document is being opened.
    m_page.Loading = true;
    m_page.Modified = false;
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(ret, Qt::LeftButton);
    QCOMPARE(block.Align(), BlockAlign::None);
    QCOMPARE(block.Return(), quint8(0));
    QVERIFY(!m_page.Modified);
}

void TestBlockPanels::keyboardShortcuts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("focus");
    // A multi-line box and a one-line box, which claims Ctrl+E for itself on some desktops.
    QTest::newRow("paragraph") << 0 << u"txtParagraph"_s;
    QTest::newRow("link") << 1 << u"txtLinkURL"_s;
    QTest::newRow("heading") << 3 << u"txtHeading"_s;
    QTest::newRow("email") << 4 << u"txtEmail"_s;
}

void TestBlockPanels::keyboardShortcuts()
{
    QFETCH(int, kind);
    QFETCH(QString, focus);
    LoadFreshBlock(WebBlockKind(kind));
    const QString prefix = kButtonPrefixes[kind];
    const WebBlock &block = m_page.Block(0);
    // LoadFreshBlock focused the panel's box, and that box receives the shortcut keys.
    QWidget *box = QApplication::focusWidget();
    QCOMPARE(box->objectName(), focus);
    const QString textBefore = Text(box);

    const QString keys[] = {u"Ctrl+L"_s, u"Ctrl+E"_s, u"Ctrl+R"_s};
    const Qt::Key letters[] = {Qt::Key_L, Qt::Key_E, Qt::Key_R};
    const BlockAlign values[] = {BlockAlign::Left, BlockAlign::Center, BlockAlign::Right};
    for (int which = 0; which < 3; ++which) {
        QToolButton *button = Button(prefix + kAlignSuffixes[which]);
        // The shortcut must appear in native text in the what's-this text. The tooltip must not
        // contain a "(", so no shortcut is shown in parentheses there.
        QVERIFY2(button->whatsThis().contains(QKeySequence(keys[which]).toString(QKeySequence::NativeText)),
                 qPrintable(button->whatsThis()));
        QVERIFY2(!button->toolTip().contains(u'('), qPrintable(button->toolTip()));
        QTest::keyClick(box, letters[which], Qt::ControlModifier);
        QVERIFY(button->isChecked());
        QCOMPARE(block.Align(), values[which]);
    }
    // Ctrl+Return presses the Return button and sets the block's Return flag to 1.
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(Button(prefix + u"Return"_s)->isChecked());
    QCOMPARE(block.Return(), quint8(1));

    // The keys reached the shown panel only, and typed nothing into the box.
    QCOMPARE(Text(box), textBefore);
    // Only the Right button of other panels is checked. The current panel's own Right button was
    // pressed during the loop.
    for (const QString &other : kButtonPrefixes)
        if (other != prefix)
            QVERIFY2(!Button(other + u"Right"_s)->isChecked(), qPrintable(other));
}

void TestBlockPanels::tabOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");
    auto buttons = [](const QString &prefix) {
        return QStringList{prefix + u"Left"_s, prefix + u"Center"_s, prefix + u"Right"_s, prefix + u"Return"_s};
    };
    // The four buttons come first in Tab order, then the boxes. The line panel has only its two
    // boxes.
    QTest::newRow("paragraph") << 0 << buttons(u"spdPara"_s) + QStringList{u"txtParagraph"_s};
    QTest::newRow("link") << 1
                          << buttons(u"spdLink"_s)
                                 + QStringList{u"txtLinkPre"_s, u"txtLinkURL"_s, u"txtLinkLink"_s, u"txtLinkPost"_s};
    QTest::newRow("image") << 2
                           << buttons(u"spdImage"_s)
                                  + QStringList{u"txtImgFileName"_s, u"spdImgFile"_s, u"txtImgHeight"_s,
                                                u"txtImgWidth"_s, u"txtImgDesc"_s, u"txtImgLink"_s};
    QTest::newRow("heading") << 3 << buttons(u"spdHead"_s) + QStringList{u"txtHeading"_s, u"cmbHeadSize"_s};
    QTest::newRow("email") << 4
                           << buttons(u"spdEmail"_s)
                                  + QStringList{u"txtEmailPre"_s, u"txtEmail"_s, u"txtEmailLink"_s, u"txtEmailPost"_s};
    QTest::newRow("line") << 5 << QStringList{u"txtLineWidth"_s, u"cmbLineThick"_s};
}

void TestBlockPanels::tabOrder()
{
    QFETCH(int, index);
    QFETCH(QStringList, order);
    m_panels->LoadBlock(index, false);
    // Focus starts on the first control with a Tab reason, and each Tab press must land on the
    // next name in the list.
    Find(order.first())->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), order[i]);
    }
}

void TestBlockPanels::badInput()
{
    QSignalSpy edited(m_panels.get(), &TBlockPanels::BlockEdited);

    // A block index that does not exist shows the blank panel.
    m_panels->LoadBlock(99, true);
    QCOMPARE(ShownPanel(), u"pnlBlank"_s);
    m_panels->LoadBlock(-1, true);
    QCOMPARE(ShownPanel(), u"pnlBlank"_s);

    // Showing a block keeps what the boxes cannot hold as it is: bytes of another code
    // page and a lone CR come back unchanged unless a person edits them.
    m_page.Block(3).As<HeadingBlock>()->Text = B("Caf\xe9");
    m_page.Block(0).As<ParagraphBlock>()->Text = B("a\rb");
    // Loading with focus must not convert or rewrite these bytes, so Modified stays false.
    m_panels->LoadBlock(3, true);
    m_panels->LoadBlock(0, true);
    QCOMPARE(m_page.Block(3).As<HeadingBlock>()->Text, B("Caf\xe9"));
    QCOMPARE(m_page.Block(0).As<ParagraphBlock>()->Text, B("a\rb"));
    QVERIFY(!m_page.Modified);
    // The readable paragraph is restored, so later checks can compare against a known text.
    m_page.Block(0).As<ParagraphBlock>()->Text = B("Hello\r\nworld");
    m_panels->LoadBlock(0, true);

    // A panel left standing over a block of another kind writes nothing into it.
    m_panels->LoadBlock(0, true);
    // The paragraph panel is still shown while the heading is made current. Typing and clicks must
    // then write into neither block.
    m_page.SetCurrentBlock(3); // the heading, which also has a Text
    const WebBlock heading = m_page.Block(3);
    QTest::keyClicks(Find(u"txtParagraph"_s), u"typed"_s);
    QTest::mouseClick(Button(u"spdParaRight"_s), Qt::LeftButton);
    QTest::mouseClick(Button(u"spdParaReturn"_s), Qt::LeftButton);
    QVERIFY(m_page.Block(3).Record == heading.Record);
    QCOMPARE(m_page.Block(0).As<ParagraphBlock>()->Text, B("Hello\r\nworld"));
    QVERIFY(!m_page.Modified);

    // No current block at all, as after shredding one.
    m_page.RemoveBlock(5);
    QTest::keyClicks(Find(u"txtParagraph"_s), u"more"_s);
    QVERIFY(!m_page.Modified);

    // No page: the panels show and take keys but edit nothing.
    m_panels->SetPage(nullptr);
    QCOMPARE(ShownPanel(), u"pnlBlank"_s);
    m_panels->LoadBlock(0, true);
    QCOMPARE(ShownPanel(), u"pnlBlank"_s);
    m_panels->ShowPanel(3);
    QTest::keyClicks(Find(u"txtHeading"_s), u"x"_s);
    QTest::keyClick(Find(u"cmbHeadSize"_s), Qt::Key_Down);
    QTest::mouseClick(Button(u"spdHeadCenter"_s), Qt::LeftButton);
    QCOMPARE(edited.count(), 0);
}

void TestBlockPanels::hugeText()
{
    // Fields have no length limit: a long one is shown whole and kept whole on an edit.
    const QByteArray url = "http://" + B(200000, 'a');
    const QByteArray paragraph = B(50000, 'p') + "\r\n" + B(50000, 'q');
    m_page.Block(1).As<LinkBlock>()->Url = url;
    m_page.Block(0).As<ParagraphBlock>()->Text = paragraph;

    m_panels->LoadBlock(1, true);
    QCOMPARE(Find<QLineEdit>(u"txtLinkURL"_s)->text().size(), url.size());
    QTest::keyClicks(Find(u"txtLinkURL"_s), u"/"_s);
    QCOMPARE(m_page.Block(1).As<LinkBlock>()->Url, url + '/');

    m_panels->LoadBlock(0, true);
    // The paragraph box opens with the cursor at the start, so "<" lands in front of the
    // 100,002-byte text.
    QTest::keyClicks(Find(u"txtParagraph"_s), u"<"_s);
    QCOMPARE(m_page.Block(0).As<ParagraphBlock>()->Text, '<' + paragraph);
}

QTEST_MAIN(TestBlockPanels)
#include "tst_blockpanels.moc"
