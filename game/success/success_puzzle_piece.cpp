/*
 * Animates the won piece in awaited steps on one node: show_piece() pops it in, then
 * collect_piece() flies it to the target that _ready() looked up and leaves it hidden at its old
 * place. Both write the icon's scale, so the flight should start only once the pop has finished.
 */
#include "game/success/success_puzzle_piece.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/flow/flow_controller.h"

namespace game {

SuccessPuzzlePiece::SuccessPuzzlePiece(std::string name) : eng::TextureRect(std::move(name)) {}

void SuccessPuzzlePiece::_ready() {
    FlowController* flow = FlowController::get();
    eng::Node* counter = flow ? flow->group_puzzle_count.get() : nullptr;
    if (counter != nullptr) target_ = dynamic_cast<eng::Control*>(counter->find("Center"));
    if (!target_) eng::log("SuccessPuzzlePiece: no \"Center\" in the piece counter; a won piece stays put");
}

eng::Task SuccessPuzzlePiece::show_piece() {
    set_pivot_offset(size() * 0.5f);
    // Set before show(), so the icon is not seen at full size before it grows.
    set_scale(eng::Vec2(0.0f));
    show();
    auto tween = create_tween();
    tween->tween_method<float>([this](const float& s) { set_scale(eng::Vec2(s)); }, 0.0f, 1.0f, POP_SECONDS)
        .set_trans(eng::Trans::BACK)
        .set_ease(eng::Ease::OUT);
    co_await tween->finished;
    set_scale(eng::Vec2(1.0f));
}

eng::Task SuccessPuzzlePiece::collect_piece() {
    const eng::Vec2 remembered = position();
    set_scale(eng::Vec2(1.0f));
    if (eng::Control* to = target_.get()) {
        // Global positions of both are points of the screen: the icon's middle goes to the target's.
        const eng::Vec2 middle = global_rect().center();
        // The shift is measured on the screen but added to the local position, so the parent must
        // be neither scaled nor rotated.
        const eng::Vec2 end = remembered + (to->global_rect().position - middle);
        auto tween = create_tween();
        tween
            ->tween_method<eng::Vec2>([this](const eng::Vec2& p) { set_position(p); }, remembered, end,
                                      FLIGHT_SECONDS)
            .set_trans(eng::Trans::QUAD)
            .set_ease(eng::Ease::IN);
        co_await tween->finished;
    } else {
        // Lasts as long as the flight, so a caller awaiting the collection keeps its timing
        // without a target.
        co_await eng::wait(FLIGHT_SECONDS);
    }
    set_position(remembered);
    hide();
}

}  // namespace game
