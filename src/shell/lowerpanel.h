#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

/**
 * The bar at the foot of the main window: the preview's size toggle (`imgView`), the logo
 * and the exit button (`imgExit`), each a picture that shows itself pressed while the left
 * button is down on it and acts when the button comes up over it.
 */
class TLowerPanel : public QWidget
{
    Q_OBJECT

public:
    using PictureSource = std::function<QImage(const QString &name)>;

    TLowerPanel(PictureSource picture, QWidget *parent);

    /** Whether the toggle works now (the View stage's Web tab), and whether the preview fills the window. */
    std::function<bool()> ViewWorks;
    std::function<bool()> PreviewFull;

    /** Shows the toggle's picture of that name ("Max_Up", "Min_Dn", "Max_Dis", ...). */
    void ShowViewPicture(const char *name);
    void SetViewHint(const QString &hint);

Q_SIGNALS:
    void ViewClicked();
    void ExitClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureSource m_picture;
    QLabel *m_imgView = nullptr;
    QLabel *m_imgExit = nullptr;
};
