/*
 * Runs the game's main loop with a script node in its tree that leads to a measured span and
 * reports on it. The node moves through its phases from _process: it waits for the intro, opens a
 * play and zooms out if asked to, takes its baselines, then gathers frame count, CPU time and the
 * longest frame. One line of figures goes to the pipe, after which the node does nothing more and
 * the loop runs on.
 */
#include "idle_child.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/display.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/project_settings.h"
#include "engine/render/window.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/play/camera_main.h"
#include "headless_game.h"
#include "process_stats.h"

namespace bench {

namespace {

constexpr double MEASURED_SECONDS = 3.0;
// The start-up's zoom and fades are over by then: the title stands, turning, with its Play button.
constexpr double TITLE_INTRO_SECONDS = 4.5;
// After the play opened, for the zoom-out to end and the picture to settle.
constexpr double PLAY_SETTLE_SECONDS = 1.0;

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Walks the child from start-up to its measured span, a step each frame; it lives in the tree, so that
// what it connects goes with it.
class IdleScript : public eng::Node {
  public:
    IdleScript(bool play, int fd) : eng::Node("IdleScript"), play_(play), fd_(fd) {
        set_process_mode(eng::ProcessMode::ALWAYS);
    }

    void _process(double) override {
        switch (phase_) {
            case Phase::START:
                phase_start_ = Clock::now();
                phase_ = Phase::INTRO;
                break;
            case Phase::INTRO:
                if (seconds_since(phase_start_) < TITLE_INTRO_SECONDS) break;
                if (!play_) {
                    phase_ = Phase::MEASURE_START;
                } else if (game::FlowController* flow = game::FlowController::get()) {
                    // Connected before the jump, so that a signal sent during it is not missed.
                    // playing_ latches: once true, a later false does not clear it. Without a flow
                    // controller the phase stays INTRO and the next frame tries again.
                    flow->game_active.connect(this, [this](bool active) { playing_ = playing_ || active; });
                    flow->jump_to_game("GroupTitle", "owl");
                    phase_ = Phase::OPENING;
                }
                break;
            case Phase::OPENING:
                if (!playing_) break;
                phase_ = Phase::ZOOM_OUT;
                break;
            case Phase::ZOOM_OUT: {
                auto* camera =
                    game::FlowController::get()
                        ? dynamic_cast<game::CameraMain*>(game::FlowController::get()->camera_main.get())
                        : nullptr;
                // Without a camera to zoom, the zoom-out and the settling are skipped and
                // measuring starts from the view as it is.
                if (camera == nullptr) {
                    phase_ = Phase::MEASURE_START;
                    break;
                }
                if (camera->is_moving()) break;
                // One step out is asked for each time the camera has come to rest; a false answer
                // is taken to mean that no wider level is left, and the settling time starts.
                if (!camera->zoom_with_delta(-1.0)) {
                    phase_start_ = Clock::now();
                    phase_ = Phase::SETTLE;
                }
                break;
            }
            case Phase::SETTLE:
                if (seconds_since(phase_start_) >= PLAY_SETTLE_SECONDS) phase_ = Phase::MEASURE_START;
                break;
            case Phase::MEASURE_START:
                // The baselines are taken in a frame of their own, so that the first counted frame
                // spans a whole interval from here.
                measure_start_ = Clock::now();
                cpu_start_ = process_cpu_seconds();
                frames_ = 0;
                last_frame_ = measure_start_;
                phase_ = Phase::MEASURE;
                break;
            case Phase::MEASURE: {
                ++frames_;
                // The time since the previous call, so a single stall shows even where the mean
                // hides it: 179 frames of 16 ms and one of 100 ms give 100 ms.
                worst_frame_ = std::max(worst_frame_, seconds_since(last_frame_));
                last_frame_ = Clock::now();
                if (eng::Display* display = eng::Display::current(); display && display->window()) {
                    in_flight_max_ =
                        std::max(in_flight_max_, display->window()->renderer().frames_in_flight());
                }
                double wall = seconds_since(measure_start_);
                if (wall < MEASURED_SECONDS) break;
                double cpu = process_cpu_seconds() - cpu_start_;
                // idle_bench.cpp reads these figures by position and stops at the newline, so
                // order and line end must match it. With 180 frames and 0.6 s of CPU time in 3.0
                // s, the line starts with 0.2 cores and 60 frames per second. The span ends on a
                // frame, so wall can be a little over MEASURED_SECONDS and is reported as
                // measured.
                std::string line = fmt::format("{} {} {} {} {} {}\n", cpu / wall, frames_ / wall,
                                               peak_rss_mb(), wall, in_flight_max_, worst_frame_ * 1000.0);
                if (write(fd_, line.data(), line.size()) < 0) eng::SceneTree::current()->quit(1);
                close(fd_);
                phase_ = Phase::DONE;
                break;
            }
            case Phase::DONE:
                break;
        }
    }

  private:
    enum class Phase { START, INTRO, OPENING, ZOOM_OUT, SETTLE, MEASURE_START, MEASURE, DONE };
    bool play_;
    int fd_;
    Phase phase_ = Phase::START;
    bool playing_ = false;
    Clock::time_point phase_start_;
    Clock::time_point measure_start_;
    double cpu_start_ = 0.0;
    long frames_ = 0;
    Clock::time_point last_frame_;
    // In seconds; the report multiplies it by 1000.
    double worst_frame_ = 0.0;
    int in_flight_max_ = 0;
};

}  // namespace

int run_idle_child(const std::string& scene, int fd) {
    HeadlessGame game;
    if (!game.ok()) return 1;
    const auto& settings = eng::ProjectSettings::current();
    eng::WindowOptions options;
    options.size = {settings.window_override_width, settings.window_override_height};
    options.vsync = false;
    eng::MainLoop loop;
    if (!loop.open(options)) return 1;
    loop.display().set_design_viewport(
        eng::Vec2(settings.design_viewport_width, settings.design_viewport_height));
    game::setup_game(loop.tree(), game::GameScene::setup());
    loop.tree().mark_ready();
    // The name owl asks for the play; with another name the title is measured.
    loop.tree().root()->add<IdleScript>(scene == "owl", fd);
    return loop.run();
}

}  // namespace bench
