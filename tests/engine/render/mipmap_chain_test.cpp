// Mipmap levels made on the CPU: the sizes the GL expects of each level, and each pixel the rounded mean
// of the four above it.
#include "engine/render/mipmap_chain.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(MipmapChainTest, LevelsHalveDownToOnePixelAsTheGlCountsThem) {
    const struct {
        eng::Vec2i size;
        std::vector<eng::Vec2i> levels;
    } cases[] = {
        {{1, 1}, {}},
        {{2, 1}, {{1, 1}}},
        {{8, 8}, {{4, 4}, {2, 2}, {1, 1}}},
        {{5, 3}, {{2, 1}, {1, 1}}},
        {{1, 6}, {{1, 3}, {1, 1}}},
        {{4024, 3381},
         {{2012, 1690},
          {1006, 845},
          {503, 422},
          {251, 211},
          {125, 105},
          {62, 52},
          {31, 26},
          {15, 13},
          {7, 6},
          {3, 3},
          {1, 1}}},
    };
    for (const auto& c : cases) {
        eng::Image image(c.size.x, c.size.y);
        auto chain = eng::MipmapChain::make(image.pixels().data(), c.size, std::size_t(c.size.x) * 4);
        ASSERT_EQ(chain.size(), c.levels.size()) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(eng::MipmapChain::levels(c.size), static_cast<int>(c.levels.size()) + 1);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(eng::Vec2i(chain[i].width(), chain[i].height()), c.levels[i])
                << c.size.x << "x" << c.size.y;
        }
    }
}

TEST(MipmapChainTest, EachPixelIsTheRoundedMeanOfTheFourAboveIt) {
    // A 4x2 picture (rows 16 bytes apart in a wider buffer) whose two 2x2 blocks are a checker and a ramp.
    const std::size_t stride = 24;
    std::vector<std::uint8_t> pixels(stride * 2, 99);
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t a) {
        std::uint8_t* p = pixels.data() + y * stride + x * 4;
        p[0] = r, p[1] = 0, p[2] = 255, p[3] = a;
    };
    put(0, 0, 255, 255), put(1, 0, 0, 0), put(0, 1, 0, 0), put(1, 1, 255, 255);
    put(2, 0, 10, 10), put(3, 0, 11, 11), put(2, 1, 12, 12), put(3, 1, 13, 13);
    auto chain = eng::MipmapChain::make(pixels.data(), {4, 2}, stride);
    ASSERT_EQ(chain.size(), 2u);
    const std::uint8_t* first = chain[0].pixels().data();
    EXPECT_EQ(first[0], 128);  // (255 + 0 + 0 + 255 + 2) / 4
    EXPECT_EQ(first[2], 255);
    EXPECT_EQ(first[3], 128);
    EXPECT_EQ(first[4], 12);  // (10 + 11 + 12 + 13 + 2) / 4
    EXPECT_EQ(first[7], 12);
    // A side of one pixel: the last level reads its row twice.
    EXPECT_EQ(chain[1].pixels()[0], 70);  // (128 + 12 + 128 + 12 + 2) / 4
}

// Rows wide enough for the four-pixels-at-a-time path, with odd sizes so that its tail and dropped last
// column and row count too; every pixel of the first level checked against the plain mean.
TEST(MipmapChainTest, WideRowsOfNoisyPixelsGiveTheSameMeansAsOneAtATime) {
    std::mt19937 random(7);
    for (eng::Vec2i size : {eng::Vec2i(37, 9), eng::Vec2i(64, 5), eng::Vec2i(19, 2), eng::Vec2i(1030, 3)}) {
        const std::size_t stride = std::size_t(size.x) * 4 + 12;
        std::vector<std::uint8_t> pixels(stride * size.y);
        for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
        auto chain = eng::MipmapChain::make(pixels.data(), size, stride);
        ASSERT_FALSE(chain.empty());
        const eng::Image& first = chain[0];
        ASSERT_EQ(eng::Vec2i(first.width(), first.height()), size / 2);
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return pixels[std::size_t(py) * stride + px * 4 + c]; };
                    const unsigned sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                         at(2 * x + 1, 2 * y + 1);
                    ASSERT_EQ(first.pixels()[(std::size_t(y) * first.width() + x) * 4 + c], (sum + 2) / 4)
                        << size.x << "x" << size.y << " at " << x << "," << y << " channel " << c;
                }
            }
        }
    }
}

}  // namespace
