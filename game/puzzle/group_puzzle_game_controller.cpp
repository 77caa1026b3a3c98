/*
 * Opens a puzzle and keeps its clock and helper icons current. show_group loads the picture, cuts
 * it into pieces hidden under the piece counter, deals them random cells and turns, then lets them
 * fly out one by one before it turns `playing` on. The pieces belong to the node tree, while
 * puzzle_game_pieces holds plain pointers to them. Tasks that wait compare opening_serial_
 * afterwards, because the puzzle may have been closed or opened again in between.
 */
#include "game/puzzle/group_puzzle_game_controller.h"

#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/data/random_source.h"
#include "engine/platform/display.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "game/flow/flow_controller.h"
#include "game/play/camera_main.h"
#include "game/play/main_camera_view.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/services/resolution_monitor.h"
#include "game/services/save_data.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_background.h"
#include "game/title/title_sprite_object.h"
#include "game/widgets/timer_label.h"

namespace game {

GroupPuzzleGameController::GroupPuzzleGameController() : eng::Node2D(NODE_NAME) {}

GroupPuzzleGameController::~GroupPuzzleGameController() = default;

eng::RandomSource& GroupPuzzleGameController::random() const {
    return random_ ? *random_ : eng::RandomSource::global();
}

void GroupPuzzleGameController::_ready() {
    hide();
    if (ui) ui->hide();
    current_puzzle_piece = nullptr;
    // A camera given through set_camera before this point is kept. Otherwise the flow controller's
    // camera is wrapped in a view owned here, and camera_main stays null if there is none.
    if (camera_main == nullptr) {
        FlowController* flow = FlowController::get();
        if (auto* camera = flow ? dynamic_cast<CameraMain*>(flow->camera_main.get()) : nullptr) {
            own_camera_ = std::make_unique<MainCameraView>(camera);
            camera_main = own_camera_.get();
        }
    }
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) {
        monitor->resolution_changed.connect(this, [this] { _on_resolution_changed(); });
    }
    eng::ControllerIcons::global().input_type_changed.connect(
        this, [this](eng::InputType) { _show_hide_controller_helpers(); });
}

// --- Opening ------------------------------------------------------------------------------------------

eng::Task GroupPuzzleGameController::show_group(std::string patchwork_name, int piece_count, bool in_replay) {
    // Both waits below are followed by a comparison with this number. If show_group or hide_group
    // has raised the serial meanwhile, the rest must not run, since the pieces and buttons then
    // belong to another opening.
    const unsigned serial = ++opening_serial_;
    open_failed_ = false;
    // A turn or fade left over from the last puzzle would go on writing to the board and the final
    // picture while this opening sets them up.
    kill_board_turn();
    // Opened again before the last closing had let go of its pieces.
    if (!puzzle_game_pieces.empty()) _free_puzzle_jigsaw_resources();
    show();
    if (ui) ui->show();
    moved_any_pieces = false;
    dim = PuzzleGeometry::dim_of(piece_count);
    // The count follows from the side length, so the grid is complete whatever was asked for. Were
    // dim 3 for a request of 10, the puzzle would have 9 pieces and the log would say so.
    puzzle_pieces = dim * dim;
    if (puzzle_pieces != piece_count) {
        eng::logf("GroupPuzzleGame: a puzzle of {} pieces cannot be square; it has {} ({} by {})",
                  piece_count, puzzle_pieces, dim, dim);
    }
    puzzle_patchwork_name = std::move(patchwork_name);
    replay = in_replay;
    puzzle_solved = false;
    playing = false;
    in_solved_state = -1;
    current_puzzle_piece = nullptr;

    if (sub_viewport_camera) {
        sub_viewport_camera->reset();
        sub_viewport_camera->set_enabled(false);
    }
    // Nothing has been created yet, so a failure needs no more than hiding the screen again. The
    // caller learns of it through open_failed.
    if (!load_picture()) {
        open_failed_ = true;
        if (ui) ui->hide();
        hide();
        co_return;
    }
    if (group_puzzle_pieces) {
        // The last finale may have left the board turned, and board_point does not account for a
        // rotation.
        group_puzzle_pieces->set_rotation(0.0f);
        group_puzzle_pieces->show();
    }
    create_pieces();
    // The pieces must exist before they are shuffled, and the shuffle must be done before the
    // intro, which looks pieces up by their shuffled cells.
    shuffle();
    co_await intro();
    if (!same_opening(serial)) co_return;

    co_await eng::next_frame();
    if (!same_opening(serial)) co_return;
    // Set after the intro, so that pieces landing during it are not taken for a solve.
    playing = true;
    if (button_back) button_back->show();
    if (button_rotate_bottom) button_rotate_bottom->show();
    if (button_rotate_puzzle) button_rotate_puzzle->show();
    if (button_skip_puzzle) button_skip_puzzle->show();
    _show_hide_controller_helpers();
    if (replay) {
        // _process has already been counting during the intro of a replay, so the clock starts
        // again at the moment play begins.
        puzzle_timer = 0.0;
        if (timer_label) timer_label->show();
    }
    // Both rotate buttons were shown above. This call leaves visible the one that suits the
    // screen's shape.
    _on_resolution_changed();
}

// Two sources fill puzzle_texture. The final puzzle uses the live output of an offscreen view that
// shows the title's collage through its own camera, and other puzzles load a picture file from the
// current expansion's folder. False means there is no picture to cut.
bool GroupPuzzleGameController::load_picture() {
    if (puzzle_patchwork_name == "final") {
        FlowController* flow = FlowController::get();
        auto* title = flow ? dynamic_cast<GroupTitleController*>(flow->group_title.get()) : nullptr;
        TitleBackground* collage = title ? title->title_background() : nullptr;
        if (sub_viewport_camera) sub_viewport_camera->set_enabled(true);
        if (sub_viewport == nullptr) {
            eng::log("***GroupPuzzleGame: the final puzzle has no render target to draw the collage in");
            return false;
        }
        if (final_rotating_background) {
            final_rotating_background->set_texture(collage ? collage->texture() : nullptr);
            final_rotating_background->show();
        }
        if (sub_viewport_camera) sub_viewport_camera->make_current();
        sub_viewport->set_active(true);
        puzzle_texture = sub_viewport->texture();
        return true;
    }
    // The offscreen view serves the final puzzle alone, so it is switched off for the others.
    if (sub_viewport) sub_viewport->set_active(false);
    SaveData* save = SaveData::get();
    const std::string expansion = save && save->data ? save->data->current_expansion() : "";
    const std::string path = "assets/patchworks/" + expansion + "/jigsaw_" + puzzle_patchwork_name + ".png";
    puzzle_texture = eng::TextureCache::load_uncached(path);
    if (!puzzle_texture) {
        eng::log("***Unable to load the puzzle picture " + path + "; back to the title");
        return false;
    }
    // The board shows the picture well below its size.
    puzzle_texture->storage()->set_mipmaps(true);
    return true;
}

eng::Vec2 GroupPuzzleGameController::counter_board_point() const {
    FlowController* flow = FlowController::get();
    eng::Node* counter = flow ? flow->group_puzzle_count.get() : nullptr;
    auto* centre = counter ? dynamic_cast<eng::Control*>(counter->find("Center")) : nullptr;
    // Without a counter or a camera the pieces start from the board's origin instead.
    if (centre == nullptr || camera_main == nullptr) return eng::Vec2(0.0f);
    return board_point(centre->global_rect().center());
}

// Undoes the camera first and then the board's position and scale. With the board at (100, 100)
// and scale 0.5, world point (300, 100) gives (400, 0). The board's rotation is left out, so the
// result holds while that is zero.
eng::Vec2 GroupPuzzleGameController::board_point(eng::Vec2 screen_point) const {
    const eng::Vec2 world = camera_main ? camera_main->screen_to_world(screen_point) : screen_point;
    if (group_puzzle_pieces == nullptr) return world;
    const eng::Vec2 scale = group_puzzle_pieces->scale();
    // A scale of 0 on an axis is replaced by 1 to avoid dividing by zero.
    const eng::Vec2 safe(scale.x != 0.0f ? scale.x : 1.0f, scale.y != 0.0f ? scale.y : 1.0f);
    return (world - group_puzzle_pieces->position()) / safe;
}

// Pieces are stored column by column: with dim 3, the piece at x 1, y 2 has index 1 * 3 + 2 = 5.
// The index names the piece's home cell and stays fixed, while current_pos_rot says where it lies
// now.
void GroupPuzzleGameController::create_pieces() {
    puzzle_game_pieces.assign(static_cast<std::size_t>(puzzle_pieces), nullptr);
    const eng::Vec2 start = counter_board_point();
    for (int x = 0; x < dim; ++x) {
        for (int y = 0; y < dim; ++y) {
            std::unique_ptr<PuzzleGamePiece> made =
                puzzle_game_piece_scene ? puzzle_game_piece_scene() : std::make_unique<PuzzleGamePiece>();
            // Taken before the unique_ptr is moved into the tree, which then owns the piece.
            PuzzleGamePiece* piece = made.get();
            piece->set_name("PuzzleGamePiece" + std::to_string(x * dim + y));
            piece->sounds = &sounds();
            if (group_puzzle_pieces) {
                group_puzzle_pieces->add_child(std::move(made));
            } else {
                add_child(std::move(made));
            }
            piece->animation_completed.connect(this, [this] { _on_puzzle_piece_animation_completed(); });
            puzzle_game_pieces[static_cast<std::size_t>(x * dim + y)] = piece;
            piece->init(dim, SCREEN_SIZE, x, y, puzzle_texture);
            piece->set_position(start);
            // At scale zero the piece cannot be seen under the counter until the intro calls
            // spring_back on it.
            piece->set_scale(eng::Vec2(0.0f));
        }
    }
}

void GroupPuzzleGameController::shuffle() {
    const int n = static_cast<int>(puzzle_game_pieces.size());
    if (n == 0) return;
    // Any value but -1 lets the loop start. A pass is repeated as long as the pieces still form
    // the whole picture, whichever way up.
    in_solved_state = 0;
    for (int pass = 0; in_solved_state != -1; ++pass) {
        if (pass == MAX_SHUFFLE_PASSES) {
            eng::logf("GroupPuzzleGame: {} shuffles of {} pieces all left the picture whole; it stays so",
                      pass, n);
            break;
        }
        for (int i = 0; i < 2 * n; ++i) {
            const auto a = static_cast<std::size_t>(random().randi() % static_cast<std::uint32_t>(n));
            const auto b = static_cast<std::size_t>(random().randi() % static_cast<std::uint32_t>(n));
            // Exchanging the pointers exchanges the cells of two pieces, so each cell keeps
            // exactly one piece. Drawing the same index twice merely wastes a swap. Nine pieces
            // get 18 such draws.
            std::swap(puzzle_game_pieces[a]->current_pos_rot, puzzle_game_pieces[b]->current_pos_rot);
        }
        for (PuzzleGamePiece* piece : puzzle_game_pieces) {
            // The turn is a number of quarter turns from 0 to 3. It is set after the swaps, since
            // it is stored with the cell and would otherwise travel along with it.
            piece->current_pos_rot->rot = static_cast<int>(random().randi() % 4u);
            piece->update_initial_rotation();
        }
        in_solved_state = is_solved_check();
    }
}

eng::Task GroupPuzzleGameController::intro() {
    const unsigned serial = opening_serial_;
    // Spreads the starts evenly over the intro: 16 pieces are 0.15625 s apart, 4 pieces 0.625 s.
    const double step = INTRO_SECONDS / static_cast<double>(std::max(puzzle_pieces, 1));
    // Each start is timed from the intro's own start, so that the waits' frame roundings do not add up.
    const double start = tree() ? tree()->time() : 0.0;
    int k = 0;
    for (int y = 0; y < dim; ++y) {
        for (int x = 0; x < dim; ++x) {
            // Goes through the cells row by row, so the pieces fill the board in reading order
            // rather than in the order of the list.
            if (PuzzleGamePiece* piece = piece_on({x, y})) piece->spring_back();
            ++k;
            const double now = tree() ? tree()->time() : start;
            // k has already been raised, so the wait lasts until the next piece is due, and the
            // last one ends at the full 2.5 s. A frame that came late gives 0 instead of a
            // negative wait.
            co_await eng::wait(std::max(0.0, start + k * step - now));
            if (!same_opening(serial)) co_return;
        }
    }
}

// Searches by the current cell, not the home cell. Null means that no piece lies there.
PuzzleGamePiece* GroupPuzzleGameController::piece_on(eng::Vec2i cell) const {
    for (PuzzleGamePiece* piece : puzzle_game_pieces) {
        if (piece && piece->current_pos_rot && piece->current_pos_rot->same_location_vector(cell))
            return piece;
    }
    return nullptr;
}

// --- Notices and the replay clock -----------------------------------------------------------------------

void GroupPuzzleGameController::_on_resolution_changed() {
    // Once the puzzle is solved the rotate buttons must stay hidden, even when the window changes
    // its size.
    if ((ui && !ui->is_visible()) || puzzle_solved) return;
    eng::Display* display = eng::Display::current();
    const eng::Vec2 visible = display ? display->visible_size() : eng::Vec2(16.0f, 9.0f);
    // At 1920 by 1080 the ratio is 1.78 and the bottom buttons show; at 1080 by 1920 it is 0.56
    // and the other set does. A height of zero counts as wide, which avoids the division.
    const bool wide = visible.y <= 0.0f || visible.x / visible.y > WIDE_ASPECT;
    if (button_rotate_bottom) button_rotate_bottom->set_visible(wide);
    if (button_rotate_puzzle) button_rotate_puzzle->set_visible(!wide);
}

void GroupPuzzleGameController::_show_hide_controller_helpers() {
    // The icons depend on game_active, so callers must change `playing` or puzzle_solved before
    // they call this.
    const bool show_them =
        game_active() && eng::ControllerIcons::global().last_input_type() != eng::InputType::KEYBOARD_MOUSE;
    for (eng::CanvasItem* item : controller_help) item->set_visible(show_them);
}

void GroupPuzzleGameController::_process(double delta) {
    if (!is_visible() || !replay || puzzle_solved) return;
    puzzle_timer += delta;
    const auto whole = static_cast<int>(std::floor(puzzle_timer));
    // The label is touched when the whole second changes, not on each frame. The stored second is
    // also the time that the congratulations text reports.
    if (whole != puzzle_timer_int) {
        puzzle_timer_int = whole;
        if (timer_label) timer_label->set_time(whole, false);
    }
}

void GroupPuzzleGameController::screenshot_show_piece_grabbed(int piece_index, eng::Vec2 drag_offset,
                                                              bool rotate) {
    if (piece_index < 0 || piece_index >= static_cast<int>(puzzle_game_pieces.size())) return;
    PuzzleGamePiece* piece = puzzle_game_pieces[static_cast<std::size_t>(piece_index)];
    // start_drag may refuse, and then neither the selection nor the highlight changes.
    if (piece == nullptr || !piece->start_drag(piece->current_pos_rot->v)) return;
    current_puzzle_piece = piece;
    piece->set_highlight(true);
    piece->drag(drag_offset);
    if (rotate) piece->rotate_piece(true);
}

}  // namespace game
