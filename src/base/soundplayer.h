#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

/**
 * Plays the program's sound effects, one at a time: a new sound replaces one that is
 * still playing. Plays only while the setting General/PlaySounds is exactly "Yes", read
 * anew at every request; an unknown sound plays nothing.
 */
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    /** The program's one player, created on first use and owned by the application. */
    static SoundPlayer &Instance();

    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    /** Starts the named sound; returns whether it was started. Never waits for it. */
    bool Play(const QString &name);

    /** The sound last started (its resource address), empty before the first one. */
    QString CurrentSource() const;
    /** The effect doing the playing, for whoever needs to watch it. */
    QSoundEffect *Effect() const { return m_effect; }

Q_SIGNALS:
    /** A sound was started, under the name it was asked for. */
    void Started(const QString &name);

private:
    QSoundEffect *m_effect = nullptr;
};

/** Plays a sound resource of the program when sounds are on; see SoundPlayer. */
void PlaySoundResource(const QString &name);
