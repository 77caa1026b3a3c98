// Atlas pages: packing that keeps drawing order and fills its pages, every image decoded into its region by
// any number of workers, broken files named while the rest still load, and a build cancelled half way that
// leaves nothing.
#include "engine/render/atlas_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::AtlasLayout;

using eng::Vec2i;
constexpr int PAD = AtlasLayout::PADDING;

double pixels(Vec2i size) { return double(size.x) * size.y; }

bool too_large_for_a_page(Vec2i size) {
    return size.x + 2 * PAD > AtlasLayout::PAGE_WIDTH || size.y + 2 * PAD > AtlasLayout::MAX_PAGE_HEIGHT;
}

// Every image placed at its size on a page that holds a run of the drawing order, inside the page with the
// padding all round and apart from the others by it; a page as large as what it holds and no larger than
// the largest; an image too large for that alone on a page of its own size, and an empty size on none.
void expect_sound_layout(const std::vector<Vec2i>& sizes, const std::vector<AtlasLayout::Placement>& placed,
                         const std::vector<Vec2i>& pages) {
    ASSERT_EQ(placed.size(), sizes.size());
    std::vector<Vec2i> reach(pages.size(), Vec2i(0));
    std::vector<std::vector<std::size_t>> members(pages.size());
    int last_page = -1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = placed[i];
        if (sizes[i].x <= 0 || sizes[i].y <= 0) {
            EXPECT_EQ(p.page, -1) << "image " << i;
            continue;
        }
        ASSERT_GE(p.page, 0) << "image " << i;
        ASSERT_LT(static_cast<std::size_t>(p.page), pages.size()) << "image " << i;
        EXPECT_GE(p.page, last_page) << "image " << i << " goes back to an earlier page";
        last_page = p.page;
        EXPECT_EQ(p.size, sizes[i]) << "image " << i;
        const auto page = static_cast<std::size_t>(p.page);
        members[page].push_back(i);
        if (too_large_for_a_page(sizes[i])) {
            EXPECT_EQ(pages[page], sizes[i]) << "image " << i;
            EXPECT_EQ(p.position, Vec2i(0)) << "image " << i;
            continue;
        }
        EXPECT_GE(p.position.x, PAD) << "image " << i;
        EXPECT_GE(p.position.y, PAD) << "image " << i;
        EXPECT_LE(p.position.x + p.size.x + PAD, pages[page].x) << "image " << i;
        EXPECT_LE(p.position.y + p.size.y + PAD, pages[page].y) << "image " << i;
        reach[page] = glm::max(reach[page], p.position + p.size + PAD);
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const auto& on = members[page];
        ASSERT_FALSE(on.empty()) << "page " << page << " holds nothing";
        if (too_large_for_a_page(sizes[on[0]])) {
            EXPECT_EQ(on.size(), 1u) << "page " << page << " shares an image too large for a page";
            continue;
        }
        EXPECT_EQ(pages[page], reach[page]) << "page " << page << " is not the size of what it holds";
        EXPECT_LE(pages[page].x, AtlasLayout::PAGE_WIDTH) << "page " << page;
        EXPECT_LE(pages[page].y, AtlasLayout::MAX_PAGE_HEIGHT) << "page " << page;
        std::size_t overlaps = 0;
        for (std::size_t a = 0; a < on.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                const auto& p = placed[on[a]];
                const auto& q = placed[on[b]];
                const bool apart = p.position.x + p.size.x + PAD <= q.position.x ||
                                   q.position.x + q.size.x + PAD <= p.position.x ||
                                   p.position.y + p.size.y + PAD <= q.position.y ||
                                   q.position.y + q.size.y + PAD <= p.position.y;
                if (!apart && overlaps++ == 0)
                    ADD_FAILURE() << "image " << on[a] << " is not apart from " << on[b];
            }
        }
        EXPECT_EQ(overlaps, 0u) << "page " << page;
    }
}

// Sizes as mixed as a patchwork's: a few hundred images from about 100 to 650 pixels a side, of all shapes.
std::vector<Vec2i> patchwork_like_sizes(std::size_t count) {
    std::vector<Vec2i> sizes;
    unsigned state = 12345;
    auto next = [&](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + static_cast<int>((state >> 8) % static_cast<unsigned>(hi - lo + 1));
    };
    for (std::size_t i = 0; i < count; ++i) {
        const int side = next(100, 560);
        const int percent = next(55, 180);  // height to width
        sizes.push_back({side, std::clamp(side * percent / 100, 90, 650)});
    }
    return sizes;
}

TEST(AtlasLayoutTest, PagesHoldRunsInDrawingOrderWithoutOverlaps) {
    const int widest = AtlasLayout::PAGE_WIDTH - 2 * PAD, tallest = AtlasLayout::MAX_PAGE_HEIGHT - 2 * PAD;
    struct Case {
        const char* name;
        std::vector<Vec2i> sizes;
        std::optional<std::size_t> pages{};  // how many pages, where that is known
    };
    std::vector<Case> cases;
    {
        std::vector<Vec2i> sizes;
        for (int i = 0; i < 400; ++i) sizes.push_back({100 + (i * 37) % 500, 80 + (i * 53) % 600});
        sizes[17] = {0, 0};      // an image that could not be read
        sizes[90] = {9000, 40};  // too wide for a page
        cases.push_back({"mixed, one unreadable and one too wide", sizes});
    }
    cases.push_back({"many equal squares", std::vector<Vec2i>(1500, Vec2i(96, 96)), 4});
    {
        std::vector<Vec2i> sizes;
        for (int i = 0; i < 150; ++i)
            sizes.push_back(i % 2 ? Vec2i(1 + i % 5, 900 + 13 * i) : Vec2i(700 + 29 * i, 2));
        sizes.push_back({widest, 1});
        sizes.push_back({1, tallest});
        // The two longest cross each other: however little the area, they need two pages.
        cases.push_back({"long thin strips, up to the largest page's sides", sizes, 2});
    }
    {
        std::vector<Vec2i> sizes = patchwork_like_sizes(60);
        sizes.insert(sizes.begin() + 30, Vec2i(widest, tallest));
        sizes.insert(sizes.begin() + 10, Vec2i(3000, 2500));
        cases.push_back({"one huge image among small ones", sizes});
    }
    {
        std::vector<Vec2i> sizes = patchwork_like_sizes(40);
        sizes.insert(sizes.begin() + 20, Vec2i(widest + 1, 50));
        sizes.insert(sizes.begin() + 5, Vec2i(50, tallest + 1));
        sizes.push_back({0, 30});
        cases.push_back({"images too large for a page between runs", sizes});
    }
    cases.push_back({"a run over several pages", std::vector<Vec2i>(120, Vec2i(700, 600)), 13});
    cases.push_back({"nothing readable", std::vector<Vec2i>(3, Vec2i(0, 0)), 0u});
    cases.push_back({"no images", {}, 0u});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2i> pages{{5, 5}};  // anything there before goes
        auto placed = AtlasLayout::pack(c.sizes, pages);
        expect_sound_layout(c.sizes, placed, pages);
        if (c.pages) EXPECT_EQ(pages.size(), *c.pages);
    }
    {
        const auto& mixed = cases[0].sizes;
        std::vector<Vec2i> pages;
        auto placed = AtlasLayout::pack(mixed, pages);
        ASSERT_GE(pages.size(), 3u);
        EXPECT_EQ(placed[17].page, -1);
        EXPECT_EQ(pages[static_cast<std::size_t>(placed[90].page)], Vec2i(9000, 40));
    }
}

TEST(AtlasLayoutTest, ALongRunIsSharedOutEvenlyAndMixedImagesFillTheirPages) {
    const std::vector<Vec2i> sizes = patchwork_like_sizes(260);
    std::vector<Vec2i> pages;
    auto placed = AtlasLayout::pack(sizes, pages);
    expect_sound_layout(sizes, placed, pages);
    double images = 0;
    for (Vec2i s : sizes) images += pixels(s);
    const auto wanted = static_cast<std::size_t>(std::ceil(images / AtlasLayout::PAGE_PIXELS));
    ASSERT_EQ(pages.size(), wanted);
    // About as many image pixels on each page: off the mean by less than the largest image.
    std::vector<double> held(pages.size(), 0.0);
    double largest = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        held[static_cast<std::size_t>(placed[i].page)] += pixels(sizes[i]);
        largest = std::max(largest, pixels(sizes[i]));
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        EXPECT_NEAR(held[page], images / double(pages.size()), largest) << "page " << page;
    // Shelves of the tallest first fill about three quarters of such pages.
    double page_pixels = 0;
    for (Vec2i p : pages) page_pixels += pixels(p);
    EXPECT_GE(images / page_pixels, 0.88) << page_pixels << " page pixels for " << images << " image pixels";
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
