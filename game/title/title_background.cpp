/*
 * Runs the title collage as per-frame state machines and coroutines. A slide or a turn back stores
 * a shared move record and awaits its done signal; _process advances the record, writes the pose
 * and emits the signal when time is up. Starting a newer move first emits the older one's signal,
 * so its caller does not wait forever. Fades run on tweens instead and carry a generation number:
 * a newer fade raises the counter, and the older one stops writing. Title images are decoded apart
 * from the slide and handed over by _process.
 */
#include "game/title/title_background.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/color_rect.h"
#include "game/services/save_data.h"

namespace game {

namespace {

// Both are white, so a fade between them changes alpha alone and never tints the image.
constexpr eng::Color OPAQUE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color TRANSPARENT{1.0f, 1.0f, 1.0f, 0.0f};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for a negative char.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Into [-2π, 2π): a full turn either way looks the same, so wrapping shows no jump.
float wrap_turn(double radians) {
    // The range is two full turns wide, so wrapping moves the value by 4π: 7.0 becomes about
    // -5.57. fmod keeps the sign of its input, hence the correction for negatives below.
    double wrapped = std::fmod(radians + eng::TAU, 2.0 * eng::TAU);
    if (wrapped < 0) wrapped += 2.0 * eng::TAU;
    return static_cast<float>(wrapped - eng::TAU);
}

// Into [-π, π) at the rotation's own precision: a difference of exactly a half turn goes the negative way.
float shorter_way(float difference) {
    // The limits are floats like the difference itself, so a half turn computed in float compares
    // equal to HALF. 270° comes out as -90°, and 180° as -180°.
    constexpr float HALF = static_cast<float>(eng::PI);
    constexpr float FULL = static_cast<float>(eng::TAU);
    while (difference >= HALF) difference -= FULL;
    while (difference < -HALF) difference += FULL;
    return difference;
}

double sine_in_out(double t) { return eng::ease_value(eng::Trans::SINE, eng::Ease::IN_OUT, t); }

}  // namespace

eng::ColorRect* TitleBackground::cover() const { return get_as<eng::ColorRect>(COVER_PATH); }

// Without a cover this reads 0, the same as a clear one.
float TitleBackground::cover_alpha() const {
    eng::ColorRect* rect = cover();
    return rect ? rect->color().a : 0.0f;
}

void TitleBackground::_ready() {
    // The scene's title objects carry no images until a slide needs one: title images are never cached.
    for (const auto& child : children()) {
        // Children that are not sprites, such as the cover's holder, fail the cast and are left
        // alone.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) sprite->set_texture(nullptr);
    }
    // No mipmaps: the collage is drawn at more than half its size, where plain filtering does not shimmer,
    // and reading two levels for every pixel would make each of its frames half as dear again.
    set_position({0.0f, 0.0f});
    set_rotation(0.0f);
    set_scale(eng::Vec2(static_cast<float>(title_scale)));
    set_cover_alpha(0.0f);
    if (cover() == nullptr) eng::logf("TitleBackground {}: no cover at {}", name(), COVER_PATH);
    SaveData* save = SaveData::get();
    if (save && save->data) {
        // The connection follows later changes of the setting; the direct call after it takes over
        // the present value.
        save->data->reduced_motion_changed.connect(this, [this](bool on) { apply_reduced_motion(on); });
        apply_reduced_motion(save->data->reduced_motion());
    }
}

// The speed drops to zero but rotate_enabled stays as it was, so rotate_start and rotate_stop keep
// working independently of this setting.
void TitleBackground::apply_reduced_motion(bool reduced_motion) {
    rotate_speed_max = reduced_motion ? 0.0 : ROTATE_SPEED_MAX;
    rotate_speed = rotate_speed_max;
}

void TitleBackground::_process(double delta) {
    step_title_image();
    // The turn first, then the turn back, then a slide: the slide's values win in every frame.
    if (rotate_enabled) {
        // A turn made elsewhere (a slide, the turn back) is where the idle turn goes on from.
        if (rotation() != shown_turn_) turn_ = rotation();
        // turn_ gathers every small step even when nothing is shown. At 60 frames a second a step
        // is about 0.00036 radians; with a visible limit of 0.0009 the picture moves on every
        // third frame. Starting from rotation() each time would lose the steps in between and the
        // collage would never turn.
        turn_ = wrap_turn(turn_ + rotate_speed * eng::PI / 180.0 * delta);
        // The turn is shown in steps a player can just see: each smaller step would cost a whole frame of
        // drawing and show nothing.
        if (std::abs(shorter_way(turn_ - rotation())) >= smallest_visible_turn()) set_rotation(turn_);
        // Reads back what is really set, so that the exact comparison above notices only turns
        // made elsewhere and not a step that was held back.
        shown_turn_ = rotation();
    }
    step_turn_back(delta);
    step_pose_move(delta);
}

// A point at distance r moves r pixels per radian, so one pixel needs 1/r. For a collage centred
// in a 1920x1080 window the corners lie about 1101 pixels away, which gives about 0.0009 radians.
// A result of 0 makes _process show every step.
float TitleBackground::smallest_visible_turn() const {
    eng::Display* display = eng::Display::current();
    if (display == nullptr) return 0.0f;
    eng::Transform2D to_window = display->visible_to_pixels();
    // With a camera, canvas positions pass through its transform first and then into window
    // pixels; the order of the product matters.
    if (eng::Camera2D* camera = eng::Camera2D::current_of(nullptr))
        to_window = to_window * camera->canvas_transform(display->visible_size());
    const eng::Vec2 middle = to_window.xform(get_global_transform().origin);
    const eng::Vec2 window(display->window_size());
    float farthest = 0.0f;
    for (eng::Vec2 corner : {eng::Vec2{0.0f}, eng::Vec2{window.x, 0.0f}, eng::Vec2{0.0f, window.y}, window})
        farthest = std::max(farthest, glm::length(corner - middle));
    return farthest > 1.0f ? 1.0f / farthest : 0.0f;
}

// --- Turning --------------------------------------------------------------------------------------------

void TitleBackground::rotate_start() { rotate_enabled = true; }

eng::Task TitleBackground::rotate_stop(double seconds) {
    rotate_enabled = false;
    // Lets a caller still awaiting the earlier turn back go on, since its record is replaced below
    // and would never be stepped again.
    if (turn_back_) turn_back_->done.emit();
    auto move = std::make_shared<TurnBack>();
    move->from = rotation();
    // The end is a whole number of turns and not always 0: from 270° the shorter way is +90°, so
    // the run ends at 360°, which looks upright.
    move->to = rotation() + shorter_way(-rotation());
    move->seconds = seconds;
    turn_back_ = move;
    co_await move->done;
}

void TitleBackground::step_turn_back(double delta) {
    // The local pointer keeps the record and its signal alive after turn_back_ is reset.
    std::shared_ptr<TurnBack> move = turn_back_;
    if (!move) return;
    move->elapsed += delta;
    // A duration of zero ends here on the first step, so the division below never sees it.
    if (move->elapsed >= move->seconds) {
        set_rotation(0.0f);
        // Cleared before the signal, so that a caller resumed by it can start a new turn back
        // without having it wiped here.
        turn_back_.reset();
        move->done.emit();
        return;
    }
    const double e = sine_in_out(move->elapsed / move->seconds);
    set_rotation(static_cast<float>(move->from + (move->to - move->from) * e));
}

// --- Pose -----------------------------------------------------------------------------------------------

TitleBackground::Pose TitleBackground::global_pose() const {
    // Position and rotation are global, but the scale is the node's own. atan2 reads the angle
    // within half a turn, so under an unturned parent 270° is noted as -90° and a slide back
    // covers only a quarter turn.
    const eng::Transform2D g = get_global_transform();
    return {g.origin, std::atan2(g.x.y, g.x.x), scale()};
}

void TitleBackground::set_global_pose(const Pose& pose) {
    const eng::Transform2D g = get_global_transform();
    // Global minus own rotation leaves the parents' share: with the parents at 10° a wanted global
    // 0° becomes an own rotation of -10°.
    const float parent_rotation = std::atan2(g.x.y, g.x.x) - rotation();
    set_scale(pose.scale);
    set_rotation(pose.rotation - parent_rotation);
    set_global_position(pose.position);
}

void TitleBackground::step_pose_move(double delta) {
    std::shared_ptr<PoseMove> move = pose_move_;
    if (!move) return;
    move->elapsed += delta;
    // A duration of zero or less counts as finished at once, which also avoids dividing by it.
    const double t = move->seconds > 0 ? std::min(1.0, move->elapsed / move->seconds) : 1.0;
    const double e = sine_in_out(t);
    Pose pose;
    pose.position = eng::interpolate(move->from.position, move->to.position, e);
    pose.rotation = eng::interpolate(move->from.rotation, move->to.rotation, e);
    pose.scale = eng::interpolate(move->from.scale, move->to.scale, e);
    set_global_pose(pose);
    if (move->fade_object) {
        if (eng::Sprite* object = current_title_object())
            object->set_modulate(eng::interpolate(OPAQUE, TRANSPARENT, e));
    }
    // pose_move_ is emptied before the signal: the slides test it after their wait to tell a
    // finished move from one that a newer slide replaced.
    if (t >= 1.0) {
        pose_move_.reset();
        move->done.emit();
    }
}

// --- Slides ---------------------------------------------------------------------------------------------

eng::Task TitleBackground::slide_to(std::string object_name, double seconds) {
    const Pose noted = global_pose();
    eng::Ref<eng::Sprite> previous = current_title_object_;
    current_title_object_ = nullptr;
    // With the expansion "bormish", the name "Owl" matches a child called TitleOwl in any case and
    // loads assets/patchworks/bormish/title_owl.png.
    const std::string target = "Title" + object_name;
    for (const auto& child : children()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        if (sprite && equal_ignoring_case(sprite->name(), target)) {
            current_title_object_ = sprite;
            break;
        }
    }
    eng::Sprite* object = current_title_object();
    if (object == nullptr) {
        eng::log("slide_to failure: could not find target object '" + target + "'");
        co_return;
    }
    load_title_image(*object,
                     "assets/patchworks/" + patchwork_expansion + "/title_" + lower(object_name) + ".png");
    object->show();
    object->set_modulate(OPAQUE);

    co_await eng::next_frame();
    // Looked up again after the wait, because the object may have gone or slide_back may have
    // cleared it in that frame.
    object = current_title_object();
    if (object == nullptr) co_return;

    // Try the end pose on the collage to read where the object would stand, then start from the noted pose
    // in the same frame, so the end pose is never drawn.
    Pose target_pose;
    // The object's rotation and scale are relative to the collage, so the collage takes the
    // opposite turn and the remaining scale: an object at 30° and scale 0.2 needs the collage at
    // -30° and scale 20, since 20 times 0.2 is 4.
    target_pose.rotation = -object->rotation();
    target_pose.scale = {SLIDE_OBJECT_SCALE / object->scale().x, SLIDE_OBJECT_SCALE / object->scale().y};
    set_global_pose({{0.0f, 0.0f}, target_pose.rotation, target_pose.scale});
    // With the collage tried at the origin, the object's position is the offset to cancel:
    // standing at (300, -120), it needs the collage at (-300, 120).
    target_pose.position = -object->global_position();
    set_global_pose(noted);

    // Wakes the slide being replaced. It finds pose_move_ set and so leaves the end pose alone.
    if (pose_move_) pose_move_->done.emit();
    auto move = std::make_shared<PoseMove>();
    move->from = noted;
    move->to = target_pose;
    move->seconds = seconds;
    pose_move_ = move;
    co_await move->done;
    // Sliding to the same object again makes previous and current equal; it must then stay visible
    // and keep its image.
    if (eng::Sprite* old = previous.get(); old && old != current_title_object()) {
        old->set_modulate(TRANSPARENT);
    }
    if (pose_move_ == nullptr) set_global_pose(target_pose);
    if (eng::Sprite* old = previous.get(); old && old != current_title_object()) {
        old->hide();
        old->set_texture(nullptr);
    }
}

eng::Task TitleBackground::slide_back(double seconds) {
    if (pose_move_) pose_move_->done.emit();
    auto move = std::make_shared<PoseMove>();
    move->from = global_pose();
    // The same resting pose that _ready sets, so both must change together.
    move->to = {{0.0f, 0.0f}, 0.0f, eng::Vec2(static_cast<float>(title_scale))};
    move->seconds = seconds;
    move->fade_object = true;
    pose_move_ = move;
    co_await move->done;
    if (pose_move_ != nullptr) co_return;  // a newer slide took over
    set_global_pose(move->to);
    if (eng::Sprite* object = current_title_object()) {
        object->set_modulate(TRANSPARENT);
        object->hide();
        object->set_texture(nullptr);
        // An image still decoding for this object is dropped too; otherwise it would arrive later
        // and give the hidden object its texture back.
        if (title_image_ && title_image_->object.get() == object) title_image_.reset();
    }
    current_title_object_ = nullptr;
}

// --- Title images ---------------------------------------------------------------------------------------

void TitleBackground::load_title_image(eng::Sprite& object, std::string content_path) {
    // The image decodes on the workers and arrives a few frames into the slide: until then the object stands
    // over its own likeness on the picture, so nobody sees it missing, and no frame waits for the decode.
    auto load = std::make_unique<TitleImage>();
    load->object = &object;
    // The builder needs content_path, so it is made before the path is moved into the record for
    // the log message.
    load->builder = std::make_unique<eng::AtlasBuilder>(
        std::vector<std::string>{eng::content_file(content_path).string()}, true);
    load->path = std::move(content_path);
    title_image_ = std::move(load);
}

void TitleBackground::step_title_image() {
    // Does nothing until the builder reports that it is done. A failed image is logged and leaves
    // the object without a texture; an object that has gone meanwhile is skipped.
    if (!title_image_ || !title_image_->builder->step()) return;
    std::shared_ptr<eng::Texture> texture = title_image_->builder->textures().front();
    if (!texture) eng::log("Failed to load title texture: " + title_image_->path);
    if (eng::Sprite* object = title_image_->object.get()) object->set_texture(std::move(texture));
    title_image_.reset();
}

// --- Title-object fades ---------------------------------------------------------------------------------

eng::Task TitleBackground::show_title_object(double seconds) {
    // Kept apart from current_title_object_, so a slide that picks another object does not
    // redirect this fade.
    eng::Ref<eng::Sprite> object = current_title_object_;
    if (!object) {
        eng::log("show_title_object _slide_to_object undefined");
        co_return;
    }
    // Showing and hiding share one counter, so each cancels the other. The check after the wait
    // keeps an overtaken fade from writing its end value over the newer one.
    const unsigned generation = ++object_generation_;
    object->show();
    object->set_modulate(TRANSPARENT);
    auto tween = create_tween();
    tween->tween_method<eng::Color>(
        [this, object, generation](const eng::Color& c) {
            if (generation == object_generation_ && object) object->set_modulate(c);
        },
        TRANSPARENT, OPAQUE, seconds);
    co_await tween->finished;
    if (generation == object_generation_ && object) object->set_modulate(OPAQUE);
}

eng::Task TitleBackground::hide_title_object(double seconds) {
    eng::Ref<eng::Sprite> object = current_title_object_;
    if (!object) {
        eng::log("hide_title_object _slide_to_object undefined");
        co_return;
    }
    const unsigned generation = ++object_generation_;
    object->show();
    object->set_modulate(OPAQUE);
    auto tween = create_tween();
    tween->tween_method<eng::Color>(
        [this, object, generation](const eng::Color& c) {
            if (generation == object_generation_ && object) object->set_modulate(c);
        },
        OPAQUE, TRANSPARENT, seconds);
    co_await tween->finished;
    if (generation == object_generation_ && object) {
        object->set_modulate(TRANSPARENT);
        // Only hidden: unlike slide_back, this keeps the texture and the current object, so
        // show_title_object can bring it back.
        object->hide();
    }
}

// --- Cover ----------------------------------------------------------------------------------------------

void TitleBackground::set_title_background_color(const eng::Color& color) {
    // Keeping the alpha lets the colour change in the middle of a fade without a jump.
    if (eng::ColorRect* rect = cover()) rect->set_color(color.with_alpha(rect->color().a));
}

void TitleBackground::set_cover_alpha(float alpha) {
    if (eng::ColorRect* rect = cover()) rect->set_color(rect->color().with_alpha(alpha));
}

void TitleBackground::show_cover(bool shown) {
    if (eng::ColorRect* rect = cover()) {
        rect->set_visible(shown);
        // A hidden holder would keep the rectangle invisible, so showing reaches up to it; hiding
        // touches the rectangle alone.
        if (auto* holder = dynamic_cast<eng::CanvasItem*>(rect->parent()); holder && shown) holder->show();
    }
}

eng::Task TitleBackground::cover_tween(float from, float to, double seconds, unsigned generation) {
    auto tween = create_tween();
    tween->tween_method<float>(
        [this, generation](const float& alpha) {
            if (generation == cover_generation_) set_cover_alpha(alpha);
        },
        from, to, seconds);
    co_await tween->finished;
}

// Alpha 1 covers the collage and 0 reveals it. Runs that end clear pass hide_at_end to take the
// invisible rectangle off the screen. The end value is set only if no newer fade has begun during
// the wait.
eng::Task TitleBackground::cover_fade(float from, float to, double seconds, bool hide_at_end) {
    const unsigned generation = ++cover_generation_;
    show();
    show_cover(true);
    set_cover_alpha(from);
    co_await cover_tween(from, to, seconds, generation);
    if (generation != cover_generation_) co_return;
    set_cover_alpha(to);
    if (hide_at_end) show_cover(false);
}

eng::Task TitleBackground::show_title_background(double seconds) {
    return cover_fade(1.0f, 0.0f, seconds, true);
}

eng::Task TitleBackground::hide_title_background(double seconds) {
    return cover_fade(0.0f, 1.0f, seconds, false);
}

eng::Task TitleBackground::dim_title_background(double seconds) {
    return cover_fade(0.0f, PUZZLE_GAME_BACKGROUND_DIM, seconds, false);
}

eng::Task TitleBackground::dim_title_background_from_clear(double seconds) {
    // Starts from a full cover, alpha 1, and thins it to 0.75.
    return cover_fade(1.0f, PUZZLE_GAME_BACKGROUND_DIM, seconds, false);
}

eng::Task TitleBackground::undim_title_background(double seconds) {
    return cover_fade(PUZZLE_GAME_BACKGROUND_DIM, 0.0f, seconds, true);
}

eng::Task TitleBackground::show_then_hide_title_background(double seconds) {
    // One generation spans all three parts, and it is checked after every wait, so a newer fade
    // stops the rest of the sequence. With 8 seconds: 2 clearing, 4 held, 2 covering.
    const unsigned generation = ++cover_generation_;
    show();
    show_cover(true);
    set_cover_alpha(1.0f);
    co_await cover_tween(1.0f, 0.0f, seconds * 0.25, generation);
    if (generation != cover_generation_) co_return;
    set_cover_alpha(0.0f);
    co_await eng::wait(seconds * 0.5);
    if (generation != cover_generation_) co_return;
    co_await cover_tween(0.0f, 1.0f, seconds * 0.25, generation);
    if (generation != cover_generation_) co_return;
    set_cover_alpha(1.0f);
}

}  // namespace game
