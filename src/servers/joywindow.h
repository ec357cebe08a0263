#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QTimer;

/**
 * The congratulations window after a successful upload: fireworks over the dog, with a
 * whistle each time a rocket goes up, and a box to switch the window off for good.
 */
class TfrmJoy : public QDialog
{
    Q_OBJECT

public:
    /** The fireworks' pictures, shown in turn and then from the first again. */
    static constexpr int FrameCount = 11;

    explicit TfrmJoy(QWidget *parent = nullptr);

    /** The picture shown now, 1 to FrameCount; 0 before the first tick. */
    int Frame() const { return m_frame; }
    QCheckBox *chkJoy() const { return m_chkJoy; }

private:
    void timAnimationTimer();
    void btnJoyClick();

    QLabel *m_imgJoy;
    QCheckBox *m_chkJoy;
    QTimer *m_timAnimation;
    int m_frame = 0;
};
