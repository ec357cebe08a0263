// A person in a loop: the real main window, offscreen, through long seeded sequences of what
// people do (blocks, title, style, hand edits, stages, every file command, every question
// answered each way, saves that fail), with the promises that make the program trustworthy
// checked after every step.
//
//   tst_journey                    the suite's bounded run: a few seeds, a few hundred steps
//   PAVLET_JOURNEY_SEED=N          one seed (a failure prints the seed that shows it)
//   PAVLET_JOURNEY_STEPS=N         steps per seed
//   PAVLET_JOURNEY_SEEDS=N         how many seeds, from the first
//
// A failure is reduced to the shortest sequence of steps that still fails, and printed.

#include "documents/choosepanel.h"
#include "documents/documentfile.h"
#include "documents/pageexport.h"
#include "html/referencedfiles.h"
#include "html/viewpanel.h"
#include "page/blockpanels.h"
#include "page/buildpanel.h"
#include "page/pagehistory.h"
#include "page/stackwidget.h"
#include "page/webpage.h"
#include "servers/sendpanel.h"
#include "base/animation.h"
#include "base/datafolder.h"
#include "shell/mainwindow.h"
#include "base/pavletreg.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "styles/stylelist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <random>

using B = QByteArray;

namespace {

enum class Act {
    Stage,       // a toolbar button
    AddBlock,    // a block added by its key
    MoveBlock,   // the current block moved up or down by its keys
    ShredBlock,  // the current block shredded by its key
    SelectBlock, // the neighbour selected
    Type,        // typing into the shown block's field
    Title,       // typing into the page title
    Style,       // a style chosen
    HandEdit,    // typing into the HTML view
    Logo,        // the logo box on Send
    Save,
    SaveAs,
    New,
    Open,        // File > Open, with either filter
    OpenEntry,   // a list entry double-clicked
    LeaveChoose, // an entry selected, then Build
    MakeTemplate,
    Rename,
    Delete,
    Close,       // the window closed; the program is started again
    Undo,        // Edit > Undo
    Redo,        // Edit > Redo
    Phones,      // "Make my page fit phones" on View
    Count
};

const char *const kActNames[] = {"Stage", "AddBlock", "MoveBlock", "ShredBlock", "SelectBlock", "Type", "Title",
                                 "Style", "HandEdit", "Logo", "Save", "SaveAs", "New", "Open", "OpenEntry",
                                 "LeaveChoose", "MakeTemplate", "Rename", "Delete", "Close", "Undo", "Redo", "Phones"};
static_assert(std::size(kActNames) == size_t(Act::Count));

// How a save or open chooser ends.
enum class Chooser { Confirm, Cancel, Fail };

struct Step
{
    Act What = Act::Stage;
    int Arg = 0;                       // a stage, a kind, a direction, an entry, a style row
    int Answer = Answer::Yes;          // to every question of the step
    Chooser Choice = Chooser::Confirm; // of every chooser of the step
    int Name = 0;                      // which file name a chooser or a rename gives

    QString Describe() const
    {
        static const char *const answers[] = {"", "Ok", "Cancel", "", "", "", "Yes", "No"};
        static const char *const choices[] = {"confirm", "cancel", "fail"};
        return QStringLiteral("%1(%2) answer %3, chooser %4, name %5")
            .arg(QLatin1String(kActNames[int(What)]))
            .arg(Arg)
            .arg(QLatin1String(answers[Answer]))
            .arg(QLatin1String(choices[int(Choice)]))
            .arg(Name);
    }
};

QList<Step> DrawSteps(quint32 seed, int count)
{
    std::mt19937 random(seed);
    // Edits are the commonest thing people do; file commands and questions follow.
    const std::pair<Act, int> weights[] = {
        {Act::Stage, 14},  {Act::AddBlock, 10}, {Act::MoveBlock, 3}, {Act::ShredBlock, 4}, {Act::SelectBlock, 3},
        {Act::Type, 12},   {Act::Title, 4},     {Act::Style, 4},     {Act::HandEdit, 5},   {Act::Logo, 2},
        {Act::Save, 5},    {Act::SaveAs, 4},    {Act::New, 3},       {Act::Open, 3},       {Act::OpenEntry, 3},
        {Act::LeaveChoose, 2}, {Act::MakeTemplate, 2}, {Act::Rename, 2}, {Act::Delete, 2}, {Act::Close, 2},
        {Act::Undo, 8},    {Act::Redo, 4},      {Act::Phones, 2},
    };
    int total = 0;
    for (const auto &[act, weight] : weights)
        total += weight;
    QList<Step> steps;
    for (int i = 0; i < count; ++i) {
        int pick = int(random() % quint32(total));
        Step step;
        for (const auto &[act, weight] : weights) {
            if (pick < weight) {
                step.What = act;
                break;
            }
            pick -= weight;
        }
        step.Arg = int(random() % 8);
        const int answers[] = {Answer::Yes, Answer::Yes, Answer::No, Answer::Cancel};
        step.Answer = answers[random() % 4];
        const Chooser choices[] = {Chooser::Confirm, Chooser::Confirm, Chooser::Cancel, Chooser::Fail};
        step.Choice = choices[random() % 4];
        step.Name = int(random() % 3);
        steps.append(step);
    }
    return steps;
}

// A person who answers every question of a step as the step says, and remembers what was asked.
class JourneyPrompter : public Prompter
{
public:
    struct Record
    {
        MessageKind Kind;
        MessageButtons Buttons;
        QString Text;
        int Answer;
    };

    Step Now;
    QString DataFolderPath;
    QStringList OpenCandidates; // files File > Open may pick, in order
    QList<Record> Log;
    QStringList Chosen;         // files the save chooser confirmed in this step

    int Message(MessageKind kind, const QString &text, MessageButtons buttons) override
    {
        int answer = Answer::Ok;
        switch (buttons) {
        case MessageButtons::Ok:
            answer = Answer::Ok;
            break;
        case MessageButtons::OkCancel:
            answer = Now.Answer == Answer::Cancel ? Answer::Cancel : Answer::Ok;
            break;
        case MessageButtons::YesNo:
            answer = Now.Answer == Answer::Yes ? Answer::Yes : Answer::No;
            break;
        case MessageButtons::YesNoCancel:
            answer = Now.Answer;
            break;
        }
        Log.append({kind, buttons, text, answer});
        return answer;
    }
    int Question(const QString &, const QString &text, MessageButtons buttons) override
    {
        return Message(MessageKind::Confirm, text, buttons);
    }
    FileChoice ChooseFile(const FileRequest &request) override
    {
        FileChoice choice;
        if (Now.Choice == Chooser::Cancel)
            return choice;
        if (!request.Save) {
            if (OpenCandidates.isEmpty())
                return choice;
            choice.Confirmed = true;
            choice.Path = OpenCandidates.at(Now.Name % OpenCandidates.size());
            choice.FilterIndex = Now.Arg % 2 + 1;
            return choice;
        }
        const bool isTemplate = request.DefaultExtension == QLatin1String("pvt");
        static const char *const names[] = {"Index", "My Page", "Family"};
        const QString name = QLatin1String(names[Now.Name]) + (isTemplate ? u".pvt"_qs : u".pve"_qs);
        choice.Confirmed = true;
        choice.FilterIndex = 1;
        if (Now.Choice == Chooser::Fail) {
            // A folder that is not there: the save fails as on a disk that will not take it.
            choice.Path = DataFolderPath + QStringLiteral("/gone/") + name;
        } else {
            choice.Path = (isTemplate ? DataFolder::TemplateFolder() : DataFolder::SaveFolder()) + u'/' + name;
        }
        Chosen.append(choice.Path);
        return choice;
    }
    std::optional<quint32> ChooseColour(quint32) override { return std::nullopt; }
    std::optional<QString> RenameInPlace(const QString &) override
    {
        if (Now.Answer == Answer::Cancel)
            return std::nullopt;
        static const char *const names[] = {"Renamed", "Index", "a/b"};
        return QLatin1String(names[Now.Name]);
    }
    bool SaveAdvice() override { return false; }
    AlertReply HtmlChangeAlert() override
    {
        Log.append({MessageKind::Warning, MessageButtons::YesNo, QStringLiteral("alert"), Now.Answer});
        return {Now.Answer == Answer::No ? Answer::No : Answer::Yes, false};
    }
    bool TrustServerKey(const QString &, const QString &, const QByteArray &, bool) override { return false; }

    bool Asked(const QString &text, int answer) const
    {
        return std::any_of(Log.cbegin(), Log.cend(),
                           [&](const Record &a) { return a.Text == text && a.Answer == answer; });
    }
};

// What a document holds of a page: title, style and blocks, as the file would have them.
B Content(WebPage &page, const StyleList &styles)
{
    return SerializeDocument(page, StyleEntryName(styles, page.StyleIndex));
}

std::optional<B> ContentOfFile(const QString &path, const StyleList &styles)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    WebPage page;
    page.ClearPage();
    page.StyleIndex = 0;
    page.Loading = true;
    if (!ReadDocumentFile(path, page, styles).Complete())
        return std::nullopt;
    return Content(page, styles);
}

// Typed key by key, letters beyond ASCII included, as a keyboard layout would send them.
void TypeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

B ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : B();
}

const B kHandMark = "<!-- typed by hand -->";

// One run of a sequence in a data folder of its own. Run() returns the first broken promise.
class Journey
{
public:
    explicit Journey(const QList<Step> &steps)
        : m_steps(steps)
    {
    }

    /** The index of the step that broke a promise in the last run. */
    int FailedAt = -1;

    std::optional<QString> Run()
    {
        DataFolder::Set(m_dir.filePath(QStringLiteral("data")));
        TPavletReg::SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        TPavletReg().OpenProductKey(QString(), true);
        WriteSetting(Settings::SaveInfo, "No");
        WriteSetting(Settings::PlaySounds, "No");
        QDir().mkpath(DataFolder::TemplateFolder());
        QDir().mkpath(DataFolder::SaveFolder());
        m_person.DataFolderPath = m_dir.filePath(QStringLiteral("data"));
        StartProgram();
        for (int i = 0; i < m_steps.size(); ++i) {
            if (std::optional<QString> broken = Take(m_steps.at(i))) {
                FailedAt = i;
                return QStringLiteral("step %1, %2: %3").arg(i).arg(m_steps.at(i).Describe(), *broken);
            }
        }
        m_window->Page().Modified = false;
        m_window->close();
        return std::nullopt;
    }

private:
    void StartProgram()
    {
        m_window = std::make_unique<TfrmMain>(&m_person);
        m_window->show();
        m_window->ShowRedPill(WorkStage::Choose);
    }

    TfrmMain &W() { return *m_window; }

    QStringList ListFiles() const
    {
        QStringList files;
        for (const QString &folder : {DataFolder::SaveFolder(), DataFolder::TemplateFolder()}) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QStringLiteral("*.pve"), QStringLiteral("*.pvt")}, QDir::Files,
                                                     QDir::Name))
                files.append(dir.filePath(name));
        }
        return files;
    }

    std::optional<PageFileEntry> Entry(int index)
    {
        const QStringList files = ListFiles();
        if (files.isEmpty())
            return std::nullopt;
        const QString path = files.at(index % files.size());
        return PageFileEntry{QFileInfo(path).completeBaseName(), path, path.endsWith(QStringLiteral(".pve"))};
    }

    // Edit > Undo or Redo, as the menu offers it.
    bool EditMenu(const char *item)
    {
        QAction *action = W().findChild<QAction *>(QLatin1String(item));
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    bool Shortcut(const QKeySequence &keys)
    {
        if (W().CurrentStage() != WorkStage::Build)
            return false;
        for (QShortcut *shortcut : W().BuildPanel()->findChildren<QShortcut *>()) {
            if (shortcut->key() == keys) {
                Q_EMIT shortcut->activated();
                return true;
            }
        }
        return false;
    }

    void TypeIntoBlock(const Step &step)
    {
        if (W().CurrentStage() != WorkStage::Build || W().Page().CurrentBlock() < 0)
            return;
        static const char *const fields[] = {"txtParagraph", "txtLinkURL", "txtImgDesc", "txtHeading", "txtEmail",
                                             "txtLineWidth"};
        const int kind = int(W().Page().Block(W().Page().CurrentBlock()).Kind());
        QWidget *field = W().BlockPanels()->findChild<QWidget *>(QLatin1String(fields[kind]));
        if (!field || !field->isVisible())
            return;
        const QString words[] = {QStringLiteral("Hello"), QStringLiteral(" und Grüße"), QStringLiteral("42"),
                                 QStringLiteral("a&b <i>")};
        TypeInto(field, kind == int(WebBlockKind::Line) ? QStringLiteral("5") : words[step.Arg % 4]);
    }

    void Do(const Step &step)
    {
        switch (step.What) {
        case Act::Stage:
            W().ShowRedPill(WorkStage(step.Arg % 4));
            break;
        case Act::AddBlock:
            if (W().CurrentStage() != WorkStage::Build)
                W().ShowRedPill(WorkStage::Build);
            Shortcut(QKeySequence(TStackWidget::AddShortcut(WebBlockKind(step.Arg % WebBlockKindCount))));
            break;
        case Act::MoveBlock:
            Shortcut(QKeySequence(Qt::ALT | Qt::SHIFT | (step.Arg % 2 ? Qt::Key_Up : Qt::Key_Down)));
            break;
        case Act::ShredBlock:
            Shortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
            break;
        case Act::SelectBlock:
            Shortcut(QKeySequence(Qt::ALT | (step.Arg % 2 ? Qt::Key_Up : Qt::Key_Down)));
            break;
        case Act::Type:
            TypeIntoBlock(step);
            break;
        case Act::Title:
            if (W().CurrentStage() == WorkStage::View)
                TypeInto(W().ViewPanel()->txtTitle(), step.Arg % 2 ? QStringLiteral("!") : QStringLiteral(" Club"));
            break;
        case Act::Style:
            if (W().CurrentStage() == WorkStage::View) {
                QListWidget *list = W().ViewPanel()->lstStyles();
                const int row = step.Arg % list->count();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            }
            break;
        case Act::HandEdit:
            if (W().CurrentStage() == WorkStage::View) {
                QPlainTextEdit *memHTML = W().ViewPanel()->memHTML();
                memHTML->moveCursor(QTextCursor::End);
                QTest::keyClicks(memHTML, QString::fromLatin1(kHandMark));
            }
            break;
        case Act::Logo:
            if (W().CurrentStage() == WorkStage::Send || W().CurrentStage() == WorkStage::Sent)
                W().SendPanel()->chkLogo()->click();
            break;
        case Act::Save:
            W().Documents().Save();
            break;
        case Act::SaveAs:
            W().Documents().FileSaveAs();
            W().Documents().CollectReferencedFiles();
            break;
        case Act::New:
            W().Documents().New();
            break;
        case Act::Open:
            m_person.OpenCandidates = ListFiles();
            W().Documents().Open();
            break;
        case Act::OpenEntry:
            if (const std::optional<PageFileEntry> entry = Entry(step.Arg)) {
                W().ShowRedPill(WorkStage::Choose);
                if (W().CurrentStage() == WorkStage::Choose)
                    W().Documents().DoTemplate(entry->Path, entry->IsDocument);
            }
            break;
        case Act::LeaveChoose:
            if (const std::optional<PageFileEntry> entry = Entry(step.Arg)) {
                W().ShowRedPill(WorkStage::Choose);
                if (W().CurrentStage() == WorkStage::Choose && W().ChoosePanel()->SelectEntry(entry->Path))
                    W().ShowRedPill(WorkStage::Build);
            }
            break;
        case Act::MakeTemplate:
            W().Documents().MakeTemplate();
            break;
        case Act::Rename:
            if (const std::optional<PageFileEntry> entry = Entry(step.Arg))
                W().Documents().Rename(*entry);
            break;
        case Act::Delete:
            if (const std::optional<PageFileEntry> entry = Entry(step.Arg))
                W().Documents().Delete(*entry);
            break;
        case Act::Close:
            if (W().close()) {
                m_window.reset();
                StartProgram();
            }
            break;
        case Act::Undo:
            m_undoBroken = UndoRoundTrip();
            break;
        case Act::Redo:
            EditMenu("menEditRedo");
            break;
        case Act::Phones:
            if (W().CurrentStage() == WorkStage::View)
                W().ViewPanel()->chkPhones()->click();
            break;
        case Act::Count:
            break;
        }
    }

    // An undo and a redo after it leave the page as it was, and so does the undo again.
    std::optional<QString> UndoRoundTrip()
    {
        const B before = Content(W().Page(), W().Styles());
        const bool modifiedBefore = W().Page().Modified;
        if (!EditMenu("menEditUndo"))
            return std::nullopt;
        const B undone = Content(W().Page(), W().Styles());
        const bool modifiedUndone = W().Page().Modified;
        if (!EditMenu("menEditRedo"))
            return QStringLiteral("a step taken back cannot be done again");
        if (Content(W().Page(), W().Styles()) != before || W().Page().Modified != modifiedBefore)
            return QStringLiteral("undo and redo did not bring the page back");
        EditMenu("menEditUndo");
        if (Content(W().Page(), W().Styles()) != undone || W().Page().Modified != modifiedUndone)
            return QStringLiteral("the second undo took back something else");
        return std::nullopt;
    }

    static bool IsEdit(Act act)
    {
        switch (act) {
        case Act::AddBlock:
        case Act::MoveBlock:
        case Act::ShredBlock:
        case Act::Type:
        case Act::Title:
        case Act::Style:
            return true;
        default:
            return false;
        }
    }

    std::optional<QString> Take(const Step &step)
    {
        m_person.Now = step;
        m_person.Log.clear();
        m_person.Chosen.clear();
        const StyleList styles = W().Styles();
        const B before = Content(W().Page(), styles);
        const bool modifiedBefore = W().Page().Modified;
        const QString fileBefore = W().Documents().CurrentFile();
        const bool handEditsBefore = W().ViewPanel()->HtmlEdited() && W().ViewPanel()->HtmlText().contains(kHandMark);
        const WorkStage stageBefore = W().CurrentStage();

        m_undoBroken.reset();
        Do(step);
        if (m_undoBroken)
            return m_undoBroken;
        // Every change is a step: the history knows the page as it stands.
        if (!W().History().MatchesPage())
            return QStringLiteral("the page changed without a step of its history");

        const B after = Content(W().Page(), W().Styles());
        const QString saveQuestion = QString::fromLocal8Bit(LoadStr(Str::SaveQuestion));

        // No question may go unasked for want of an answer, and errors come only from saves
        // the step made fail.
        for (const JourneyPrompter::Record &asked : std::as_const(m_person.Log)) {
            if (asked.Kind == MessageKind::Error && step.Choice != Chooser::Fail)
                return QStringLiteral("an error nobody caused: %1").arg(asked.Text);
        }

        // 1. Edits mark the page; nothing typed is lost unless the person said No or it was
        //    saved first.
        //    An undo may bring back the page as saved: promise 2 holds it to that.
        if (IsEdit(step.What)) {
            if (after != before && !W().Page().Modified)
                return QStringLiteral("the page changed but is not marked modified");
        } else if (step.What == Act::Undo || step.What == Act::Redo) {
        } else if (after != before || step.What == Act::Close) {
            const bool replaced = after != before || W().Documents().CurrentFile() != fileBefore;
            const bool saidNo = m_person.Asked(saveQuestion, Answer::No);
            bool savedFirst = false;
            for (const QString &path : m_person.Chosen + QStringList{fileBefore})
                savedFirst = savedFirst || ContentOfFile(path, styles) == before;
            if (replaced && modifiedBefore && !saidNo && !savedFirst)
                return QStringLiteral("unsaved changes were lost");
        }

        // 2. An unmodified page with a file is what that file holds.
        const QString file = W().Documents().CurrentFile();
        if (!W().Page().Modified && !file.isEmpty() && QFileInfo::exists(file)) {
            const std::optional<B> stored = ContentOfFile(file, W().Styles());
            if (stored != after)
                return QStringLiteral("the page is not modified, yet %1 holds another page").arg(file);
        }

        // 3. The page the upload stage wrote is the saved document's page, unless the person
        //    kept hand edits.
        if (W().CurrentStage() == WorkStage::Send && stageBefore != WorkStage::Send && !W().ViewPanel()->HtmlEdited()) {
            WebPage saved;
            saved.ClearPage();
            saved.StyleIndex = 0;
            saved.Loading = true;
            if (!ReadDocumentFile(file, saved, W().Styles()).Complete())
                return QStringLiteral("Send without a saved document");
            saved.ShowLogo = W().Page().ShowLogo;
            const B written = ReadBytes(W().Documents().PageFile());
            if (written != ExportPageHtml(saved, W().Styles(), W().ViewPanel()->Output()))
                return QStringLiteral("the page written for the upload is not the saved document's page");
        }

        // 4. Hand edits go only when the person agreed to lose them, answered No to saving,
        //    or they were saved into the page file first, or took them back.
        const bool handEditsAfter = W().ViewPanel()->HtmlText().contains(kHandMark);
        const bool tookBack = step.What == Act::Undo || step.What == Act::Redo;
        if (step.What == Act::Phones && handEditsBefore && !handEditsAfter
            && !m_person.Asked(QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChanges)), Answer::Yes))
            return QStringLiteral("switching the page for phones dropped hand edits without a question");
        if (handEditsBefore && !handEditsAfter && !tookBack) {
            bool kept = m_person.Asked(QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChanges)), Answer::Yes)
                        || m_person.Asked(QString::fromLocal8Bit(LoadStr(Str::LoseHtmlChangesGoOn)), Answer::Yes)
                        || m_person.Asked(saveQuestion, Answer::No);
            for (const QString &path : m_person.Chosen + QStringList{fileBefore}) {
                if (!path.isEmpty())
                    kept = kept || ReadBytes(PageFileOf(DataFolder::HtmlFolder(), path)).contains(kHandMark);
            }
            if (!kept)
                return QStringLiteral("hand edits in the HTML view vanished without a question");
        }
        // 5. On Send the page file is the page shown: the upload sends what an undo left.
        const bool changesOnSend = step.What == Act::Undo || step.What == Act::Redo || step.What == Act::Logo;
        if (changesOnSend && W().CurrentStage() == WorkStage::Send && !file.isEmpty() && QFileInfo::exists(file)
            && ReadBytes(W().Documents().PageFile()) != W().Documents().PageHtml())
            return QStringLiteral("the page file on Send is not the page shown");
        return std::nullopt;
    }

    QList<Step> m_steps;
    std::optional<QString> m_undoBroken;
    QTemporaryDir m_dir;
    JourneyPrompter m_person;
    std::unique_ptr<TfrmMain> m_window;
};

int EnvNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The steps after the one that failed play no part; of the rest, drops runs of steps, halving
// their length down to single steps, and keeps each drop after which the sequence still fails.
QList<Step> Shorten(QList<Step> steps, int failedAt)
{
    steps = steps.mid(0, failedAt + 1);
    for (qsizetype run = std::max<qsizetype>(1, steps.size() / 2); run >= 1; run /= 2) {
        bool shorter = true;
        while (shorter) {
            shorter = false;
            for (qsizetype from = steps.size() - run; from >= 0; from -= run) {
                QList<Step> candidate = steps;
                candidate.remove(from, run);
                if (!candidate.isEmpty() && Journey(candidate).Run()) {
                    steps = candidate;
                    shorter = true;
                    from = std::min(from, steps.size());
                }
            }
        }
        if (run == 1)
            break;
    }
    return steps;
}

} // namespace

class TestJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void personInALoop_data();
    void personInALoop();
};

void TestJourney::initTestCase()
{
    Animation::SetSpeedFactor(0);
    // Thousands of windows come and go on the offscreen platform; its one remark about each
    // says nothing about the program.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, text);
    });
}

void TestJourney::personInALoop_data()
{
    QTest::addColumn<quint32>("seed");
    const int first = EnvNumber("PAVLET_JOURNEY_SEED", 1);
    const int seeds = EnvNumber("PAVLET_JOURNEY_SEEDS", qEnvironmentVariableIsSet("PAVLET_JOURNEY_SEED") ? 1 : 6);
    for (int i = 0; i < seeds; ++i)
        QTest::addRow("seed %d", first + i) << quint32(first + i);
}

void TestJourney::personInALoop()
{
    QFETCH(quint32, seed);
    const QList<Step> steps = DrawSteps(seed, EnvNumber("PAVLET_JOURNEY_STEPS", 250));
    Journey journey(steps);
    const std::optional<QString> broken = journey.Run();
    if (!broken)
        return;
    const QList<Step> shortest = Shorten(steps, journey.FailedAt);
    QString report = QStringLiteral("seed %1: %2\nShortest failing sequence (%3 steps):\n").arg(seed).arg(*broken).arg(shortest.size());
    for (const Step &step : shortest)
        report += QStringLiteral("  ") + step.Describe() + u'\n';
    if (const std::optional<QString> again = Journey(shortest).Run())
        report += QStringLiteral("It ends: ") + *again + u'\n';
    report += QStringLiteral("Replay with PAVLET_JOURNEY_SEED=%1.").arg(seed);
    QFAIL(qPrintable(report));
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
