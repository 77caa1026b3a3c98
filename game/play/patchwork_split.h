// The picture of the patchwork in play: one sprite per split-table row, drawn from atlas pages, faded in
// and out as a whole; a found instance's sprite gives way to a falling copy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"

namespace eng {
class AtlasBuilder;
class RandomSource;
class Sprite;
class Texture;
}  // namespace eng

namespace game {

class FoundObjectFloat;

class PatchworkSplit : public eng::Node2D {
  public:
    static constexpr double FADE_SECONDS = 1.0;
    static constexpr const char* TEXTURE_FAILED = "patchwork_split: cannot load texture: ";

    PatchworkSplit();
    ~PatchworkSplit() override;

    // Makes the falling copy of a found sprite (the scene's stored copy).
    std::function<std::unique_ptr<FoundObjectFloat>()> found_object_float_scene;
    // Where the falling copies draw their drift and spin; null takes the shared source.
    eng::RandomSource* random = nullptr;
    // Where each sprite was placed; a find removes its entry.
    std::map<std::string, eng::Vec2> sprite_original_positions;

    // Builds the sprites of the patchwork's split table over the next frames: the images decode on the
    // engine's workers and go to the GPU in slices while frames go on. Rows whose image cannot be had are
    // skipped, each with a message; a table that cannot be read builds nothing.
    eng::Task load_patchwork(std::string patchwork_name, std::string expansion, double sprite_scale_factor);
    // The same, done before it returns; false when the table cannot be read.
    bool load_patchwork_now(const std::string& patchwork_name, const std::string& expansion,
                            double sprite_scale_factor);
    // A load is under way.
    bool loading() const { return builder_ != nullptr; }
    // Fades the picture in over a second.
    eng::Task show_patchwork();
    // Fades the picture, falling copies included, out over a second, then hides it.
    eng::Task hide_patchwork();
    // Drops every sprite and falling copy at the end of the frame, and a load under way at once.
    void free_patchwork();
    // Replaces the named sprite by a falling copy.
    void found_object(const std::string& sprite_name);

    // The live sprite of that id, or null.
    eng::Sprite* sprite(const std::string& sprite_name) const;

    // Started as the program's main scene, the picture shows itself through a camera of its own and its
    // sprites shy away from the pointer.
    static constexpr const char* TEST_CAMERA = "TestCamera";
    static constexpr float TEST_CAMERA_ZOOM = 0.35f;
    // Set before the picture enters the tree as the main scene.
    bool run_as_main_scene = false;
    void _ready() override;
    void _process(double delta) override;

  private:
    struct Plan;
    std::optional<Plan> plan_patchwork(const std::string& patchwork_name, const std::string& expansion,
                                       double sprite_scale_factor) const;
    void place_sprites(const Plan& plan, const std::vector<std::shared_ptr<eng::Texture>>& textures);
    void cancel_load();

    std::shared_ptr<eng::Tween> fade_;
    std::unique_ptr<eng::AtlasBuilder> builder_;
    unsigned load_generation_ = 0;
};

}  // namespace game
