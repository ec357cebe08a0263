#pragma once

#include <QLabel>

#include <functional>

/**
 * A picture that acts when clicked (the flashing page, a brick, the exit door). Beside the
 * mouse it takes the keyboard focus and acts on Space and Enter, and assistive technology
 * meets it as a push button with a press action, named by its accessible name.
 */
/** Where the keyboard stands, as the style draws it round a button: `inset` pixels inside `widget`. */
void DrawFocusFrame(QWidget *widget, int inset);

class TPictureButton : public QLabel
{
    Q_OBJECT

public:
    explicit TPictureButton(QWidget *parent = nullptr);

    /** What a press from the keyboard or assistive technology does; unset, a left click on the picture. */
    std::function<void()> Action;

public Q_SLOTS:
    /** Acts as a click does. */
    void Press();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
