// Filling the sprite batch through the canvas, as a frame of a patchwork does: a turned, scaled quad a
// sprite, textures changing every few sprites.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace {

void BM_SpriteBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<eng::Texture>> textures;
    for (int i = 0; i < 16; ++i) textures.push_back(eng::Texture::from_image(eng::Image(64, 64)));
    struct Placed {
        eng::Transform2D transform;
        // A plain pointer that owns nothing; the textures vector above keeps the texture alive for
        // the whole run.
        const eng::Texture* texture;
    };
    std::vector<Placed> sprites;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i);
        // Four sprites in a row share a texture: 0 to 3 use the first, 4 to 7 the second, and
        // sprite 64 comes round to the first again.
        sprites.push_back({eng::Transform2D::make(t * 0.1f, {1.0f + 0.001f * t, 1.0f}, {t * 3.0f, t * 2.0f}),
                           textures[(i / 4) % textures.size()].get()});
    }
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    const eng::Color modulate(1.0f, 1.0f, 1.0f, 0.8f);
    for (auto _ : state) {
        // Empties the batch so that each iteration fills it with the same number of sprites.
        batch.clear();
        for (const Placed& s : sprites) {
            canvas.begin_item();
            canvas.set_transform(s.transform);
            canvas.set_modulate(modulate);
            eng::Vec2 size = s.texture->size();
            // The quad is centred on its own origin, from -32 to 32 for a 64 pixel texture.
            canvas.draw_texture_rect_region(*s.texture, {-size * 0.5f, size}, {eng::Vec2(0.0f), size});
        }
        // Together with the clobber below, this makes the compiler treat the vertices as read, so
        // the filling cannot be optimised away.
        benchmark::DoNotOptimize(batch.vertices().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_SpriteBatch)->Arg(300)->Arg(3000);

}  // namespace
