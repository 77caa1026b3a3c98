#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace {

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::path(PATCHWORK_TEST_BINARY_DIR) / "scratch" / "image";
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(Image, PngRoundTripKeepsEveryChannel) {
    eng::Image image(3, 2);
    image.set_pixel(0, 0, eng::Color::hex(0xff000080));
    image.set_pixel(2, 1, eng::Color::hex(0x10203040));
    image.set_pixel(1, 0, eng::Color::hex(0xffffffff));
    auto file = scratch("round_trip.png").string();
    ASSERT_TRUE(image.save_png(file));
    auto back = eng::Image::load_png(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), image.pixels());
}

TEST(Image, FlipSwapsRows) {
    eng::Image image(1, 3);
    image.set_pixel(0, 0, eng::Color(1, 0, 0));
    image.set_pixel(0, 2, eng::Color(0, 0, 1));
    image.flip_vertically();
    EXPECT_EQ(image.get_pixel(0, 0), eng::Color(0, 0, 1));
    EXPECT_EQ(image.get_pixel(0, 2), eng::Color(1, 0, 0));
    EXPECT_EQ(image.get_pixel(0, 1), eng::Color(0, 0, 0, 0));
}

TEST(Image, UnreadableFilesAreNamedInOneLine) {
    auto garbage = scratch("garbage.png");
    std::ofstream(garbage) << "this is not a png";
    // A real header cut short after the first bytes.
    eng::Image image(64, 64, eng::Color(0.5f, 0.2f, 0.1f));
    auto whole = scratch("whole.png");
    ASSERT_TRUE(image.save_png(whole.string()));
    auto cut = scratch("cut.png");
    std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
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
    std::ofstream(blocker) << "a file where a folder should be";
    EXPECT_FALSE(image.save_png((blocker / "shot.png").string()));
    EXPECT_TRUE(log.contains("blocker/shot.png: cannot write"));
    EXPECT_FALSE(eng::Image().save_png(scratch("empty.png").string()));
    EXPECT_TRUE(log.contains("empty.png: nothing to write"));
}

}  // namespace
