// Writes the next drawn frame of the window to a PNG file when asked: the loop calls `service` right after
// drawing, before the picture is shown.
#pragma once

#include <filesystem>
#include <vector>

namespace eng {

class Renderer;

class FrameCapture {
  public:
    static FrameCapture& global();

    // The next frame drawn goes to `file` (its folder is made when missing).
    void request(std::filesystem::path file);
    bool pending() const { return !requests_.empty(); }
    // Reads the window's picture back and writes every requested file; false when one could not be written
    // (each failure is logged with its path).
    bool service(Renderer& renderer);

  private:
    std::vector<std::filesystem::path> requests_;
};

}  // namespace eng
