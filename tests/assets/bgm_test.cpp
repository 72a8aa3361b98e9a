// The music list: MP3 tracks before Ogg Vorbis ones, at most 50, failed loads
// counted; the battle picks any track but the menu music.
#include <string>
#include <vector>

#include "app/random.h"
#include "assets/sound_bank.h"
#include "kit_fixture.h"

namespace {

using Bgm = HeadlessInEmptyFolder;

// Builds "sound/bgm/" plus the stem, a two-digit index and the extension, so TrackName("t", 7,
// "mp3") gives "sound/bgm/t07.mp3". The zero padding keeps name order equal to index order for
// indices below 100, and the listing-order checks below rely on that.
std::string TrackName(const char* stem, int i, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "sound/bgm/%s%02d.%s", stem, i, extension);
    return name;
}

// The paths StopAllBgm stops, in order (entries holding -1 leave no record).
std::vector<std::string> StoppedPaths() {
    // Discards whatever was recorded before, such as the load's volume settings, so only the calls
    // of StopAllBgm are read.
    KitTakeRecordedCalls();
    StopAllBgm();
    std::vector<std::string> paths;
    for (const KitCall& call : KitTakeRecordedCalls()) {
        // Each recorded call must be a stop, and its text holds the path of the stopped track.
        EXPECT_EQ(call.op, "StopSound");
        paths.push_back(call.text);
    }
    return paths;
}

// Writes valid tracks when the encoder is installed, else files that fail to
// load (which the list counts all the same). Returns whether they are valid.
bool WriteTracks(const char* stem, int count, const char* extension) {
    // Stays true only while every write succeeds; a single track that falls back to garbage marks
    // the whole batch invalid.
    bool valid = true;
    for (int i = 0; i < count; ++i) {
        const std::string path = TrackName(stem, i, extension);
        // Any extension other than "mp3" is written as Ogg Vorbis.
        const bool written = std::string(extension) == "mp3" ? WriteValidMp3(path) : WriteValidOgg(path);
        if (!written) {
            WriteGarbage(path);
            valid = false;
        }
    }
    return valid;
}

TEST_F(Bgm, SixtyMp3TracksGiveTheFirstFiftyListed) {
    const bool valid = WriteTracks("t", 60, "mp3");
    ScanBgm();
    // Checked before the skip because files that fail to load still take an entry, so the cap of
    // BGM_MAX holds either way.
    EXPECT_EQ(bgmCount, BGM_MAX);
    if (!valid) GTEST_SKIP() << "lame is not installed: only the count was checked";
    std::vector<std::string> expected;
    for (int i = 0; i < BGM_MAX; ++i) expected.push_back(TrackName("t", i, "mp3"));
    // Sixty tracks, t00 to t59, are written, but only t00 to t49 are listed, in name order.
    EXPECT_EQ(StoppedPaths(), expected);
    ReleaseBgm();
}

TEST_F(Bgm, FiftyMp3TracksLeaveNoRoomForOgg) {
    // The Ogg files are written first, so the check also shows that creation order does not put
    // them ahead of the MP3s.
    const bool oggValid = WriteTracks("a", 3, "ogg");
    // The MP3 batch sits on the left of the && so that it is always written; with oggValid first,
    // a false value would skip writing the MP3s.
    const bool valid = WriteTracks("t", 50, "mp3") && oggValid;
    ScanBgm();
    EXPECT_EQ(bgmCount, BGM_MAX);
    if (!valid) GTEST_SKIP() << "lame or oggenc is not installed: only the count was checked";
    // Fifty MP3s fill the list, so no stopped path may name an Ogg file.
    for (const std::string& path : StoppedPaths()) EXPECT_EQ(path.find(".ogg"), std::string::npos) << path;
    ReleaseBgm();
}

TEST_F(Bgm, Mp3TracksComeBeforeOggAndOtherFilesAreIgnored) {
    const bool oggValid = WriteTracks("a", 2, "ogg");
    const bool valid = WriteTracks("m", 2, "mp3") && oggValid;
    WriteValidWav("sound/bgm/b00.wav");
    WriteGarbage("sound/bgm/notes.txt");
    ScanBgm();
    // The WAV and text files take no entry: two MP3s plus two Ogg files give 4.
    EXPECT_EQ(bgmCount, 4);
    if (!valid) GTEST_SKIP() << "lame or oggenc is not installed: only the count was checked";
    EXPECT_EQ(StoppedPaths(), (std::vector<std::string>{TrackName("m", 0, "mp3"), TrackName("m", 1, "mp3"),
                                                        TrackName("a", 0, "ogg"), TrackName("a", 1, "ogg")}));
    // Entries 0 to 3 hold loaded handles, and every later entry up to BGM_MAX stays -1.
    for (int i = 0; i < BGM_MAX; ++i) EXPECT_EQ(BGM_LIST[i] == -1, i >= 4) << "entry " << i;
    ReleaseBgm();
}

TEST_F(Bgm, TrackThatFailsToLoadStillTakesItsEntry) {
    WriteGarbage("sound/bgm/a00.mp3");
    WriteGarbage("sound/bgm/a01.mp3");
    const bool valid = WriteValidOgg("sound/bgm/a00.ogg");
    ScanBgm();
    // Both broken MP3s still count, so the count is 3, with the Ogg file in entry 2 after the two
    // -1 entries.
    EXPECT_EQ(bgmCount, 3);
    EXPECT_EQ(BGM_LIST[0], -1);
    EXPECT_EQ(BGM_LIST[1], -1);
    if (!valid) GTEST_SKIP() << "oggenc is not installed";
    EXPECT_GE(BGM_LIST[2], 0);
    // Entries holding -1 record no stop, so only the Ogg path appears.
    EXPECT_EQ(StoppedPaths(), std::vector<std::string>{"sound/bgm/a00.ogg"});
    ReleaseBgm();
}

TEST_F(Bgm, NoMusicFolderGivesSilenceAndTakesNoRandomOutput) {
    ScanBgm();
    EXPECT_EQ(bgmCount, 0);
    for (int32_t entry : BGM_LIST) EXPECT_EQ(entry, -1);
    RANDOM random;
    RandSeed(random, 77);
    // A copy of the generator state. Comparing the next output of both generators afterwards shows
    // whether PlayRandomBgm drew from the original.
    RANDOM untouched = random;
    StopAllBgm();
    PlayRandomBgm(random);
    // Neither stopping nor playing records a call when the list is empty.
    EXPECT_TRUE(KitTakeRecordedCalls().empty());
    EXPECT_EQ(RandNext(random), RandNext(untouched));
    ReleaseBgm();
}

TEST_F(Bgm, BattleMusicIsNeverTheMenuTrack) {
    if (!WriteTracks("t", 4, "mp3")) GTEST_SKIP() << "lame is not installed";
    ScanBgm();
    ASSERT_EQ(bgmCount, 4);
    KitTakeRecordedCalls();  // the volume settings of the load
    bool played[4] = {};
    // For each seed, a reference generator draws RandRange(1, 3), which is the pick expected from
    // four tracks with entry 0 left out. The play must use that entry, which shows that
    // PlayRandomBgm draws exactly one such value.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RANDOM random, reference;
        RandSeed(reference, seed);
        const int32_t expected = RandRange(reference, 1, 3);
        RandSeed(random, seed);
        PlayRandomBgm(random);
        const std::vector<KitCall> calls = KitTakeRecordedCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, "PlaySound");
        // The recorded play carries the chosen handle, followed by 3 and 1.
        EXPECT_EQ(calls[0].args, (std::vector<int64_t>{BGM_LIST[expected], 3, 1})) << "seed " << seed;
        played[expected] = true;
    }
    // Entry 0 is never chosen, while the forty seeds reach each of entries 1 to 3.
    EXPECT_FALSE(played[0]);
    EXPECT_TRUE(played[1] && played[2] && played[3]);
    ReleaseBgm();
}

TEST_F(Bgm, OneTrackPlaysNoBattleMusicTwoTracksAlwaysTheSecond) {
    if (!WriteTracks("t", 1, "mp3")) GTEST_SKIP() << "lame is not installed";
    ScanBgm();
    ASSERT_EQ(bgmCount, 1);
    KitTakeRecordedCalls();  // the volume settings of the load
    RANDOM random;
    RandSeed(random, 3);
    RANDOM untouched = random;
    PlayRandomBgm(random);
    // With only entry 0 there is no battle track, so no play is recorded and the generator is not
    // advanced.
    EXPECT_TRUE(KitTakeRecordedCalls().empty());
    EXPECT_EQ(RandNext(random), RandNext(untouched)) << "no output taken";
    ReleaseBgm();

    // Rewrites t00 and adds t01. The result is not checked because the encoder was already found
    // above.
    WriteTracks("t", 2, "mp3");
    ScanBgm();
    ASSERT_EQ(bgmCount, 2);
    KitTakeRecordedCalls();
    // With two tracks the range is 1 to 1, so every draw picks entry 1 whatever the generator
    // state.
    for (int i = 0; i < 20; ++i) {
        PlayRandomBgm(random);
        const std::vector<KitCall> calls = KitTakeRecordedCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<int64_t>{BGM_LIST[1], 3, 1}));
    }
    ReleaseBgm();
}

TEST_F(Bgm, ReleaseGivesEveryTrackBackAndEmptiesTheList) {
    if (!WriteTracks("t", 3, "mp3")) GTEST_SKIP() << "lame is not installed";
    ScanBgm();
    // The handles are copied before the release resets the list to -1.
    const auto list = BGM_LIST;
    ReleaseBgm();
    KitTakeRecordedCalls();  // the load's volume settings and the release
    EXPECT_EQ(bgmCount, 0);
    for (int32_t entry : BGM_LIST) EXPECT_EQ(entry, -1);
    // KitDeleteHandle gives -1 for a handle already given back, which shows that each track was
    // released.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(KitDeleteHandle(list[i], 0), -1) << "already released: entry " << i;
    // After the release the list holds no handles, so stopping records nothing.
    StopAllBgm();
    EXPECT_TRUE(KitTakeRecordedCalls().empty());
}

}  // namespace
