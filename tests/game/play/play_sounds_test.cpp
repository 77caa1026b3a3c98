// The play's own sounds: a random found sound, the final sound for the last find, the miss sound, and
// silence while sound effects are off.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "game/play/found_object_audio.h"
#include "game/play/mistake.h"
#include "tests/game/play/play_fixture.h"

namespace {

// Puts the found-sound player and the miss marker into a bare tree with fake services, asks them
// for sounds and looks at what their players do. The generated tones carry their names as stream
// paths, and playing reads that path back to tell which sound was chosen. The services' sound_on
// flag decides for both nodes whether anything is heard, so the tests set it before each request.
std::shared_ptr<eng::AudioStream> tone(const std::string& name) {
    return eng::AudioStream::from_samples(std::vector<float>(2000, 0.25f), 1, 1000, name);
}

class PlaySoundsTest : public testing::Test {
  protected:
    void SetUp() override {
        audio = tree.root()->add<game::FoundObjectAudio>();
        audio->services = &services;
        audio->random = &random;
        mistake = tree.root()->add<game::Mistake>();
        mistake->services = &services;
        mistake->audio()->set_stream(tone("miss"));
    }
    // Gives a dash when nothing plays or no stream is set, so silence can be compared like a name.
    std::string playing() const {
        const auto* player = audio->player();
        return player->is_playing() && player->stream() ? player->stream()->path() : "-";
    }

    eng::SceneTree tree{eng::TreeOptions{true}};
    test::FakePlayServices services;
    // The fixed seed repeats the same choice of sounds in each run.
    eng::RandomSource random{9};
    game::FoundObjectAudio* audio = nullptr;
    game::Mistake* mistake = nullptr;
};

TEST_F(PlaySoundsTest, FindsPlayOneOfTheFoundSoundsAndTheLastTheFinalOne) {
    struct Case {
        bool sfx;
        bool with_final;
        bool final;
        const char* expect;  // "found" for any found sound
    };
    // The third row is the special one: a last find without a final sound stays silent and does
    // not fall back to a found sound.
    const Case cases[] = {{true, true, false, "found"},
                          {true, true, true, "final"},
                          {true, false, true, "-"},
                          {false, true, false, "-"},
                          {false, true, true, "-"}};
    audio->found = {tone("found_a"), tone("found_b"), tone("found_c")};
    for (const Case& c : cases) {
        // Without this stop, the sound of the case before could still be playing and be taken for
        // the result of a silent case.
        audio->player()->stop();
        services.sound_on = c.sfx;
        audio->found_final = c.with_final ? tone("final") : nullptr;
        audio->play_sound(c.final);
        std::string heard = playing();
        if (std::string(c.expect) == "found") {
            EXPECT_EQ(heard.rfind("found_", 0), 0u) << heard;
        } else {
            EXPECT_EQ(heard, c.expect) << "sfx " << c.sfx << " final " << c.final;
        }
    }
    // Every found sound comes up.
    services.sound_on = true;
    std::set<std::string> heard;
    // Sixty draws leave ample room for each of the three sounds to turn up; the set keeps each
    // name once.
    for (int i = 0; i < 60; ++i) {
        audio->play_sound(false);
        heard.insert(playing());
    }
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PlaySoundsTest, TheMissMarkerSoundsOnlyWithSoundEffectsOn) {
    services.sound_on = false;
    // With sound off the marker still reports that it was shown and stays visible; only its player
    // is silent.
    EXPECT_TRUE(mistake->show_mistake({10, 10}));
    EXPECT_FALSE(mistake->audio()->is_playing());
    EXPECT_TRUE(mistake->is_visible());
    // The first marker gets 1.1 seconds to run its course before the second is asked for.
    tree.run_for(1.1);
    services.sound_on = true;
    EXPECT_TRUE(mistake->show_mistake({10, 10}));
    EXPECT_TRUE(mistake->audio()->is_playing());
}

}  // namespace
