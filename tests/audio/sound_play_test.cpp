// Playing and stopping: the three playback buffers, music, volume and the record.
// The dummy driver mixes in real time, so a ten-second sound is still playing
// throughout a test.
#include "platform/audio.h"
#include "platform/internal.h"
#include "sound_fixture.h"

#include <SDL_mixer.h>

#include <mutex>
#include <utility>

namespace {

// SDL_mixer may call OnChannelFinished from its audio thread, so this lock guards the list of
// finished channels.
std::mutex finishedLock;
std::vector<int> finishedChannels;

void OnChannelFinished(int channel) {
    std::lock_guard<std::mutex> hold(finishedLock);
    finishedChannels.push_back(channel);
}

std::vector<int> TakeFinishedChannels() {
    std::lock_guard<std::mutex> hold(finishedLock);
    // Returns the channels gathered so far and leaves the list empty.
    return std::exchange(finishedChannels, {});
}

class PlayTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Ten seconds outlasts every test, so any channel that finishes was cut short.
        longPath = WriteWav("long.wav", 10.0);
        // Clears any leftover entries before the callback is installed.
        TakeFinishedChannels();
        Mix_ChannelFinished(OnChannelFinished);
    }
    void TearDown() override {
        // Removes the callback before the session ends.
        Mix_ChannelFinished(nullptr);
        SoundTest::TearDown();
    }
    std::string longPath;
};

TEST_F(PlayTest, FourthOverlappingPlayRestartsTheFirstBuffer) {
    int handle = Load(longPath, LOAD_DECODED);
    ASSERT_NE(handle, -1);
    std::vector<int> channels = SoundBufferChannels(handle);
    ASSERT_EQ(channels.size(), 3u);

    // Three plays fill the three buffers without stopping any of them.
    for (int play = 0; play < 3; ++play) ASSERT_EQ(KitPlaySound(handle, PLAY_ONCE, 1), 0);
    for (int channel : channels) EXPECT_TRUE(Mix_Playing(channel)) << "channel " << channel;
    EXPECT_TRUE(TakeFinishedChannels().empty()) << "a play cut another short";

    ASSERT_EQ(KitPlaySound(handle, PLAY_ONCE, 1), 0);
    // The fourth play restarts the first buffer, cutting it short, and the fifth restarts the
    // second, so buffers are reused in turn.
    EXPECT_EQ(TakeFinishedChannels(), std::vector<int>{channels[0]});
    for (int channel : channels) EXPECT_TRUE(Mix_Playing(channel)) << "channel " << channel;

    ASSERT_EQ(KitPlaySound(handle, PLAY_ONCE, 1), 0);
    EXPECT_EQ(TakeFinishedChannels(), std::vector<int>{channels[1]});
}

TEST_F(PlayTest, SoundsDoNotShareBuffers) {
    int first = Load(longPath, LOAD_DECODED);
    int second = Load(longPath, LOAD_DECODED);
    for (int play = 0; play < 3; ++play) KitPlaySound(first, PLAY_ONCE, 1);
    // Looping a second sound must not take any of the first sound's buffers.
    KitPlaySound(second, PLAY_LOOP, 1);
    EXPECT_TRUE(TakeFinishedChannels().empty());
    for (int channel : SoundBufferChannels(first)) EXPECT_TRUE(Mix_Playing(channel));
}

TEST_F(PlayTest, StopEndsEveryBufferOfThatSoundOnly) {
    int handle = Load(longPath, LOAD_DECODED);
    int other = Load(longPath, LOAD_DECODED);
    KitPlaySound(handle, PLAY_ONCE, 1);
    KitPlaySound(handle, PLAY_LOOP, 1);
    KitPlaySound(handle, PLAY_ONCE, 1);
    KitPlaySound(other, PLAY_ONCE, 1);

    EXPECT_EQ(KitStopSound(handle), 0);
    // Every buffer of the stopped handle falls silent, looping or not, while the other sound keeps
    // playing.
    for (int channel : SoundBufferChannels(handle)) EXPECT_FALSE(Mix_Playing(channel)) << "channel " << channel;
    EXPECT_TRUE(Mix_Playing(SoundBufferChannels(other)[0]));
}

TEST_F(PlayTest, StreamedMusicPlaysAndStopsByItsOwnHandle) {
    int menu = Load(longPath, LOAD_STREAMED);
    int battle = Load(WriteWav("battle.wav", 10.0), LOAD_STREAMED);
    ASSERT_NE(menu, -1);
    ASSERT_NE(battle, -1);

    ASSERT_EQ(KitPlaySound(menu, PLAY_LOOP, 1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Stopping a track that is not playing leaves the playing music alone.
    KitStopSound(battle);
    EXPECT_TRUE(Mix_PlayingMusic()) << "stopping a silent track stopped the music";
    KitStopSound(menu);
    EXPECT_FALSE(Mix_PlayingMusic());

    KitPlaySound(battle, PLAY_LOOP, 1);
    // Releasing a playing track stops the music.
    EXPECT_TRUE(ReleaseSoundHandle(battle));
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(PlayTest, VolumeAppliesToLaterPlays) {
    int effect = Load(longPath, LOAD_DECODED);
    int music = Load(longPath, LOAD_STREAMED);
    KitSetSoundVolume(64, effect);
    KitSetSoundVolume(12, music);
    KitPlaySound(effect, PLAY_ONCE, 1);
    KitPlaySound(music, PLAY_LOOP, 1);
    // The volume set before the play reaches the channel that the play uses.
    EXPECT_EQ(Mix_Volume(SoundBufferChannels(effect)[0], -1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 28);

    KitSetSoundVolume(0, effect);
    KitPlaySound(effect, PLAY_ONCE, 1);
    // The second play goes to the second buffer, which takes the new volume of 0.
    EXPECT_EQ(Mix_Volume(SoundBufferChannels(effect)[1], -1), 0);
}

TEST_F(PlayTest, PlaysAndStopsAreRecordedWithThePath) {
    int handle = Load(longPath, LOAD_DECODED);
    KitPlaySound(handle, PLAY_ONCE, 1);
    KitStopSound(handle);
    KitPlaySound(handle, PLAY_LOOP, 1);

    std::vector<KitCall> calls = KitTakeRecordedCalls();
    // The load leaves no record, so only the two plays and the stop appear.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "PlaySound");
    EXPECT_EQ(calls[0].args, (std::vector<int64_t>{handle, PLAY_ONCE, 1}));
    EXPECT_EQ(calls[1].op, "StopSound");
    EXPECT_EQ(calls[1].args, std::vector<int64_t>{handle});
    EXPECT_EQ(calls[2].args, (std::vector<int64_t>{handle, PLAY_LOOP, 1}));
    // Every record carries the path that the handle was loaded from.
    for (const KitCall& call : calls) EXPECT_EQ(call.text, longPath);
}

TEST_F(PlayTest, NoHandleIsIgnored) {
    int handle = Load(longPath, LOAD_DECODED);
    KitPlaySound(handle, PLAY_LOOP, 1);
    KitTakeRecordedCalls();

    // Volume, play and stop on -1 are all ignored.
    KitSetSoundVolume(0, -1);
    KitPlaySound(-1, PLAY_ONCE, 1);
    KitStopSound(-1);

    EXPECT_TRUE(KitTakeRecordedCalls().empty());
    EXPECT_TRUE(Mix_Playing(SoundBufferChannels(handle)[0]));
    // The calls on -1 do not cut the looping sound short.
    EXPECT_TRUE(TakeFinishedChannels().empty());
}

}  // namespace
