#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

/**
 * The About box: the program's picture, a notice and the version. A click anywhere closes
 * it. It keeps the keys in a box nobody sees; typing the right word there turns it into
 * something else.
 */
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{370, 230};
    static constexpr char Version[] = "1.06";

    explicit TfrmAbout(QWidget *parent = nullptr);

    /** Whether the hidden word has been typed. */
    bool Changed() const { return m_changed; }

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void txtHeheChange(const QString &text);

    QLabel *m_imgAbout;
    QLabel *m_imgVB;
    QLabel *m_lblCopyright;
    QLabel *m_lblVersion;
    QLineEdit *m_txtHehe;
    bool m_changed = false;
};
