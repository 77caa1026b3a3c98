/*
 * Builds a patchwork's picture as child sprites of one node, fades it, swaps found sprites for
 * falling copies and clears it. Both ways of loading make a Plan from the split table, get one
 * texture slot per planned file and end in place_sprites; one finishes within the call, the other
 * is a coroutine that steps an atlas builder frame by frame. load_generation_ links them: a new
 * load or a free raises it, and a waiting coroutine that finds it changed gives up. Loading does
 * not remove sprites placed earlier; free_patchwork does that.
 */
#include "game/play/patchwork_split.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/atlas_builder.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"
#include "game/play/found_object_float.h"
#include "game/play/split_table.h"

namespace game {

namespace {
const eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
// White with no alpha rather than black, so that a fade changes only the alpha and does not darken
// the picture on its way.
const eng::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

PatchworkSplit::PatchworkSplit() : eng::Node2D("PatchworkSplit") {
    // `random` is read when a copy is made, not here, so a source set after construction still
    // takes effect.
    found_object_float_scene = [this] { return std::make_unique<FoundObjectFloat>(random); };
}

// `rows` and `files` run in parallel: files[i] is the image of table.rows[rows[i]]. If the second
// of three rows has a bad id, `rows` is {0, 2} and texture 1 belongs to table row 2.
struct PatchworkSplit::Plan {
    std::string folder;
    SplitTable table;
    std::vector<std::size_t> rows;  // the table's rows with a sprite id, in order
    std::vector<std::string> files;
    float scale = 1.0f;
};

// Defined here because destroying builder_ needs the full AtlasBuilder type, which the header only
// declares.
PatchworkSplit::~PatchworkSplit() = default;

std::optional<PatchworkSplit::Plan> PatchworkSplit::plan_patchwork(const std::string& patchwork_name,
                                                                   const std::string& expansion,
                                                                   double sprite_scale_factor) const {
    // Written as a negation so that NaN is refused too; a test for `<= 0.0` would let it through.
    if (!(sprite_scale_factor > 0.0)) {
        eng::logf("patchwork_split: the sprite scale factor of {} must be above 0, not {}", patchwork_name,
                  sprite_scale_factor);
        return std::nullopt;
    }
    const std::string folder = SplitTable::folder(expansion, patchwork_name);
    auto table = SplitTable::load(folder);
    if (!table) return std::nullopt;
    // The sprites are scaled by the inverse of the factor: images made at 0.5 are drawn at scale
    // 2.
    Plan plan{folder, std::move(*table), {}, {}, static_cast<float>(1.0 / sprite_scale_factor)};
    for (std::size_t r = 0; r < plan.table.rows.size(); ++r) {
        const SplitTable::Row& row = plan.table.rows[r];
        // The id becomes part of a file name, so it is checked before the path is built. A bad one
        // costs only its own row, not the whole picture.
        if (!SplitTable::is_sprite_id(row.f)) {
            eng::logf("{}\"{}\" in {}objects_data is no sprite id (2 to 21 letters, digits, _ or -)",
                      TEXTURE_FAILED, row.f, folder);
            continue;
        }
        plan.rows.push_back(r);
        plan.files.push_back(eng::content_file(folder + row.f + ".png").string());
    }
    return plan;
}

void PatchworkSplit::place_sprites(const Plan& plan,
                                   const std::vector<std::shared_ptr<eng::Texture>>& textures) {
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const SplitTable::Row& row = plan.table.rows[plan.rows[i]];
        // A null texture marks an image that could not be had. Its row gets neither a sprite nor
        // an entry in sprite_original_positions.
        if (!textures[i]) {
            eng::logf("{}{}{}.png", TEXTURE_FAILED, plan.folder, row.f);
            continue;
        }
        auto sprite = std::make_unique<eng::Sprite>(row.f);
        eng::Vec2 at(static_cast<float>(row.x), static_cast<float>(row.y));
        sprite->set_position(at);
        sprite->set_scale({plan.scale, plan.scale});
        sprite->set_texture(textures[i]);
        add_child(std::move(sprite));
        sprite_original_positions[row.f] = at;
    }
}

void PatchworkSplit::cancel_load() {
    // Raised even when no builder exists. Dropping the builder also makes loading() false at once,
    // before the waiting coroutine has woken to see the change.
    ++load_generation_;
    builder_.reset();
}

bool PatchworkSplit::load_patchwork_now(const std::string& patchwork_name, const std::string& expansion,
                                        double sprite_scale_factor) {
    // Comes before the table is read, so a request that fails still ends the load before it.
    cancel_load();
    auto plan = plan_patchwork(patchwork_name, expansion, sprite_scale_factor);
    if (!plan) return false;
    place_sprites(*plan, eng::AtlasBuilder::build(plan->files));
    return true;
}

// The texts are taken by value because the coroutine runs on after the caller's statement has
// ended, when references could dangle.
eng::Task PatchworkSplit::load_patchwork(std::string patchwork_name, std::string expansion,
                                         double sprite_scale_factor) {
    cancel_load();
    auto plan = plan_patchwork(patchwork_name, expansion, sprite_scale_factor);
    if (!plan) co_return;
    // Taken after cancel_load has raised the number, so it names this load.
    const unsigned load = load_generation_;
    builder_ = std::make_unique<eng::AtlasBuilder>(plan->files);
    const eng::SceneTree* tree = eng::SceneTree::current();
    const bool hand_driven = tree != nullptr && tree->manual_clock();
    // The workers start now; the frame goes on, and each frame after it takes a slice of the load.
    do {
        co_await eng::next_frame();
        // Freed or loaded anew meanwhile: that load's builder has cancelled this one's work.
        if (load != load_generation_) co_return;
        // Frames driven by hand take no time: the load would outlast any number of them.
        if (hand_driven) builder_->wait_for_workers();
    } while (!builder_->step(hand_driven ? std::numeric_limits<double>::infinity()
                                         : eng::AtlasBuilder::UPLOAD_SECONDS_PER_STEP));
    // The textures come from the builder, so the sprites are placed before it is dropped.
    place_sprites(*plan, builder_->textures());
    builder_.reset();
}

eng::Task PatchworkSplit::show_patchwork() {
    // Ends a running fade first; otherwise two tweens would write the modulate by turns. The new
    // fade starts from CLEAR wherever the old one stood.
    if (fade_) fade_->kill();
    show();
    set_modulate(CLEAR);
    fade_ = create_tween();
    fade_->tween_property<eng::Color>([this] { return modulate(); },
                                      [this](const eng::Color& c) { set_modulate(c); }, OPAQUE, FADE_SECONDS);
    // Holds the awaited tween alive if another show or hide replaces fade_ during the wait.
    std::shared_ptr<eng::Tween> fade = fade_;
    co_await fade->finished;
    set_modulate(OPAQUE);
}

eng::Task PatchworkSplit::hide_patchwork() {
    if (fade_) fade_->kill();
    // A hidden picture would fade unseen, so it is made visible first; the node is hidden only
    // after the fade.
    show();
    set_modulate(OPAQUE);
    fade_ = create_tween();
    fade_->tween_property<eng::Color>([this] { return modulate(); },
                                      [this](const eng::Color& c) { set_modulate(c); }, CLEAR, FADE_SECONDS);
    std::shared_ptr<eng::Tween> fade = fade_;
    co_await fade->finished;
    set_modulate(CLEAR);
    hide();
}

void PatchworkSplit::free_patchwork() {
    cancel_load();
    // The positions go at once, the children at the end of the frame. Until then sprite() passes
    // over the queued ones, so the old picture can no longer be found.
    sprite_original_positions.clear();
    for (const auto& child : children()) {
        if (!child->is_queued_for_deletion()) child->queue_free();
    }
}

eng::Sprite* PatchworkSplit::sprite(const std::string& sprite_name) const {
    for (const auto& child : children()) {
        if (child->name() != sprite_name || child->is_queued_for_deletion()) continue;
        // Falling copies are children of the same node; this keeps a lookup from returning one in
        // place of the picture's own sprite.
        if (dynamic_cast<FoundObjectFloat*>(child.get()) != nullptr) continue;
        if (auto* s = dynamic_cast<eng::Sprite*>(child.get())) return s;
    }
    return nullptr;
}

void PatchworkSplit::found_object(const std::string& sprite_name) {
    eng::Sprite* found = sprite_name.empty() ? nullptr : sprite(sprite_name);
    if (found == nullptr) {
        eng::logf("found_object missing sprite={}", sprite_name);
        return;
    }
    std::unique_ptr<FoundObjectFloat> copy = found_object_float_scene ? found_object_float_scene() : nullptr;
    // Without a factory, or when it returns null, the sprite simply goes without a copy.
    if (copy) {
        FoundObjectFloat* placed = static_cast<FoundObjectFloat*>(add_child(std::move(copy)));
        placed->set_position(found->position());
        placed->set_texture(found->texture());
        placed->set_scale(found->scale());
    }
    sprite_original_positions.erase(sprite_name);
    // Deletion comes last, as the copy takes its position, texture and scale from this sprite. A
    // second find of the same name in this frame is logged as missing, because sprite() skips
    // queued ones.
    found->queue_free();
}

void PatchworkSplit::_ready() {
    if (!run_as_main_scene) return;
    auto* camera = add<eng::Camera2D>(TEST_CAMERA);
    camera->set_zoom(eng::Vec2(TEST_CAMERA_ZOOM));
    camera->make_current();
}

void PatchworkSplit::_process(double delta) {
    if (!run_as_main_scene || sprite_original_positions.empty()) return;
    constexpr float REACH = 100.0f;
    eng::Camera2D* camera = eng::Camera2D::current_of(nullptr);
    eng::Display* display = eng::Display::current();
    if (camera == nullptr || display == nullptr) return;
    // Screen to world: the offset from the screen's centre, divided by the zoom, added to the
    // camera's position. At zoom 0.35, a pointer 350 right of the centre lies 1000 units right of
    // the camera.
    eng::Vec2 pointer =
        (eng::Gui::global().pointer_position() - display->visible_size() * 0.5f) / camera->zoom().x +
        camera->global_position();
    for (const auto& [id, original] : sprite_original_positions) {
        eng::Sprite* s = sprite(id);
        if (s == nullptr) continue;
        eng::Vec2 away = s->global_position() - pointer;
        float d = glm::length(away);
        if (d < REACH) {
            // With the pointer exactly on the sprite there is no direction to normalise, so a
            // fixed one avoids dividing by zero.
            eng::Vec2 direction = d > 0.0f ? away / d : eng::Vec2(0.0f, -1.0f);
            s->set_position(
                glm::mix(s->position(), original + direction * REACH, static_cast<float>(delta * 1.0)));
        } else {
            // Each frame covers a share of the remaining way: with a delta of 0.02, 4% on the way
            // back here and 2% on the way out above.
            s->set_position(glm::mix(s->position(), original, static_cast<float>(delta * 2.0)));
        }
    }
}

}  // namespace game
