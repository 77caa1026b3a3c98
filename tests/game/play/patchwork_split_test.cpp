// The picture: split tables read with their checks, sprite ids that may become file names, the atlas that
// keeps drawing order, and the sprites built, found, faded and freed.
#include "game/play/patchwork_split.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/content_table.h"
#include "engine/platform/content_root.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/play/found_object_float.h"
#include "game/play/patchwork_atlas.h"
#include "game/play/split_table.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::PatchworkAtlas;
using game::PatchworkSplit;
using game::SplitTable;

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
        std::string text = std::string("table 1\nATLAS_COUNT: int = 7\nOBJECTS = [\n") + c.row + ",\n]\n";
        auto table = eng::ContentTable::parse(text, "split/objects_data");
        ASSERT_NE(table, nullptr) << c.row;
        eng::LogCapture log;
        auto split = SplitTable::parse(*table, "split/objects_data");
        EXPECT_EQ(split.has_value(), c.ok) << c.row;
        if (!c.ok) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(
                "patchwork_split: cannot load patchwork data script: split/objects_data: OBJECTS row 1"))
                << log.lines()[0];
        }
    }
}

TEST(PatchworkAtlasTest, PagesHoldRunsInDrawingOrderWithoutOverlaps) {
    std::vector<eng::Vec2i> sizes;
    for (int i = 0; i < 400; ++i) sizes.push_back({100 + (i * 37) % 500, 80 + (i * 53) % 600});
    sizes[17] = {0, 0};      // an image that could not be read
    sizes[90] = {9000, 40};  // too wide for a page
    std::vector<eng::Vec2i> pages;
    auto placed = PatchworkAtlas::pack(sizes, pages);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(placed[17].page, -1);
    EXPECT_EQ(pages[static_cast<std::size_t>(placed[90].page)], eng::Vec2i(9000, 40));
    int last_page = -1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = placed[i];
        if (p.page < 0) continue;
        // Pages only ever move forward along the drawing order.
        EXPECT_GE(p.page, last_page) << i;
        last_page = p.page;
        eng::Vec2i page = pages[static_cast<std::size_t>(p.page)];
        EXPECT_LE(page.x, std::max(PatchworkAtlas::PAGE_WIDTH, sizes[i].x));
        EXPECT_LE(page.y, std::max(PatchworkAtlas::MAX_PAGE_HEIGHT, sizes[i].y));
        EXPECT_GE(p.position.x, 0);
        EXPECT_LE(p.position.x + p.size.x, page.x);
        EXPECT_LE(p.position.y + p.size.y, page.y);
        for (std::size_t j = 0; j < i; ++j) {
            const auto& q = placed[j];
            if (q.page != p.page) continue;
            bool apart = p.position.x + p.size.x + PatchworkAtlas::PADDING <= q.position.x ||
                         q.position.x + q.size.x + PatchworkAtlas::PADDING <= p.position.x ||
                         p.position.y + p.size.y + PatchworkAtlas::PADDING <= q.position.y ||
                         q.position.y + q.size.y + PatchworkAtlas::PADDING <= p.position.y;
            ASSERT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

TEST(PatchworkAtlasTest, DecodedPixelsLandInTheirRegionsAndBrokenFilesGiveNoTexture) {
    test::TempFolder root;
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        eng::Image image(7 + i * 3, 5 + i * 2);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.set_pixel(x, y, eng::Color(x / 40.0f, y / 40.0f, i / 12.0f, 0.5f + (x % 2) * 0.5f));
        files.push_back((root / ("i" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(image.save_png(files.back()));
    }
    root.write("broken.png", "not a picture");
    files.insert(files.begin() + 5, (root / "broken.png").string());
    files.push_back((root / "missing.png").string());

    auto textures = PatchworkAtlas::build(files, 4);
    ASSERT_EQ(textures.size(), files.size());
    EXPECT_EQ(textures[5], nullptr);
    EXPECT_EQ(textures.back(), nullptr);
    std::set<eng::TextureStorage*> storages;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 5 || i + 1 == files.size()) continue;
        ASSERT_NE(textures[i], nullptr) << files[i];
        storages.insert(textures[i]->storage());
        auto expected = eng::Image::load_png(files[i]);
        ASSERT_TRUE(expected);
        EXPECT_EQ(textures[i]->width(), expected->width());
        EXPECT_EQ(textures[i]->height(), expected->height());
    }
    // One page for the lot: the picture draws in one call.
    EXPECT_EQ(storages.size(), 1u);
}

class PatchworkSplitTest : public testing::Test {
  protected:
    void SetUp() override {
        test::write_tiny(root, "1.5");
        eng::set_content_root(root.path());
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        split = tree->root()->add<PatchworkSplit>();
        eng::RandomSource* r = &random;
        split->found_object_float_scene = [r] { return std::make_unique<game::FoundObjectFloat>(r); };
    }
    std::vector<std::string> child_names() const {
        std::vector<std::string> out;
        for (const auto& c : split->children()) {
            if (!c->is_queued_for_deletion()) out.push_back(c->name());
        }
        return out;
    }
    test::TempFolder root;
    eng::RandomSource random{3};
    std::unique_ptr<eng::SceneTree> tree;
    PatchworkSplit* split = nullptr;
};

TEST_F(PatchworkSplitTest, SpritesStandInTableOrderAtTheirPointsScaledByTheFactor) {
    ASSERT_TRUE(split->load_patchwork("tiny", "testexp", 1.5));
    std::vector<std::string> expected;
    for (const auto& r : test::tiny_rows()) expected.push_back(r.sprite);
    EXPECT_EQ(child_names(), expected);
    eng::Sprite* ball = split->sprite("ball_2");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->position(), eng::Vec2(85, 85));
    EXPECT_FLOAT_EQ(ball->scale().x, 2.0f / 3.0f);
    EXPECT_EQ(ball->texture()->width(), 66);
    EXPECT_EQ(split->sprite_original_positions.at("ball_2"), eng::Vec2(85, 85));
    EXPECT_EQ(split->sprite_original_positions.size(), expected.size());
}

TEST_F(PatchworkSplitTest, RowsWithoutAnImageOrWithABadIdAreSkippedWithTheTextureMessage) {
    std::filesystem::remove(root / "assets/patchworks/testexp/split/tiny/cat_1.png");
    std::string split_table = root.read("assets/patchworks/testexp/split/tiny/objects_data");
    split_table.replace(split_table.find("\"goat_1\""), 8, "\"../x\"");
    root.write("assets/patchworks/testexp/split/tiny/objects_data", split_table);
    eng::LogCapture log;
    EXPECT_TRUE(split->load_patchwork("tiny", "testexp", 1.0));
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

TEST_F(PatchworkSplitTest, AMissingSplitTableBuildsNothing) {
    eng::LogCapture log;
    EXPECT_FALSE(split->load_patchwork("nothing", "testexp", 1.0));
    EXPECT_TRUE(
        log.contains("patchwork_split: cannot load patchwork data script: "
                     "assets/patchworks/testexp/split/nothing/objects_data"));
    EXPECT_TRUE(child_names().empty());
}

TEST_F(PatchworkSplitTest, AFindPutsAFallingCopyOverEverySprite) {
    ASSERT_TRUE(split->load_patchwork("tiny", "testexp", 1.5));
    eng::Sprite* ball = split->sprite("ball_1");
    const auto texture = ball->texture();
    split->found_object("ball_1");
    EXPECT_EQ(split->sprite("ball_1"), nullptr);
    EXPECT_FALSE(split->sprite_original_positions.count("ball_1"));
    auto* copy = dynamic_cast<game::FoundObjectFloat*>(split->children().back().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->texture(), texture);
    EXPECT_EQ(copy->position(), eng::Vec2(35, 35));
    EXPECT_FLOAT_EQ(copy->scale().x, 2.0f / 3.0f);
    EXPECT_EQ(copy->z_index(), game::FoundObjectFloat::DRAW_LAYER);
    EXPECT_FLOAT_EQ(copy->speed.y, -400.0f);
    EXPECT_GE(copy->speed.x, -300.0f);
    EXPECT_LE(copy->speed.x, 300.0f);
    EXPECT_GE(copy->rotation_speed, 3.0);
    EXPECT_LE(copy->rotation_speed, 7.0);
    tree->step();
    EXPECT_EQ(child_names().size(), test::tiny_rows().size());

    // It rises about 70 units, falls away and is gone after about 4.7 s, about 3.2 times larger.
    float highest = 35;
    eng::Ref<game::FoundObjectFloat> watched(copy);
    float last_scale = 0;
    double lived = 0;
    while (watched && lived < 10) {
        highest = std::min(highest, watched->position().y);
        last_scale = watched->scale().x;
        tree->step(1.0 / 60);
        lived += 1.0 / 60;
    }
    EXPECT_NEAR(35 - highest, 70, 5);
    EXPECT_NEAR(lived, 4.7, 0.1);
    EXPECT_NEAR(last_scale / (2.0f / 3.0f), 3.2, 0.1);
}

TEST_F(PatchworkSplitTest, FadesCoverFallingCopiesAndFreeingDropsEverything) {
    ASSERT_TRUE(split->load_patchwork("tiny", "testexp", 1.0));
    split->show_patchwork();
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
    split->free_patchwork();
    EXPECT_TRUE(split->sprite_original_positions.empty());
    tree->step();
    EXPECT_EQ(split->child_count(), 0);
}

}  // namespace
