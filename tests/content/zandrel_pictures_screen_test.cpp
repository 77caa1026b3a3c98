// Puts a few of the generated pictures where the screens are reviewed: three title images and a puzzle
// picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/content/content_pictures.h"

namespace {

namespace fs = std::filesystem;

TEST(ZandrelPicturesScreenTest, TitlesAndAPuzzlePicture) {
    const fs::path from = fs::path(PATCHWORK_TEST_CONTENT_DIR) / "assets/patchworks/zandrel";
    const fs::path to = PATCHWORK_TEST_SCREENS_DIR;
    fs::create_directories(to);
    // A wide, a tall and a narrow picture, and the drawn-larger owl among them.
    for (const char* name : {"title_owl", "title_whale", "title_paintbrush", "jigsaw_triceratops"}) {
        fs::path source = from / (std::string(name) + ".png");
        ASSERT_TRUE(test::read_png(source)) << source;
        fs::path target = to / ("zandrel_" + std::string(name) + ".png");
        std::error_code error;
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << target << ": " << error.message();
    }
}

}  // namespace
