#pragma once

#include "magnifier.h"
#include "serverinfo.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;

/**
 * The Send stage: the server to upload to, the files that go, the logo option, and the web
 * that turns to bring the maker's, the partners' and the person's own page under its glass.
 */
class TSendPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TSendPanel(QWidget *parent = nullptr);

    /** Fills the server box with the servers that have a name and selects `last` when it is there. */
    void FillServerBox(const ServerList &servers, const QByteArray &last);
    void SetFiles(const QStringList &files);
    void SetLogo(bool on);
    /** The page to upload flashes every half second until the stage changes. */
    void StartFlashing();
    void StopFlashing();
    bool Flashing() const;

    /** The page folds into a plane and flies into the web; UploadAnimationDone follows. */
    void StartUploadAnimation();
    bool UploadAnimating() const;
    /** The page to click, hidden while it flies and after it has gone up. */
    void ShowUploadPage(bool show);
    QLabel *imgUpload() const { return m_imgUpload; }
    QLabel *imgWebBack() const { return m_imgWebBack; }

    QComboBox *cmbServers() const { return m_cmbServers; }
    QListWidget *lstFiles() const { return m_lstFiles; }
    QCheckBox *chkLogo() const { return m_chkLogo; }
    /** "Send every file again": files unchanged since they last arrived are sent too. */
    QCheckBox *chkSendAll() const { return m_chkSendAll; }

    /** Once a page went up in this run, the person's own page joins the web. */
    void SetPageUploaded() { m_pageUploaded = true; }
    bool PageUploaded() const { return m_pageUploaded; }
    /** The document whose page the person's picture opens, by its file name. */
    void SetDocumentFile(const QString &path) { m_documentFile = path; }
    /** What lies under the glass: -1 for nothing, 0..6 for a site or the person's page. */
    int MagnifierPosition() const { return m_magnifier.Position(); }
    /** Moves the glass without showing anything; DisplayMagnifier shows it. */
    void SetMagnifierPosition(int position) { m_magnifier.SetPosition(position); }
    /** Wraps the position into range, then shows its picture alone, in front, with its caption. */
    void DisplayMagnifier();
    /** Nothing under the glass until the web is turned: the position is -1. */
    void EmptyMagnifier();
    bool WebTurning() const;

    /** The picture under the glass for a position (0..6). */
    QLabel *SitePicture(int position) const { return m_sitePictures.at(position); }
    QLabel *imgUploadLeft() const { return m_imgUploadLeft; }
    QLabel *imgUploadRight() const { return m_imgUploadRight; }
    QLabel *lblMag() const { return m_lblMag; }

Q_SIGNALS:
    void ServerChosen(const QByteArray &description);
    /** The person ticked or unticked the logo box. */
    void LogoToggled(bool on);
    /** A picture under the glass was clicked: show this address in the browser. */
    void OpenAddressRequested(const QByteArray &address);
    void EditServersRequested();
    void UploadClicked();
    /** Each frame of the upload animation, with its step (0 to 9). */
    void UploadStepped(int step);
    void UploadAnimationDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_cmbServers;
    QListWidget *m_lstFiles;
    QCheckBox *m_chkLogo;
    QCheckBox *m_chkSendAll;
    QLabel *m_imgUpload;
    QTimer *m_timFlashPage;
    bool m_flashPhase = true;
    QLabel *m_imgWebBack;
    QTimer *m_timUpload;
    int m_uploadStep = 0;

    std::array<QLabel *, TMagnifier::SiteCount> m_sitePictures{};
    QLabel *m_imgUploadLeft;
    QLabel *m_imgUploadRight;
    QLabel *m_lblMag;
    QTimer *m_timWebAn;
    TMagnifier m_magnifier;
    bool m_pageUploaded = false;
    QString m_documentFile;

    void timUploadTimer();
    void imgUploadLeftClick();
    void imgUploadRightClick();
    void StartTurn(TMagnifier::Direction direction);
    void timWebAnTimer();
    void HideSitePictures();
    /** A click on the picture under the glass at that position. */
    void SitePictureClick(int position);
    void imgBrinPageClick() { SitePictureClick(0); }
    void imgTucowsPageClick() { SitePictureClick(1); }
    void imgZDNetPageClick() { SitePictureClick(2); }
    void imgSunPageClick() { SitePictureClick(3); }
    void imgTechTalkPageClick() { SitePictureClick(4); }
    void imgLookSmartPageClick() { SitePictureClick(5); }
    void imgYourPageClick();
    /** An arrow shows itself pressed while the left button is held on it. */
    void ShowArrow(QLabel *arrow, bool down);
};
