/*
 * Runs the style wizard, a TWizardFrame whose pages add a style, modify one, or delete and reorder
 * the list. The wizard edits its own copy of the style list. Current() is the style being edited:
 * either a list row or m_fresh, the new style not yet added. The text fields, colour swatches and
 * picture chooser all write into Current(), then repaint the swatches and rebuild the sample page,
 * which is saved to a preview file and shown in an HTML viewer. Finish appends a new style in Add
 * mode and offers to save the list to the styles file.
 */
#include "stylewiz.h"

#include "base/previewfile.h"
#include "render/htmlviewer.h"
#include "base/paths.h"
#include "base/prompter.h"
#include "base/stringtable.h"
#include "base/texthelpers.h"
#include "stylelist.h"
#include "stylesample.h"
#include "base/pagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Copies `from` over `to`, leaving an older `to` in place when the copy fails.
bool CopyOver(const QString &from, const QString &to)
{
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    // Any stale ".part" file from an earlier try is removed first, because QFile::copy does not
    // overwrite an existing file.
    if (!QFile::copy(from, partial))
        return false;
    // QFile::rename does not replace an existing file, so `to` is removed before the rename.
    QFile::remove(to);
    if (QFile::rename(partial, to))
        return true;
    QFile::remove(partial);
    return false;
}

} // namespace

// m_list is a copy of `styles`. In the code here, edits leave the wizard only when Finish saves
// them to `stylesFile`.
TfrmStyleWiz::TfrmStyleWiz(const StyleList &styles, Prompter &prompter, const QString &stylesFile,
                           const QString &htmlFolder, QWidget *parent)
    : TWizardFrame(
          {.Name = "frmStyleWiz",
           .Title = tr("Pavlet Express Style Wizard"),
           .HelpContext = 12,
           .HelpTopic = 31,
           .PictureTop = QStringLiteral("#000080"),
           .Introduction = {{"lbl1", tr("This Wizard helps you to create your own Styles to use with your "
                                        "Pavlet Express Web Pages")},
                            {"lbl2", tr("To create a Pavlet Express Style, you need to choose a "
                                        "combination of background image and text colours. Or you might "
                                        "just choose the colours to use without a background image.")},
                            //: NEXT is the wizard's Next button
                            {"lbl4", tr("To add a style to your list, click  NEXT.")},
                            //: HELP is the wizard's Help button
                            {"lbl3", tr("You can press the HELP button at any time if you aren't sure of "
                                        "anything.")}},
           .Choices = {{"radAdd", tr("Add new Style to the Style list.")},
                       {"radModify", tr("Modify a Style.")},
                       {"radDelete", tr("Delete a Style from the Style list.")}}},
          prompter, parent)
    , m_stylesFile(stylesFile)
    , m_htmlFolder(htmlFolder)
    , m_list(styles)
{
    // The editor of one style, with its sample page.
    m_tab2 = new QWidget;
    m_tab2->setObjectName(QStringLiteral("tab2"));
    {
        m_txtStyleName = new QLineEdit;
        m_txtStyleName->setObjectName(QStringLiteral("txtStyleName"));
        m_txtStyleName->setAccessibleName(tr("Style name"));
        connect(m_txtStyleName, &QLineEdit::textChanged, this, [this](const QString &text) {
            // m_fillingFields is set while ShowMyDetails loads a style into the fields, so that
            // those setText calls neither write back nor mark the list changed.
            if (m_fillingFields)
                return;
            // The name is stored as bytes through EncodeText, the form the style file keeps.
            Current().Name = EncodeText(text);
            m_changed = true;
        });
        m_txtImgFilename = new QLineEdit;
        m_txtImgFilename->setObjectName(QStringLiteral("txtImgFilename"));
        m_txtImgFilename->setAccessibleName(tr("Background picture"));
        // The picture name changes only through the chooser and Clear Image, and their setText
        // calls reach the handler below.
        m_txtImgFilename->setReadOnly(true);
        connect(m_txtImgFilename, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_fillingFields)
                return;
            Current().BackgroundImage = EncodeText(text);
            m_changed = true;
        });
        auto *spdImgFile = Button("spdImgFile", QStringLiteral("..."));
        spdImgFile->setFixedWidth(28);
        spdImgFile->setAccessibleName(tr("Choose a background picture"));
        connect(spdImgFile, &QPushButton::clicked, this, &TfrmStyleWiz::spdImgFileClick);
        //: A button that takes the background image away from the style
        auto *butClear = Button("butClear", tr("Clear Image"));
        connect(butClear, &QPushButton::clicked, this, [this] {
            // Clearing fires textChanged, which empties BackgroundImage and sets m_changed before
            // the sample is redrawn.
            m_txtImgFilename->clear();
            UpdateHTML();
        });

        // Each swatch holds a pointer to the PageStyle member it edits, so one SwatchClick serves
        // all five.
        const auto swatch = [this](const char *name, StyleColour PageStyle::*colour) {
            QPushButton *button = Button(name, QString());
            button->setFixedSize(40, 20);
            connect(button, &QPushButton::clicked, this, [this, colour] { SwatchClick(colour); });
            return button;
        };
        m_pnlBack = swatch("pnlBack", &PageStyle::BackgroundColour);
        m_pnlDoc = swatch("pnlDoc", &PageStyle::TextColour);
        m_pnlStandard = swatch("pnlStandard", &PageStyle::LinkColour);
        m_pnlActive = swatch("pnlActive", &PageStyle::ActiveLinkColour);
        m_pnlVisited = swatch("pnlVisited", &PageStyle::VisitedLinkColour);
        // A colour button is named for the colour it chooses.
        m_pnlBack->setAccessibleName(tr("Background colour"));
        m_pnlDoc->setAccessibleName(tr("Text colour"));
        m_pnlStandard->setAccessibleName(tr("Link colour"));
        m_pnlActive->setAccessibleName(tr("Active link colour"));
        m_pnlVisited->setAccessibleName(tr("Visited link colour"));

        auto *grpBack = new QGroupBox(tr("Background Properties"));
        grpBack->setObjectName(QStringLiteral("grpBack"));
        auto *back = new QGridLayout(grpBack);
        back->addWidget(Label("lblColour", tr("Background Colour")), 0, 0);
        back->addWidget(m_pnlBack, 0, 1, Qt::AlignLeft);
        back->addWidget(Label("lblImg", tr("Choose a background image for your style.")), 1, 0, 1, 3);
        back->addWidget(m_txtImgFilename, 2, 0, 1, 2);
        back->addWidget(spdImgFile, 2, 2);
        back->addWidget(butClear, 3, 0, 1, 3, Qt::AlignLeft);

        auto *grpLinks = new QGroupBox(tr("Text/Link Colours"));
        grpLinks->setObjectName(QStringLiteral("grpLinks"));
        auto *links = new QGridLayout(grpLinks);
        // These are the string numbers StyleSampleHtml uses for its lines, so each swatch sits
        // beside the word the sample shows in its colour.
        const std::pair<QPushButton *, int> rows[] = {
            {m_pnlDoc, 513}, {m_pnlStandard, 514}, {m_pnlActive, 515}, {m_pnlVisited, 516}};
        int row = 0;
        for (const auto &[button, word] : rows) {
            links->addWidget(new QLabel(LoadText(word)), row, 0);
            links->addWidget(button, row++, 1);
        }

        m_ctlHTML = new THtmlViewer;
        m_ctlHTML->setObjectName(QStringLiteral("ctlHTML"));
        m_ctlHTML->setAccessibleName(tr("Sample page in this style"));
        m_ctlHTML->SetScrollBars(THtmlViewer::ScrollBars::None);
        m_ctlHTML->SetAllowTextSelection(false);
        // This is the same grey as FreshWizardStyle's background colour.
        m_ctlHTML->SetDefaultBackground(QColor(0xC0, 0xC0, 0xC0));
        m_ctlHTML->SetDefaultFontName(QStringLiteral("Arial"));
        m_ctlHTML->SetDefaultFixedFontName(QStringLiteral("Courier New"));
        m_ctlHTML->SetDefaultFontSize(11);
        m_ctlHTML->setMinimumSize(170, 170);

        auto *layout = new QGridLayout(m_tab2);
        layout->addWidget(Label("lblName", tr("Enter a description for your Style e.g. My Groovy Style")),
                          0, 0, 1, 2);
        layout->addWidget(m_txtStyleName, 1, 0, 1, 2);
        layout->addWidget(grpBack, 2, 0);
        layout->addWidget(grpLinks, 3, 0);
        layout->addWidget(m_ctlHTML, 2, 1, 2, 1);
        layout->setColumnStretch(1, 1);
    }

    // The list, for deleting, moving and choosing the style to modify.
    AddPages({m_tab2},
             {.PageName = "tab3",
              .ListName = "lstStyles",
              //: DELETE is the wizard's Delete button; 'Styles' the list of styles on the View step
              .Header = {"lblMsg1", tr(
                  "To delete or move a style in the list below, select the list and then click on the DELETE button, "
                  "or one of the arrows. The order of the styles in the list below will be the same in the 'Styles' "
                  "Section of your Pavlet Express preview page.")},
              .ModifyHint = tr("To modify the details of the Style, select a Style, and click NEXT")});

    // FormCreate: a fresh style, mode Add, the first page.
    ClearStyle();
    ShowStyles();
    // Cleared last, so that filling the fields and the list during construction does not count as
    // a change.
    m_changed = false;
}

PageStyle &TfrmStyleWiz::Current()
{
    // A row of -1, or any row the list no longer holds, falls back to m_fresh, so Current() never
    // indexes out of range.
    return m_currentRow >= 0 && m_currentRow < m_list.size() ? m_list[m_currentRow] : m_fresh;
}

void TfrmStyleWiz::ClearStyle()
{
    m_currentRow = -1;
    // Each call starts over from a new FreshWizardStyle, so nothing from an earlier style carries
    // over.
    m_fresh = FreshWizardStyle();
    ShowMyDetails();
}

void TfrmStyleWiz::ShowMyDetails()
{
    m_fillingFields = true;
    m_txtStyleName->setText(DecodeText(Current().Name));
    m_txtImgFilename->setText(DecodeText(Current().BackgroundImage));
    m_fillingFields = false;
    // The swatches have no change handler, so they are repainted here from Current().
    PaintSwatches();
}

void TfrmStyleWiz::PaintSwatches()
{
    const PageStyle &style = Current();
    const std::pair<QPushButton *, StyleColour> swatches[] = {
        {m_pnlBack, style.BackgroundColour},   {m_pnlDoc, style.TextColour},
        {m_pnlStandard, style.LinkColour},     {m_pnlActive, style.ActiveLinkColour},
        {m_pnlVisited, style.VisitedLinkColour}};
    for (const auto &[swatch, colour] : swatches) {
        // Each swatch's style sheet paints it in its colour, as "#" plus ColorToHtml's text, with
        // a black border.
        swatch->setStyleSheet(QStringLiteral("background-color: #%1; border: 1px solid black;")
                                  .arg(QString::fromLatin1(ColorToHtml(colour))));
    }
}

void TfrmStyleWiz::ShowStyles()
{
    List()->clear();
    // Rows are rebuilt in m_list's order, so widget row n and m_list[n] are the same style.
    // MoveItem and DeleteItem keep them in step.
    for (const PageStyle &style : std::as_const(m_list))
        List()->addItem(DecodeText(style.Name));
}

void TfrmStyleWiz::StartAdding()
{
    ClearStyle();
    Pages()->setCurrentWidget(m_tab2);
    UpdateHTML();
    ShowFinish();
}

void TfrmStyleWiz::NextFrom(QWidget *page)
{
    // Only leaving the list page needs handling here; from any other page this does nothing.
    if (page != ListPage())
        return;
    if (List()->currentRow() < 0) {
        m_prompter.Message(MessageKind::Plain, tr("Please select a Style to edit before continuing."),
                           MessageButtons::Ok);
        // Still choosing the style to modify.
        ShowListFor(Modify);
        return;
    }
    Pages()->setCurrentWidget(m_tab2);
    ShowFinish();
    UpdateHTML();
}

void TfrmStyleWiz::Finish()
{
    if (m_mode == Add) {
        // Only Add requires a name. In Modify, the edits are already in m_list.
        if (m_txtStyleName->text().isEmpty()) {
            m_prompter.Message(MessageKind::Plain,
                               tr("Sorry. You must give this Style a name before you can add it to "
                                  "your Style List."),
                               MessageButtons::Ok);
            m_txtStyleName->setFocus();
            return;
        }
        // A copy of Current() is appended; the removal below takes it off again.
        m_list.append(Current());
    }
    const bool closed = AskToSaveAndClose(
        tr("Style List Changed"), tr("Do you want to save the changes to your Style List?"),
        [this](QString &error) { return SaveStyleList(m_stylesFile, m_list, &error); });
    // Staying open: a second Finish must not add the same style twice.
    if (!closed && m_mode == Add)
        m_list.removeLast();
}

void TfrmStyleWiz::ItemChosen(int row)
{
    // `row` indexes both the widget and m_list. An out-of-range row makes Current() the fresh
    // style.
    m_currentRow = row;
    ShowMyDetails();
}

void TfrmStyleWiz::SwatchClick(StyleColour PageStyle::*colour)
{
    const std::optional<quint32> picked = m_prompter.ChooseColour(Current().*colour);
    // The colour dialog starts from the current colour; a cancelled choice changes nothing.
    if (!picked)
        return;
    Current().*colour = *picked;
    m_changed = true;
    PaintSwatches();
    UpdateHTML();
}

void TfrmStyleWiz::spdImgFileClick()
{
    const QString folder = JoinPath(m_htmlFolder, QStringLiteral("backgrnd"));
    FileRequest request;
    //: A type of file in the chooser of a style's background picture
    request.Filter = tr("JPG Files (*.jpg)") + QStringLiteral("|*.jpg|")
                     //: A type of file in the chooser of a style's background picture
                     + tr("GIF Files (*.gif)") + QStringLiteral("|*.gif|") + AllFilesFilter();
    request.Folder = folder;
    request.MustExist = true;
    const FileChoice choice = m_prompter.ChooseFile(request);
    if (!choice.Confirmed)
        return;
    // Copied under the name the page's BODY tag gives it, as the image block does: in lower
    // case without blanks, so that a web server, where letter case counts, finds it.
    QString name = QFileInfo(choice.Path).fileName().toLower();
    // "My Stars.JPG" becomes "mystars.jpg".
    name.remove(u' ');
    const QString target = JoinPath(folder, name);
    // A picture already at the target path is not copied onto itself.
    if (choice.Path != target) {
        QDir().mkpath(folder);
        // A picture that cannot be copied is still entered: the sample then shows none.
        CopyOver(choice.Path, target);
    }
    // Stored as the style file has always kept it: relative to the HTML folder, with a backslash.
    m_txtImgFilename->setText(QStringLiteral("backgrnd\\") + name);
    // The setText above has already stored the path into Current() through textChanged, so the
    // redraw shows the new picture.
    UpdateHTML();
}

void TfrmStyleWiz::MoveItem(int row, int other)
{
    // The style moves the same way in m_list and in the widget. m_currentRow follows whichever of
    // the two rows it pointed at, so Current() stays the same style.
    m_list.swapItemsAt(row, other);
    if (m_currentRow == row)
        m_currentRow = other;
    else if (m_currentRow == other)
        m_currentRow = row;
    QListWidgetItem *item = List()->takeItem(row);
    List()->insertItem(other, item);
    // Signals are blocked while the selection moves to the style's new row, so the move raises no
    // selection signal.
    List()->blockSignals(true);
    List()->setCurrentRow(other);
    List()->blockSignals(false);
    m_changed = true;
}

void TfrmStyleWiz::DeleteItem(int row)
{
    // Signals stay blocked while the row goes and the selection clears. ClearStyle then makes the
    // fresh style current, because m_currentRow could now point at a different style.
    List()->blockSignals(true);
    delete List()->takeItem(row);
    List()->setCurrentRow(-1);
    List()->blockSignals(false);
    m_list.removeAt(row);
    ClearStyle();
    m_changed = true;
}

void TfrmStyleWiz::UpdateHTML()
{
    // The sample is kept in m_sampleHtml and written to the preview file first. If that save
    // fails, the same text is loaded from memory with m_htmlFolder passed alongside it.
    m_sampleHtml = StyleSampleHtml(Current());
    const QString file = PreviewFilePath(m_htmlFolder);
    if (SaveFromHTML(file, m_sampleHtml))
        m_ctlHTML->LoadFromFile(file);
    else
        m_ctlHTML->LoadFromString(m_sampleHtml, m_htmlFolder);
}
