// The picture: split tables read with their checks, sprite ids that may become file names, and the sprites
// built (at once or over frames), found, faded and freed.
#include "game/play/patchwork_split.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_tree.h"
#include "engine/data/content_table.h"
#include "engine/platform/content_root.h"
#include "engine/render/atlas_builder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/play/found_object_float.h"
#include "game/play/split_table.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::PatchworkSplit;
using game::SplitTable;

// Pins the id rules by example: lengths 2 and 21 pass while 1 and 22 are refused. Letters, digits,
// underscore and hyphen are taken. A slash, a dot, a space or a non-ASCII letter is not, so an
// accepted id joined to a folder path cannot leave that folder or bring its own extension.
TEST(SplitTableTest, SpriteIdsThatMayBecomeFileNames) {
    struct Case {
        const char* id;
        bool ok;
    };
    const Case cases[] = {{"g5-0-1", true},
                          {"Group_016-40-143", true},
                          {"ab", true},
                          {"a", false},
                          {"abcdefghijklmnopqrstu", true},
                          {"abcdefghijklmnopqrstuv", false},
                          {"../owl", false},
                          {"a/b", false},
                          {"a.png", false},
                          {"", false},
                          {"g 1", false},
                          {"päth", false}};
    for (const Case& c : cases) EXPECT_EQ(SplitTable::is_sprite_id(c.id), c.ok) << c.id;
}

// The first row is the good one and shows that negative points are allowed. The others break one
// rule apiece: a fractional coordinate, a missing one, a number as the sprite id, and an array
// where a dictionary belongs.
TEST(SplitTableTest, MalformedRowsFailTheTable) {
    struct Case {
        const char* row;
        bool ok;
    };
    const Case cases[] = {
        {"{\"f\": \"g1\", \"x\": -5, \"y\": 7}", true},
        {"{\"f\": \"g1\", \"x\": 1.5, \"y\": 7}", false},
        {"{\"f\": \"g1\", \"y\": 7}", false},
        {"{\"f\": 12, \"x\": 1, \"y\": 7}", false},
        {"[\"g1\", 1, 2]", false},
    };
    for (const Case& c : cases) {
        // The row under test is the sole entry of OBJECTS, so the expected message names it as row
        // 1: rows are counted from 1, not 0.
        std::string text = std::string("table 1\nATLAS_COUNT: int = 7\nOBJECTS = [\n") + c.row + ",\n]\n";
        auto table = eng::ContentTable::parse(text, "split/objects_data");
        // The general parser has to accept even the bad rows. That way a refusal further down
        // comes from SplitTable's own checks and not from broken syntax.
        ASSERT_NE(table, nullptr) << c.row;
        // Capturing starts after the general parse, so the count of one line below covers what
        // SplitTable::parse logs and nothing before it.
        eng::LogCapture log;
        auto split = SplitTable::parse(*table, "split/objects_data");
        EXPECT_EQ(split.has_value(), c.ok) << c.row;
        if (!c.ok) {
            // Asserted rather than expected, because the failure message below indexes the first
            // line.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(
                "patchwork_split: cannot load patchwork data script: split/objects_data: OBJECTS row 1"))
                << log.lines()[0];
        }
    }
}

// Puts one PatchworkSplit under the root of a fresh tree, with "tiny" on disk and a seeded source
// for the falling copies.
class PatchworkSplitTest : public testing::Test {
  protected:
    // The files are written before the content root is pointed at them. The split node gets its
    // factory for falling copies here, before a test can call found_object.
    void SetUp() override {
        test::write_tiny(root, "1.5");
        eng::set_content_root(root.path());
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        split = tree->root()->add<PatchworkSplit>();
        // The lambda below captures this pointer by value, so it stays usable after SetUp returns
        // and leads to the fixture's own source.
        eng::RandomSource* r = &random;
        split->found_object_float_scene = [r] { return std::make_unique<game::FoundObjectFloat>(r); };
    }
    std::vector<std::string> child_names() const {
        std::vector<std::string> out;
        for (const auto& c : split->children()) {
            // A node queued for deletion can still hang in the tree until a frame has run.
            // Skipping it gives the picture as it stands after a removal, without a step first.
            if (!c->is_queued_for_deletion()) out.push_back(c->name());
        }
        return out;
    }
    // Members are destroyed in reverse order of declaration, so the tree and its falling copies go
    // before the random source they were given. Keep the tree below it.
    test::TempFolder root;
    eng::RandomSource random{3};
    std::unique_ptr<eng::SceneTree> tree;
    // Not owned: the tree owns the node, so this pointer is stale once the node has been freed.
    PatchworkSplit* split = nullptr;
};

// Covers the load that finishes within the call: no frame is run before the children are checked.
TEST_F(PatchworkSplitTest, SpritesStandInTableOrderAtTheirPointsScaledByTheFactor) {
    ASSERT_TRUE(split->load_patchwork_now("tiny", "testexp", 1.5));
    std::vector<std::string> expected;
    for (const auto& r : test::tiny_rows()) expected.push_back(r.sprite);
    EXPECT_EQ(child_names(), expected);
    // The box of ball_2 runs from 50 to 120, so its row's point is (50 + 120) / 2 = 85 and its
    // image is 120 - 50 - 4 = 66 pixels wide. The factor 1.5 gives the sprite a scale of 1 / 1.5 =
    // 2/3, while the point and the texture's width stay as they were.
    eng::Sprite* ball = split->sprite("ball_2");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->position(), eng::Vec2(85, 85));
    EXPECT_FLOAT_EQ(ball->scale().x, 2.0f / 3.0f);
    EXPECT_EQ(ball->texture()->width(), 66);
    EXPECT_EQ(split->sprite_original_positions.at("ball_2"), eng::Vec2(85, 85));
    EXPECT_EQ(split->sprite_original_positions.size(), expected.size());
}

// The load returns with no sprite in place yet; the work goes on as the tree is stepped. The end
// result is held to the same order and sizes as the load made at once.
TEST_F(PatchworkSplitTest, ALoadOverFramesBuildsTheSamePictureWhileFramesGoOn) {
    auto task = split->load_patchwork("tiny", "testexp", 1.5);
    EXPECT_TRUE(split->loading());
    EXPECT_TRUE(child_names().empty());
    int frames = 0;
    // The cap turns a load that does not finish into a failed assertion instead of a test that
    // hangs.
    while (!task.done() && frames < 10000) {
        tree->step();
        ++frames;
    }
    ASSERT_TRUE(task.done());
    EXPECT_FALSE(split->loading());
    std::vector<std::string> expected;
    for (const auto& r : test::tiny_rows()) expected.push_back(r.sprite);
    EXPECT_EQ(child_names(), expected);
    EXPECT_EQ(split->sprite("ball_2")->texture()->width(), 66);
    // The count is read from the class, not from one builder, so zero means that no page memory is
    // still held after the load.
    EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u);
}

TEST_F(PatchworkSplitTest, LeavingTheLoadHalfWayBuildsNothingAndHoldsNothing) {
    // The order of the cases matters: freeing the picture leaves the node usable for the second
    // case, which then frees the node itself.
    const struct {
        const char* how;
        bool free_node;
    } cases[] = {{"the picture freed", false}, {"the play's node freed", true}};
    for (const auto& c : cases) {
        auto task = split->load_patchwork("tiny", "testexp", 1.0);
        ASSERT_TRUE(split->loading()) << c.how;
        // A Ref turns false when its node is gone. The raw pointer could not tell, and must not be
        // read after the deletion.
        eng::Ref<PatchworkSplit> watched(split);
        if (c.free_node) {
            split->queue_free();
        } else {
            split->free_patchwork();
            EXPECT_FALSE(split->loading()) << c.how;
        }
        // Gives a suspended load frames in which it could resume, and the queued node a chance to
        // be deleted. Checking straight away would miss sprites that were added late.
        tree->run_for(0.5);
        EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u) << c.how;
        if (c.free_node) {
            EXPECT_FALSE(watched) << c.how;
            // The old node no longer exists, so split is set to a new one rather than left
            // dangling.
            split = tree->root()->add<PatchworkSplit>();
        } else {
            EXPECT_TRUE(child_names().empty()) << c.how;
        }
    }
}

// Two rows are spoiled in different ways, one by a missing file and one by an id that is refused.
// The load still succeeds with the 13 - 2 = 11 others.
TEST_F(PatchworkSplitTest, RowsWithoutAnImageOrWithABadIdAreSkippedWithTheTextureMessage) {
    std::filesystem::remove(root / "assets/patchworks/testexp/split/tiny/cat_1.png");
    std::string split_table = root.read("assets/patchworks/testexp/split/tiny/objects_data");
    // The 8 characters replaced are the six of goat_1 and its two quotes, so the row stays well
    // formed and only its id becomes bad.
    split_table.replace(split_table.find("\"goat_1\""), 8, "\"../x\"");
    root.write("assets/patchworks/testexp/split/tiny/objects_data", split_table);
    eng::LogCapture log;
    EXPECT_TRUE(split->load_patchwork_now("tiny", "testexp", 1.0));
    EXPECT_EQ(log.count("patchwork_split: cannot load texture: "), 2);
    EXPECT_TRUE(
        log.contains("patchwork_split: cannot load texture: assets/patchworks/testexp/split/tiny/cat_1.png"));
    EXPECT_TRUE(log.contains("\"../x\""));
    EXPECT_EQ(split->sprite("cat_1"), nullptr);
    EXPECT_EQ(child_names().size(), test::tiny_rows().size() - 2);
    // A find of the instance without a sprite changes nothing and says so.
    log.clear();
    split->found_object("cat_1");
    EXPECT_TRUE(log.contains("found_object missing sprite=cat_1"));
    EXPECT_EQ(child_names().size(), test::tiny_rows().size() - 2);
}

// Unlike a single missing image, a missing table fails the whole load.
TEST_F(PatchworkSplitTest, AMissingSplitTableBuildsNothing) {
    eng::LogCapture log;
    EXPECT_FALSE(split->load_patchwork_now("nothing", "testexp", 1.0));
    EXPECT_TRUE(
        log.contains("patchwork_split: cannot load patchwork data script: "
                     "assets/patchworks/testexp/split/nothing/objects_data"));
    EXPECT_TRUE(child_names().empty());
}

TEST_F(PatchworkSplitTest, AFindPutsAFallingCopyOverEverySprite) {
    ASSERT_TRUE(split->load_patchwork_now("tiny", "testexp", 1.5));
    eng::Sprite* ball = split->sprite("ball_1");
    // Taken before the find, because the sprite may not be used once it has been found.
    const auto texture = ball->texture();
    split->found_object("ball_1");
    // The name and its original position are gone at once, before a frame has run, so a second
    // find could not reach the same sprite.
    EXPECT_EQ(split->sprite("ball_1"), nullptr);
    EXPECT_FALSE(split->sprite_original_positions.count("ball_1"));
    // The copy is added as the last child, and it starts from the centre of ball_1's box, (10 +
    // 60) / 2 = 35, at the sprite's own scale.
    auto* copy = dynamic_cast<game::FoundObjectFloat*>(split->children().back().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->texture(), texture);
    EXPECT_EQ(copy->position(), eng::Vec2(35, 35));
    EXPECT_FLOAT_EQ(copy->scale().x, 2.0f / 3.0f);
    EXPECT_EQ(copy->z_index(), game::FoundObjectFloat::DRAW_LAYER);
    // Y grows downwards, so a negative speed sends the copy up first. The sideways speed and the
    // spin are drawn by chance, so they are checked as ranges.
    EXPECT_FLOAT_EQ(copy->speed.y, -400.0f);
    EXPECT_GE(copy->speed.x, -300.0f);
    EXPECT_LE(copy->speed.x, 300.0f);
    EXPECT_GE(copy->rotation_speed, 3.0);
    EXPECT_LE(copy->rotation_speed, 7.0);
    tree->step();
    // One sprite went and one copy came, so the count is again that of the rows.
    EXPECT_EQ(child_names().size(), test::tiny_rows().size());

    // It rises about 70 units, falls away and is gone after about 4.7 s, about 3.2 times larger.
    float highest = 35;
    eng::Ref<game::FoundObjectFloat> watched(copy);
    float last_scale = 0;
    double lived = 0;
    // The Ref ends the loop when the copy frees itself; the limit of 10 seconds ends it if that
    // does not happen.
    while (watched && lived < 10) {
        highest = std::min(highest, watched->position().y);
        // Read before the step, since the copy may be gone after it and its last scale with it.
        last_scale = watched->scale().x;
        tree->step(1.0 / 60);
        lived += 1.0 / 60;
    }
    // The highest point is the smallest y, so the rise is 35 minus it. The scale is divided by the
    // starting 2/3 to get the growth alone.
    EXPECT_NEAR(35 - highest, 70, 5);
    EXPECT_NEAR(lived, 4.7, 0.1);
    EXPECT_NEAR(last_scale / (2.0f / 3.0f), 3.2, 0.1);
}

TEST_F(PatchworkSplitTest, FadesCoverFallingCopiesAndFreeingDropsEverything) {
    ASSERT_TRUE(split->load_patchwork_now("tiny", "testexp", 1.0));
    split->show_patchwork();
    // Showing sets the alpha to 0 within the call. It is near 0.5 after half a second and full by
    // 1.1 s, so the fade lasts about a second.
    EXPECT_FLOAT_EQ(split->modulate().a, 0.0f);
    tree->run_for(0.5);
    EXPECT_NEAR(split->modulate().a, 0.5f, 0.03f);
    tree->run_for(0.6);
    EXPECT_FLOAT_EQ(split->modulate().a, 1.0f);
    split->found_object("goat_1");
    auto task = split->hide_patchwork();
    tree->run_for(0.5);
    // The copy hangs under the picture, so it fades with it.
    EXPECT_NEAR(split->children().back()->name() == "FoundObjectFloat" ? split->modulate().a : -1.0f, 0.5f,
                0.03f);
    tree->run_for(0.6);
    EXPECT_TRUE(task.done());
    EXPECT_FALSE(split->is_visible());
    // The stored positions are cleared at once, while the nodes need the next frame to go. The
    // copy is still falling by then, so a child count of 0 covers it too.
    split->free_patchwork();
    EXPECT_TRUE(split->sprite_original_positions.empty());
    tree->step();
    EXPECT_EQ(split->child_count(), 0);
}

}  // namespace
