#pragma once

class QWidget;

/** Gives every control of the window its caption and hint from the string table. */
void ApplyCaptions(QWidget *window);

/** Gives the controls that have a help topic, or a what's-this text, its number. */
void ApplyHelpContexts(QWidget *window);
