/*
 * Checks PNG saving, loading and decoding on images small enough to compare byte by byte. The file
 * tests go through a scratch folder and read the captured log for the reason of a failure. The
 * decoding tests stay in memory: write_png encodes a generated image with a chosen filter, colour
 * type and chunk size, and the premultiplying decoder's output is compared with values worked out
 * from straight, unpremultiplied pixels.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "engine/core/log.h"

namespace {

// The folder and its files outlive a run, so a test may find its own leftovers and has to
// overwrite them.
std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::path(PATCHWORK_TEST_BINARY_DIR) / "scratch" / "image";
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(Image, PngRoundTripKeepsEveryChannel) {
    eng::Image image(3, 2);
    image.set_pixel(0, 0, eng::Color::hex(0xff000080));
    // Four different bytes, so two swapped channels would show in the comparison.
    image.set_pixel(2, 1, eng::Color::hex(0x10203040));
    image.set_pixel(1, 0, eng::Color::hex(0xffffffff));
    auto file = scratch("round_trip.png").string();
    ASSERT_TRUE(image.save_png(file));
    auto back = eng::Image::load_png(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    // Comparing the whole buffer also covers the three pixels that were never set.
    EXPECT_EQ(back->pixels(), image.pixels());
}

TEST(Image, FlipSwapsRows) {
    eng::Image image(1, 3);
    image.set_pixel(0, 0, eng::Color(1, 0, 0));
    image.set_pixel(0, 2, eng::Color(0, 0, 1));
    image.flip_vertically();
    EXPECT_EQ(image.get_pixel(0, 0), eng::Color(0, 0, 1));
    EXPECT_EQ(image.get_pixel(0, 2), eng::Color(1, 0, 0));
    // With an odd height the middle row has no partner and must stay; it was never set, so it is
    // transparent black.
    EXPECT_EQ(image.get_pixel(0, 1), eng::Color(0, 0, 0, 0));
}

TEST(Image, UnreadableFilesAreNamedInOneLine) {
    auto garbage = scratch("garbage.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(garbage) << "this is not a png";
    // A real header cut short after the first bytes.
    eng::Image image(64, 64, eng::Color(0.5f, 0.2f, 0.1f));
    auto whole = scratch("whole.png");
    ASSERT_TRUE(image.save_png(whole.string()));
    auto cut = scratch("cut.png");
    // Without overwriting, the copy would throw on a second run, when cut.png is already there.
    std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
    // The PNG signature (8 bytes) and the IHDR chunk (25) fill the first 33 bytes, so 60 keeps the
    // header whole and breaks what follows it.
    std::filesystem::resize_file(cut, 60);

    struct Case {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {scratch("missing.png"), "missing.png: no such file"},
        {garbage, "garbage.png: not a readable PNG"},
        {cut, "cut.png: broken PNG data"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so the count of one line belongs to this load alone.
        eng::LogCapture log;
        EXPECT_FALSE(eng::Image::load_png(c.file.string())) << c.file;
        ASSERT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_NE(log.lines()[0].find(c.message), std::string::npos) << log.lines()[0];
    }
}

TEST(Image, SavingIntoAnUnwritablePlaceFailsWithTheName) {
    eng::LogCapture log;
    eng::Image image(2, 2);
    auto blocker = scratch("blocker");
    // A regular file stands where the path needs a folder, so opening fails whatever the user's
    // permissions are.
    std::ofstream(blocker) << "a file where a folder should be";
    EXPECT_FALSE(image.save_png((blocker / "shot.png").string()));
    EXPECT_TRUE(log.contains("blocker/shot.png: cannot write"));
    EXPECT_FALSE(eng::Image().save_png(scratch("empty.png").string()));
    EXPECT_TRUE(log.contains("empty.png: nothing to write"));
}

// A PNG written by libpng with one filter for every row (or libpng's own choice), in small IDAT chunks
// when `chunk` is set; `color` PNG_COLOR_TYPE_RGBA or RGB.
std::vector<std::uint8_t> write_png(const eng::Image& image, int filter, int color, std::size_t chunk) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            // libpng takes a plain function pointer, so the lambda can't capture; the vector
            // travels as the io pointer.
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    // libpng's compression buffer bounds the length of an IDAT chunk, so a small one splits the
    // data into many.
    if (chunk != 0) png_set_compression_buffer_size(png, chunk);
    png_set_IHDR(png, info, image.width(), image.height(), 8, color, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* from = image.pixels().data() + std::size_t(y) * image.width() * 4;
        // A copy, because the image is const and the RGB packing below rewrites the row in place.
        row.assign(from, from + std::size_t(image.width()) * 4);
        if (color == PNG_COLOR_TYPE_RGB) {
            // Pixel 1 moves from bytes 4-6 to 3-5, which overlap, hence memmove. Going left to
            // right, a pixel lands only on bytes already read. The row keeps its length, but
            // libpng reads just the first width * 3 bytes.
            for (int x = 0; x < image.width(); ++x) std::memmove(&row[x * 3], &row[x * 4], 3);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(Image, DecodingIntoAPagePremultipliesWhatStbReadsForEveryFilterAndLayout) {
    // Noise and smooth ramps, so that every filter meets large and small differences; translucent throughout.
    eng::Image image(53, 37);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint8_t* p = image.pixels().data() + (std::size_t(y) * image.width() + x) * 4;
            // Squares of 8x8 pixels alternate between noise and ramp: x = 9, y = 0 gives 1 + 0,
            // odd, so a ramp. Ramp values wrap at 256.
            const bool noisy = (x / 8 + y / 8) % 2 == 0;
            for (int c = 0; c < 4; ++c)
                p[c] = static_cast<std::uint8_t>(noisy ? random() : (x * 5 + y * 3 + c * 60));
        }
    }
    const struct {
        const char* name;
        int filter;
        int color;
        std::size_t chunk;
    } cases[] = {
        {"none", PNG_FILTER_NONE, PNG_COLOR_TYPE_RGBA, 0},
        {"sub", PNG_FILTER_SUB, PNG_COLOR_TYPE_RGBA, 0},
        {"up", PNG_FILTER_UP, PNG_COLOR_TYPE_RGBA, 0},
        {"average", PNG_FILTER_AVG, PNG_COLOR_TYPE_RGBA, 0},
        {"paeth", PNG_FILTER_PAETH, PNG_COLOR_TYPE_RGBA, 0},
        {"mixed in many chunks", PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGBA, 300},
        {"rgb", PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB, 0},
    };
    for (const auto& c : cases) {
        const auto bytes = write_png(image, c.filter, c.color, c.chunk);
        // The expected values come from this decode, not from the source image, so the RGB case,
        // whose file holds no alpha, passes through the same checks.
        auto straight = eng::Image::decode_png(bytes, c.name);
        ASSERT_TRUE(straight) << c.name;
        // Into a wider page at an offset, as the atlas does; the bytes around must stay as they were.
        const std::size_t stride = std::size_t(image.width() + 9) * 4;
        std::vector<std::uint8_t> page(stride * (image.height() + 2), 77);
        // One row down and two pixels in. The stride is (53 + 9) * 4 = 248 bytes, which leaves
        // seven spare pixels on the right and one spare row below.
        std::uint8_t* at = page.data() + stride + 8;
        // The result holds an error message on failure, so an empty one means success.
        ASSERT_FALSE(
            eng::Image::decode_png_premultiplied(bytes, c.name, {image.width(), image.height()}, at, stride))
            << c.name;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const std::uint8_t* want =
                    straight->pixels().data() + (std::size_t(y) * image.width() + x) * 4;
                const std::uint8_t* got = at + std::size_t(y) * stride + std::size_t(x) * 4;
                const unsigned a = want[3];
                // Adding 127 before dividing rounds to the nearest: 3 with alpha 128 is 384 / 255
                // = 1.5 and a little, and (384 + 127) / 255 gives 2.
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(got[k], (want[k] * a + 127) / 255) << c.name << " at " << x << "," << y;
                ASSERT_EQ(got[3], a) << c.name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(page[0], 77) << c.name;
        // The last byte before the picture's first pixel.
        EXPECT_EQ(page[stride + 7], 77) << c.name;
        EXPECT_EQ(page.back(), 77) << c.name;
    }
    // Cut short inside its image data: named, with nothing written past the page.
    auto bytes = write_png(image, PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGBA, 0);
    bytes.resize(bytes.size() / 2);
    std::vector<std::uint8_t> page(std::size_t(image.width()) * image.height() * 4);
    auto error = eng::Image::decode_png_premultiplied(bytes, "half.png", {image.width(), image.height()},
                                                      page.data(), std::size_t(image.width()) * 4);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("half.png"), std::string::npos) << *error;
}

// Every channel value with every alpha, so the four-at-a-time rounding is checked against the formula for
// all of them.
TEST(Image, EveryValueWithEveryAlphaPremultipliesRoundedAsTheRendererRounds) {
    eng::Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = image.pixels().data() + (std::size_t(y) * 256 + x) * 4;
            // Alpha is the row and red the column. Green runs backwards, and x ^ y takes all 256
            // values along a row, so the three colours each meet every value with every alpha, in
            // a different order.
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(255 - x);
            p[2] = static_cast<std::uint8_t>(x ^ y), p[3] = static_cast<std::uint8_t>(y);
        }
    }
    const auto bytes = write_png(image, PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGBA, 0);
    std::vector<std::uint8_t> page(std::size_t(256) * 256 * 4);
    ASSERT_FALSE(eng::Image::decode_png_premultiplied(bytes, "pairs", {256, 256}, page.data(), 256 * 4));
    for (std::size_t i = 0; i < page.size(); i += 4) {
        const unsigned a = image.pixels()[i + 3];
        // The failure prints the pixel index, y * 256 + x: 1290 means alpha 5 and red 10.
        for (int k = 0; k < 3; ++k) ASSERT_EQ(page[i + k], (image.pixels()[i + k] * a + 127) / 255) << i / 4;
        ASSERT_EQ(page[i + 3], a);
    }
}

}  // namespace
