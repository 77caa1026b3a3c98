/*
 * Shifts the item's first child control up and down through its offsets. take_content() picks that
 * child one frame after _ready() and ties the item's minimum size to it. The slides go through
 * move_content(), whose tween feeds set_drop(); without content they return at once.
 */
#include "game/widgets/slide_item.h"

namespace game {

SlideItem::SlideItem(std::string name) : eng::Control(std::move(name)) {}

void SlideItem::_ready() { take_content(); }

eng::Task SlideItem::take_content() {
    // The scene places the content after the item is ready.
    co_await eng::next_frame();
    for (const auto& child : children()) {
        if (auto* control = dynamic_cast<eng::Control*>(child.get())) {
            content_ = control;
            break;
        }
    }
    eng::Control* content = content_.get();
    if (!content) co_return;
    content->set_anchors_and_offsets_preset(Preset::FULL_RECT);
    // Later size changes of the content reach the item through this signal; the direct call after
    // it covers the size the content already has.
    content->minimum_size_changed.connect(this, [this] { resize_to_content(); });
    resize_to_content();
}

float SlideItem::content_drop() const {
    eng::Control* content = content_.get();
    return content ? content->offset(eng::SIDE_TOP) : 0.0f;
}

void SlideItem::set_drop(float drop) {
    eng::Control* content = content_.get();
    if (!content) return;
    content->set_offset(eng::SIDE_LEFT, 0.0f);
    content->set_offset(eng::SIDE_RIGHT, 0.0f);
    // Top and bottom get the same offset, so under the full-rect anchors the content keeps its
    // height and is only shifted.
    content->set_offset(eng::SIDE_TOP, drop);
    content->set_offset(eng::SIDE_BOTTOM, drop);
}

void SlideItem::resize_to_content(eng::Vec2 padding) {
    eng::Control* content = content_.get();
    if (!content) return;
    set_custom_minimum_size(content->get_combined_minimum_size() + padding);
}

eng::Task SlideItem::move_content(float to, double duration, eng::Ease ease) {
    auto tween = create_tween();
    // Starts from the present drop, so content that stands part way moves on without a jump.
    tween->tween_method<float>([this](const float& drop) { set_drop(drop); }, content_drop(), to, duration)
        .set_trans(eng::Trans::CIRC)
        .set_ease(ease);
    co_await tween->finished;
}

eng::Task SlideItem::slide_on(double delay) {
    if (!content_) co_return;
    // Set before the wait, so a delayed item does not stand in its final place until its turn
    // comes.
    set_drop(MULTIPLIER);
    if (delay > 0.0) co_await eng::wait(delay);
    co_await move_content(0.0f, SLIDE_DURATION, eng::Ease::OUT);
}

eng::Task SlideItem::slide_off() {
    if (!content_) co_return;
    co_await move_content(MULTIPLIER, SLIDE_OFF_DURATION, eng::Ease::IN);
}

}  // namespace game
