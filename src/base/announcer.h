#pragma once

#include <QString>
#include <QWidget>

/**
 * What changed without a click, said to assistive technology: a stage change, a block
 * added, moved or shredded, the upload's status and its outcome. Each window has one
 * announcer, a notification no bigger than a pixel that draws nothing; a screen reader
 * hears its words when it shows, and they are its accessible name.
 */
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    /** The announcer of the window `widget` stands in, made on first use. */
    static TAnnouncer *Of(QWidget *widget);

    void Say(const QString &words);
    QString Words() const { return m_words; }

Q_SIGNALS:
    void Said(const QString &words);

private:
    explicit TAnnouncer(QWidget *window);

    QString m_words;
};

/** Says `words` through the announcer of the window `from` stands in. */
void Announce(QWidget *from, const QString &words);
