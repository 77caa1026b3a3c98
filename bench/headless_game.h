// The real game as the benchmarks run it: headless GL, no sound device, the generated content, and a save
// folder of its own that goes when the run ends.
#pragma once

#include <filesystem>

namespace bench {

class HeadlessGame {
  public:
    // Sets the process up (drivers, content root, save folder, build features); false when it cannot.
    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool ok() const { return !scratch_.empty(); }

    // The headless drivers, for this process and the ones it starts.
    static void set_driver_environment();

  private:
    std::filesystem::path scratch_;
};

}  // namespace bench
