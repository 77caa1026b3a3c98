// Atlas pages: packing that keeps drawing order, every image decoded into its region by any number of
// workers, broken files named while the rest still load, and a build cancelled half way that leaves nothing.
#include "engine/render/atlas_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::AtlasLayout;

TEST(AtlasLayoutTest, PagesHoldRunsInDrawingOrderWithoutOverlaps) {
    std::vector<eng::Vec2i> sizes;
    for (int i = 0; i < 400; ++i) sizes.push_back({100 + (i * 37) % 500, 80 + (i * 53) % 600});
    sizes[17] = {0, 0};      // an image that could not be read
    sizes[90] = {9000, 40};  // too wide for a page
    std::vector<eng::Vec2i> pages;
    auto placed = AtlasLayout::pack(sizes, pages);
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
        EXPECT_LE(page.x, std::max(AtlasLayout::PAGE_WIDTH, sizes[i].x));
        EXPECT_LE(page.y, std::max(AtlasLayout::MAX_PAGE_HEIGHT, sizes[i].y));
        EXPECT_GE(p.position.x, 0);
        EXPECT_LE(p.position.x + p.size.x, page.x);
        EXPECT_LE(p.position.y + p.size.y, page.y);
        for (std::size_t j = 0; j < i; ++j) {
            const auto& q = placed[j];
            if (q.page != p.page) continue;
            bool apart = p.position.x + p.size.x + AtlasLayout::PADDING <= q.position.x ||
                         q.position.x + q.size.x + AtlasLayout::PADDING <= p.position.x ||
                         p.position.y + p.size.y + AtlasLayout::PADDING <= q.position.y ||
                         q.position.y + q.size.y + AtlasLayout::PADDING <= p.position.y;
            ASSERT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

// A set of PNG files with a distinct picture each, some of them damaged.
struct Files {
    test::TempFolder root;
    std::vector<std::string> paths;
    std::vector<eng::Image> pictures;  // empty where the file is damaged or missing

    void add_picture(int i, int width, int height) {
        eng::Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.set_pixel(x, y, eng::Color(x / 40.0f, y / 40.0f, i / 40.0f, 0.25f + (x % 3) * 0.375f));
        paths.push_back((root / ("i" + std::to_string(i) + ".png")).string());
        EXPECT_TRUE(image.save_png(paths.back()));
        pictures.push_back(std::move(image));
    }
    void add_damaged(const std::string& name, const std::string& bytes) {
        root.write(name, bytes);
        paths.push_back((root / name).string());
        pictures.emplace_back();
    }
};

std::string first_bytes(const std::string& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.substr(0, count);
}

TEST(AtlasBuilderTest, EveryImageLandsInItsRegionPremultipliedWithAnyNumberOfWorkers) {
    Files files;
    for (int i = 0; i < 24; ++i) files.add_picture(i, 7 + i * 3, 5 + i * 2);
    for (int workers : {1, 3, 8}) {
        eng::ImageDecodePool pool(workers);
        auto textures = eng::AtlasBuilder::build(files.paths, true, pool);
        ASSERT_EQ(textures.size(), files.paths.size());
        std::set<eng::TextureStorage*> pages;
        for (auto& t : textures) pages.insert(t ? t->storage() : nullptr);
        // One page for the lot: the picture draws in one call.
        ASSERT_EQ(pages.size(), 1u);
        eng::TextureStorage* page = *pages.begin();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->mipmaps());
        EXPECT_FALSE(page->holds_pixels());  // nothing reads them again: made anew for a new context only
        auto pixels = page->cpu_pixels();
        ASSERT_TRUE(pixels);
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const eng::Image& expected = files.pictures[i];
            ASSERT_EQ(textures[i]->size(), eng::Vec2(expected.width(), expected.height())) << i;
            const eng::Vec2i at(textures[i]->region().position);
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    const std::uint8_t* want = expected.pixels().data() + (y * expected.width() + x) * 4;
                    const std::uint8_t* got =
                        pixels->pixels().data() + ((at.y + y) * pixels->width() + at.x + x) * 4;
                    const unsigned a = want[3];
                    ASSERT_EQ(got[0], (want[0] * a + 127) / 255) << workers << " workers, image " << i;
                    ASSERT_EQ(got[2], (want[2] * a + 127) / 255) << workers << " workers, image " << i;
                    ASSERT_EQ(got[3], a) << workers << " workers, image " << i;
                }
            }
        }
        EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u);
    }
}

TEST(AtlasBuilderTest, BrokenFilesAreNamedAndGiveNoTextureWhileTheRestLoad) {
    Files files;
    for (int i = 0; i < 10; ++i) files.add_picture(i, 40 + i, 30 + i);
    // Damaged in its image data, past a sound header: found only when it is decoded.
    files.add_damaged("cut.png", first_bytes(files.paths[3], 120));
    files.add_damaged("text.png", "not a picture");
    files.add_damaged("empty.png", "");
    files.paths.push_back((files.root / "missing.png").string());
    files.pictures.emplace_back();
    files.add_picture(10, 20, 20);

    eng::LogCapture log;
    auto textures = eng::AtlasBuilder::build(files.paths);
    ASSERT_EQ(textures.size(), files.paths.size());
    for (std::size_t i = 0; i < files.paths.size(); ++i) {
        const bool damaged = files.pictures[i].empty();
        EXPECT_EQ(textures[i] == nullptr, damaged) << files.paths[i];
        if (damaged) {
            EXPECT_EQ(log.count(files.paths[i]), 1) << files.paths[i];
        } else {
            EXPECT_EQ(textures[i]->width(), files.pictures[i].width()) << files.paths[i];
        }
    }
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(AtlasBuilderTest, ABuildLeftHalfWayLeavesNothingBehindAndThePoolGoesOn) {
    Files files;
    for (int i = 0; i < 60; ++i) files.add_picture(i, 300, 200);
    eng::ImageDecodePool pool(2);
    {
        eng::AtlasBuilder builder(files.paths, true, pool);
        // Into the decoding: the pages are made and the workers are filling them.
        while (eng::AtlasBuilder::held_page_bytes() == 0) {
            ASSERT_FALSE(builder.step());
        }
        EXPECT_FALSE(builder.done());
    }
    EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u);
    std::atomic<int> ran{0};
    pool.run(50, [&](std::size_t) { ++ran; })->wait();
    EXPECT_EQ(ran.load(), 50);
}

}  // namespace
