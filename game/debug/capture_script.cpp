/*
 * Queues script lines and runs them in order from the per-frame callback until a wait, a
 * screenshot or a quit ends the batch. feed() numbers and stores a line, _process() parses and
 * checks it, and run() carries it out through the flow controller, the input map, the frame
 * capture or the scene tree. A line that fails a check is logged with its number and dropped, and
 * the next one follows in the same frame.
 */
#include "game/debug/capture_script.h"

#include "engine/core/log.h"
#include "engine/core/notification.h"
#include "engine/core/scene_tree.h"
#include "engine/data/user_data.h"
#include "engine/input/input_map.h"
#include "engine/render/frame_capture.h"
#include "game/flow/flow_controller.h"

namespace game {

using Kind = CaptureCommand::Kind;

CaptureScript::CaptureScript() : eng::Node("CaptureScript") {
    // A script may answer the quit question, which pauses the game.
    set_process_mode(eng::ProcessMode::ALWAYS);
}

// Numbers start at 1 and count skipped lines too, so a logged number matches the line's place in
// the input.
void CaptureScript::feed(std::string line, bool too_long) {
    lines_.push_back(Pending{++lines_read_, std::move(line), too_long});
}

void CaptureScript::_process(double delta) {
    // Polled ahead of the early returns below, so lines keep queuing in order during a wait or a
    // pending screenshot.
    if (source) {
        for (eng::LineReader::Line& line : source()) feed(std::move(line.text), line.too_long);
    }
    // A screenshot shows the game as it was at its line: nothing runs on until that frame is written.
    if (eng::FrameCapture::global().pending()) return;
    if (wait_left_ > 0.0) {
        wait_left_ -= delta;
        if (wait_left_ > 0.0) return;
        // The overshoot is dropped: a wait of 0.5 with frames of 0.3 ends at -0.1, and the 0.1 is
        // not taken off the next wait.
        wait_left_ = 0.0;
    }
    // A WAIT line sets wait_left_ inside run(), which ends this loop; a wait of zero lets the next
    // line run in the same frame.
    while (!lines_.empty() && wait_left_ <= 0.0) {
        Pending line = std::move(lines_.front());
        lines_.pop_front();
        if (line.too_long) {
            eng::logf("CaptureScript: line {}: longer than {} bytes, skipped", line.number,
                      eng::LineReader::MAX_LINE_BYTES);
            continue;
        }
        CaptureCommand command = parse_capture_command(line.text);
        if (!command.ok()) {
            eng::logf("CaptureScript: line {}: {}, skipped", line.number, command.error);
            continue;
        }
        if (command.kind == Kind::ACTION && !eng::InputMap::global().has_action(command.name)) {
            eng::logf("CaptureScript: line {}: no input action \"{}\", skipped", line.number, command.name);
            continue;
        }
        run(command);
        // The lines behind a screenshot must stay queued, or they would change the game before its
        // frame is written.
        if (command.kind == Kind::QUIT || command.kind == Kind::SCREENSHOT) break;
    }
}

void CaptureScript::run(const CaptureCommand& command) {
    FlowController* flow = FlowController::get();
    eng::SceneTree* t = tree();
    switch (command.kind) {
        case Kind::SLIDE_TO_POSITION:
            if (flow) flow->screenshot_slide_to_position(command.point);
            break;
        case Kind::PUZZLE_PIECE_GRABBED:
            if (flow)
                flow->screenshot_puzzle_piece_grabbed(command.piece_index, command.point, command.do_rotate);
            break;
        case Kind::SCROLL_TO_NEXT_OBJECT:
            if (flow) flow->trailer_scroll_to_next_object(command.progress, command.random);
            break;
        case Kind::FIND_NEXT_OBJECT:
            if (flow) flow->trailer_find_next_object();
            break;
        case Kind::ZOOM:
            if (flow) flow->trailer_zoom(command.value);
            break;
        case Kind::WAIT:
            wait_left_ = command.value;
            break;
        case Kind::ACTION:
            if (t) eng::InputMap::send_action(*t, command.name);
            break;
        case Kind::SCREENSHOT: {
            std::string path = std::string(CAPTURES_FOLDER) + "/" + command.name + ".png";
            if (std::optional<std::filesystem::path> file = eng::UserData::resolve(path))
                eng::FrameCapture::global().request(*file);
            break;
        }
        case Kind::QUIT:
            if (t) {
                // The close notification goes out before quit(), so nodes hear it while the tree
                // still runs.
                t->propagate_notification(eng::NOTIFICATION_WM_CLOSE_REQUEST);
                t->quit(0);
            }
            break;
        case Kind::NONE:
            break;
    }
}

}  // namespace game
