#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"

namespace {

class TextureCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = eng::content_root();
        root_ = std::filesystem::path(PATCHWORK_TEST_BINARY_DIR) / "scratch" / "texture_cache";
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets");
        ASSERT_TRUE(eng::Image(6, 4, eng::Color(1, 0, 0)).save_png((root_ / "assets/red.png").string()));
        eng::set_content_root(root_);
        eng::TextureCache::clear();
    }
    void TearDown() override {
        eng::TextureCache::clear();
        eng::set_content_root(previous_);
    }
    std::filesystem::path root_, previous_;
};

TEST_F(TextureCacheTest, CachedLoadsShareOneTextureUntilReleased) {
    auto a = eng::TextureCache::load("assets/red.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size(), eng::Vec2(6, 4));
    EXPECT_EQ(a->name(), "assets/red.png");
    EXPECT_EQ(eng::TextureCache::load("assets/red.png"), a);
    EXPECT_NE(eng::TextureCache::load_uncached("assets/red.png"), a);
    eng::TextureCache::release("assets/red.png");
    EXPECT_FALSE(eng::TextureCache::contains("assets/red.png"));
    auto b = eng::TextureCache::load("assets/red.png");
    EXPECT_NE(b, a);
    // The released one stays usable for whoever still holds it.
    EXPECT_EQ(a->width(), 6);
}

TEST_F(TextureCacheTest, MissingImageIsNullNamedAndNotCached) {
    eng::LogCapture log;
    EXPECT_EQ(eng::TextureCache::load("assets/nope.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("assets/nope.png: no such file"), std::string::npos);
    EXPECT_FALSE(eng::TextureCache::contains("assets/nope.png"));
    // Once the file exists it loads.
    ASSERT_TRUE(eng::Image(1, 1).save_png((root_ / "assets/nope.png").string()));
    EXPECT_NE(eng::TextureCache::load("assets/nope.png"), nullptr);
}

TEST(TextureRegion, RegionsShareStorageAndMapToItsTexels) {
    auto whole = eng::Texture::from_image(eng::Image(100, 50), "atlas");
    auto region = eng::Texture::sub_region(whole, {20, 10, 40, 30});
    auto nested = eng::Texture::sub_region(region, {10, 10, 100, 100});
    EXPECT_EQ(region->storage(), whole->storage());
    EXPECT_EQ(region->size(), eng::Vec2(40, 30));
    // Clipped to the parent it was cut from.
    EXPECT_EQ(nested->region(), eng::Rect2(30, 20, 30, 20));
    eng::Rect2 uv = region->uv_of({0, 0, 40, 30});
    EXPECT_FLOAT_EQ(uv.position.x, 0.2f);
    EXPECT_FLOAT_EQ(uv.position.y, 0.2f);
    EXPECT_FLOAT_EQ(uv.size.x, 0.4f);
    EXPECT_FLOAT_EQ(uv.size.y, 0.6f);
    eng::LogCapture log;
    EXPECT_EQ(eng::Texture::sub_region(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
