// The program's frame loop: window, display, input translation, the tree's frames and drawing, paced to
// the display. Closing the window or Ctrl+C sends the tree its close notice (where the save is written)
// and ends the loop.
#pragma once

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/game_controllers.h"
#include "engine/input/sdl_input_translator.h"
#include "engine/platform/display.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/window.h"

namespace eng {

class MainLoop {
  public:
    // Blocks of this size and more are mapped apart from the heap, and unmapped when freed.
    static constexpr int MMAP_THRESHOLD_BYTES = 1 << 20;

    explicit MainLoop(TreeOptions options = {});
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Opens the window; false, with the reason logged, when there is no display to open it on.
    bool open(const WindowOptions& options);
    SceneTree& tree() { return *tree_; }
    Display& display() { return *display_; }
    Window* window() { return window_.get(); }
    // Null before open.
    GameControllers* controllers() { return controllers_.get(); }

    // Runs frames, each when the frame pacer says, until the tree asks to quit; returns its exit code.
    int run();
    // One frame of `delta` seconds: events, the tree, and unless `draw` is false drawing and the swap.
    void run_frame(double delta, bool draw = true);

  private:
    // The loop itself draws a frame only when it shows something new: the window keeps the last one.
    enum class Draw { ALWAYS, IF_CHANGED, NOTHING };
    void step(double delta, Draw draw);
    void pump_events();
    void request_close();

    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<GameControllers> controllers_;
    SdlInputTranslator translator_;
    SceneDrawer drawer_;
    bool close_sent_ = false;
    bool redraw_ = true;
};

}  // namespace eng
