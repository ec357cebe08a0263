#include "base/pavletreg.h"
#include "base/settings.h"
#include "base/soundplayer.h"

#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

// The sound switch and the one-at-a-time player, on a real settings file and the
// machine's real audio (or none: a machine without a sound card must not mind).
class TestSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void playsOnlyForExactlyYes_data();
    void playsOnlyForExactlyYes();
    void settingIsReadAtEveryCall();
    void unknownSoundPlaysNothing();
    void newSoundReplacesTheOneStillPlaying();
    void playbackStartsWithoutError();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSoundPlayer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TPavletReg::SetStoreFile(m_dir->filePath(QStringLiteral("pavlet.ini")));
    QVERIFY(TPavletReg().OpenProductKey(QString(), true));
}

void TestSoundPlayer::playsOnlyForExactlyYes_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("plays");
    QTest::newRow("Yes") << true << QByteArray("Yes") << true;
    QTest::newRow("No") << true << QByteArray("No") << false;
    QTest::newRow("lower case") << true << QByteArray("yes") << false;
    QTest::newRow("upper case") << true << QByteArray("YES") << false;
    QTest::newRow("blank before") << true << QByteArray(" Yes") << false;
    QTest::newRow("empty") << true << QByteArray() << false;
    QTest::newRow("never set") << false << QByteArray() << false;
}

void TestSoundPlayer::playsOnlyForExactlyYes()
{
    QFETCH(bool, write);
    QFETCH(QByteArray, value);
    QFETCH(bool, plays);
    if (write)
        QVERIFY(WriteSetting(Settings::PlaySounds, value));

    // Through the helper every part of the program calls, on the program's one player.
    QSignalSpy started(&SoundPlayer::Instance(), &SoundPlayer::Started);
    PlaySoundResource(QStringLiteral("wavClick1"));
    QCOMPARE(started.size(), plays ? 1 : 0);
    if (plays)
        QCOMPARE(started.first().first().toString(), QStringLiteral("wavClick1"));
}

void TestSoundPlayer::settingIsReadAtEveryCall()
{
    SoundPlayer player;
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    QVERIFY(player.Play(QStringLiteral("wavGlide")));
    QVERIFY(WriteSetting(Settings::PlaySounds, "No"));
    QVERIFY(!player.Play(QStringLiteral("wavGlide")));
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    QVERIFY(player.Play(QStringLiteral("wavGlide")));
}

void TestSoundPlayer::unknownSoundPlaysNothing()
{
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    SoundPlayer player;
    QVERIFY(player.Play(QStringLiteral("wavShred")));
    const QString before = player.CurrentSource();

    QSignalSpy started(&player, &SoundPlayer::Started);
    QVERIFY(!player.Play(QStringLiteral("wavBark")));
    QVERIFY(!player.Play(QString()));
    QVERIFY(!player.Play(QStringLiteral("Toolbar"))); // a picture, not a sound
    QCOMPARE(started.size(), 0);
    QCOMPARE(player.CurrentSource(), before);
}

void TestSoundPlayer::newSoundReplacesTheOneStillPlaying()
{
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    SoundPlayer player;
    QSoundEffect *effect = player.Effect();

    QVERIFY(player.Play(QStringLiteral("wavWorks")));
    QVERIFY(player.CurrentSource().endsWith(u"/wavWorks.wav"));
    QVERIFY(player.Play(QStringLiteral("WAVCLICK2"))); // at once, while the first still runs
    QVERIFY2(player.CurrentSource().endsWith(u"/wavClick2.wav"), qPrintable(player.CurrentSource()));
    // Still the one effect: nothing of the first sound is left to go on playing.
    QCOMPARE(player.Effect(), effect);
    QCOMPARE(player.findChildren<QSoundEffect *>().size(), 1);

    // The same sound again restarts it rather than queueing a second one.
    QVERIFY(player.Play(QStringLiteral("wavClick2")));
    QCOMPARE(player.findChildren<QSoundEffect *>().size(), 1);
}

void TestSoundPlayer::playbackStartsWithoutError()
{
    QVERIFY(WriteSetting(Settings::PlaySounds, "Yes"));
    SoundPlayer player;
    QVERIFY(player.Play(QStringLiteral("wavMate")));
    QSoundEffect *effect = player.Effect();
    // The effect reads the WAV from the program's resources; once it has, the sound is
    // either under way or, on a machine with no audio output, simply not heard.
    QTRY_VERIFY_WITH_TIMEOUT(effect->status() != QSoundEffect::Loading
                                 && effect->status() != QSoundEffect::Null, 10000);
    QVERIFY2(effect->status() == QSoundEffect::Ready, "the WAV could not be read");
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
