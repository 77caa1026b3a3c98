// The real game as the benchmarks run it: headless GL, no sound device, the generated content, and a save
// folder of its own that goes when the run ends.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"

namespace eng {
class Window;
}  // namespace eng

namespace bench {

class HeadlessGame {
  public:
    // Sets the process up (drivers, content root, save folder, build features); false when it cannot.
    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool ok() const { return !scratch_.empty(); }
    // Empties the save folder and the caches of scenes and textures: the next start finds no save on disk and
    // reads everything again.
    void start_afresh() const;

    // The headless drivers, for this process and the ones it starts.
    static void set_driver_environment();
    // A window of `size` that keeps its size and draws without waiting for vsync; null where there is no GL.
    static std::unique_ptr<eng::Window> open_window(eng::Vec2i size);

  private:
    std::filesystem::path scratch_;
};

}  // namespace bench
