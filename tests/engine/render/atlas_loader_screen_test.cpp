// Atlas pages made and filled by the window's GL loader threads: what the GPU holds, every level, is the
// pictures premultiplied and their mipmaps; a build left half way leaves no texture and no page memory.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/render/atlas_builder.h"
#include "engine/render/gl_loader.h"
#include "engine/render/image.h"
#include "engine/render/mipmap_chain.h"
#include "engine/render/texture.h"
#include "engine/render/texture_storage.h"
#include "engine/render/window.h"
#include "tests/support/temp_folder.h"

namespace {

class AtlasLoaderScreen : public testing::Test {
  protected:
    void SetUp() override {
        eng::WindowOptions options;
        options.size = {64, 64};
        options.vsync = false;
        window_ = eng::Window::create(options);
        ASSERT_NE(window_, nullptr);
        // Without loaders the frames fill the pages, and this suite would test nothing of its own.
        ASSERT_NE(eng::GlLoader::current(), nullptr);
    }
    void TearDown() override { window_.reset(); }

    // Pictures with a distinct pattern each, translucent in places so that premultiplying shows.
    std::vector<std::string> write_pictures(int count, eng::Vec2i size) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            eng::Image image(size.x, size.y);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x)
                    image.set_pixel(x, y,
                                    eng::Color((x * 7 % 31) / 31.0f, (y * 5 % 17) / 17.0f, i / float(count),
                                               0.2f + ((x + y) % 5) * 0.2f));
            paths.push_back((root_ / ("p" + std::to_string(i) + ".png")).string());
            EXPECT_TRUE(image.save_png(paths.back()));
        }
        return paths;
    }

    static std::vector<std::uint8_t> read_level(eng::TextureStorage& page, int level) {
        const eng::Vec2i size = glm::max(page.size() / (1 << level), eng::Vec2i(1));
        std::vector<std::uint8_t> pixels(std::size_t(size.x) * size.y * 4);
        glBindTexture(GL_TEXTURE_2D, page.gl_id());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    std::unique_ptr<eng::Window> window_;
    test::TempFolder root_;
};

TEST_F(AtlasLoaderScreen, PagesOnTheGpuHoldThePicturesAndTheirMipmapsAtEveryLevel) {
    const auto paths = write_pictures(80, {301, 203});
    eng::AtlasBuilder builder(paths);
    while (!builder.step()) builder.wait_for_workers();
    std::set<eng::TextureStorage*> pages;
    for (const auto& texture : builder.textures()) {
        ASSERT_NE(texture, nullptr);
        pages.insert(texture->storage());
    }
    ASSERT_GE(pages.size(), 2u);  // pages filled side by side
    EXPECT_EQ(eng::AtlasBuilder::held_gl_textures(), 0u);
    EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u);
    for (eng::TextureStorage* page : pages) {
        EXPECT_FALSE(page->holds_pixels());
        // Made again from the files, as for a new context: what the GPU holds must be the same.
        auto pixels = page->cpu_pixels();
        ASSERT_TRUE(pixels);
        ASSERT_EQ(read_level(*page, 0), pixels->pixels());
        const auto chain =
            eng::MipmapChain::make(pixels->pixels().data(), page->size(), std::size_t(page->size().x) * 4);
        ASSERT_EQ(static_cast<int>(chain.size()) + 1, eng::MipmapChain::levels(page->size()));
        for (std::size_t level = 0; level < chain.size(); ++level)
            ASSERT_EQ(read_level(*page, static_cast<int>(level) + 1), chain[level].pixels()) << level + 1;
    }
}

TEST_F(AtlasLoaderScreen, ABuildLeftWhileLoadersHoldItsTexturesLeavesNothing) {
    const auto paths = write_pictures(60, {400, 300});
    // One slow decoder: the loaders have made textures long before the pages are full.
    eng::ImageDecodePool pool(1);
    {
        eng::AtlasBuilder builder(paths, true, pool);
        while (eng::AtlasBuilder::held_gl_textures() == 0 && !builder.done()) builder.step();
        ASSERT_FALSE(builder.done());
        EXPECT_GT(eng::AtlasBuilder::held_page_bytes(), 0u);
    }
    EXPECT_EQ(eng::AtlasBuilder::held_gl_textures(), 0u);
    EXPECT_EQ(eng::AtlasBuilder::held_page_bytes(), 0u);
    // The loaders go on with new work.
    auto job = eng::GlLoader::current()->run([] {});
    job->wait();
    EXPECT_TRUE(job->finished());
}

}  // namespace
