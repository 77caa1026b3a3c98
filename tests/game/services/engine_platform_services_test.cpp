/*
 * Follows a save through the engine's real cloud, Game Center and Steam services in one run:
 * start-up, an achievement that is reported and saved, and a copy from another device that is
 * merged in. The services are single instances shared by the process, so the fixture resets them
 * on both sides of the test.
 */
#include "game/services/engine_platform_services.h"

#include <gtest/gtest.h>

#include "engine/data/record_json.h"
#include "engine/platform/cloud_store.h"
#include "engine/platform/game_center.h"
#include "engine/platform/steam.h"
#include "tests/game/services/frame_harness.h"

namespace {

struct EnginePlatformServicesTest : ::testing::Test {
    test::FrameEnvironment environment;
    void SetUp() override {
        // The unary plus turns each lambda into a plain function pointer. Without it the three
        // would have different types and auto could not deduce the list.
        for (auto* reset :
             {+[] { eng::CloudStore::instance().reset(); }, +[] { eng::GameCenter::instance().reset(); },
              +[] { eng::Steam::instance().reset(); }}) {
            reset();
        }
        // Comes after the resets, which could otherwise undo it.
        eng::CloudStore::instance().set_available(true);
        eng::GameCenter::instance().set_available(true);
        eng::Steam::instance().set_available(true);
    }
    void TearDown() override {
        eng::CloudStore::instance().reset();
        eng::GameCenter::instance().reset();
        eng::Steam::instance().reset();
    }
};

TEST_F(EnginePlatformServicesTest, TheSaveReachesTheEnginesStoresAndServices) {
    test::RunningFrame frame(nullptr);
    frame.tree->step();
    EXPECT_EQ(eng::Steam::instance().overlay_position(), eng::Steam::OverlayPosition::TOP_LEFT);
    ASSERT_FALSE(eng::GameCenter::instance().calls().empty());
    EXPECT_EQ(eng::GameCenter::instance().calls().front(), "sign_in()");

    // One key leads to a separate id in each service, and completion reaches Game Center as 100
    // percent.
    frame.save->achievement_set_progress("no_misses");
    EXPECT_TRUE(eng::Steam::instance().is_unlocked("MISSES"));
    EXPECT_EQ(eng::GameCenter::instance().calls().back(), "report_achievement(gc.misses, 100, true)");
    // The first completion saved and pushed the save text.
    const std::string key = frame.save->cloud_key();
    EXPECT_EQ(eng::CloudStore::instance().get_string(key), environment.user.read("zandrel_v3"));

    // Another device's copy with more pieces arrives and is merged.
    game::SaveDataBase theirs;
    theirs.init({"zandrel"});
    theirs.dictionary_save_data_expansion["zandrel"]->puzzle_pieces = 6;
    // Uses the key that the save itself is stored under, so the change is taken as a newer copy of
    // the same save.
    eng::CloudStore::instance().deliver_outside_change({{key, eng::RecordJson::to_text(theirs)}});
    EXPECT_EQ(frame.progress().puzzle_pieces, 6);
}

}  // namespace
