#pragma once

#include "documentcommands.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

/** The Choose stage: the list of templates and documents and the preview of the selected one. */
class TChoosePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TChoosePanel(QWidget *parent = nullptr);

    /** Refills the list (templates first, then documents); nothing is selected afterwards. */
    void Fill(const QList<PageFileEntry> &entries);
    std::optional<PageFileEntry> SelectedEntry() const;
    bool SelectEntry(const QString &path);
    void ClearSelection();
    /** Shows the placeholder instead of a preview, as on entering the stage. */
    void ShowPlaceholder(const QImage &placeholder);
    /** The selected entry's thumbnail, when it has one; otherwise the picture shown stays. */
    void ShowPreview();
    /** Edits the selected entry's caption where it stands; nothing when the edit is cancelled. */
    std::optional<QString> EditSelectedCaption();

    QListWidget *lvTemplates() const { return m_lvTemplates; }
    QMenu *popFiles() const { return m_popFiles; }

Q_SIGNALS:
    /** An entry was double-clicked (or Return pressed on it). */
    void EntryOpened(const PageFileEntry &entry);
    void DeleteRequested(const PageFileEntry &entry);
    void RenameRequested(const PageFileEntry &entry);
    /** A right click with no entry selected asks for the what's-this menu at a point of the screen. */
    void WhatsThisRequested(int context, const QPoint &global);
    /** The "What's This?" of the entries' menu asks for a pop-up topic. */
    void PopupHelpRequested(int context, const QPoint &global);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lvTemplatesMouseUp(const QPoint &position);

    QListWidget *m_lvTemplates;
    QLabel *m_imgPreView;
    QLabel *m_imgFrontDog;
    QLabel *m_lblChoosePreview;
    QMenu *m_popFiles;
    QPoint m_popFilesPoint;
};
