#include "soundplayer.h"

#include "resources.h"
#include "settings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer &SoundPlayer::Instance()
{
    // Owned by the application, so that it goes before the multimedia machinery does.
    static QPointer<SoundPlayer> player;
    if (!player)
        player = new SoundPlayer(QCoreApplication::instance());
    return *player;
}

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
    , m_effect(new QSoundEffect(this))
{
    // Effects are decorations: keep them below whatever else the person listens to.
    m_effect->setVolume(0.8f);
}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::Play(const QString &name)
{
    if (ReadSetting(Settings::PlaySounds) != "Yes")
        return false;
    const QString source = SoundResourceUrl(name);
    if (source.isEmpty())
        return false;

    // One effect for every sound: stopping it and giving it the new source is what
    // makes a new sound replace the one still playing.
    m_effect->stop();
    const QUrl url(source);
    if (m_effect->source() != url)
        m_effect->setSource(url);
    m_effect->play();
    Q_EMIT Started(name);
    return true;
}

QString SoundPlayer::CurrentSource() const
{
    return m_effect->source().toString();
}

void PlaySoundResource(const QString &name)
{
    SoundPlayer::Instance().Play(name);
}
