/*
 * Queues file paths and, when serviced, reads the window back once and saves that one picture
 * under each path. With an empty queue nothing is read back.
 */
#include "engine/render/frame_capture.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace eng {

FrameCapture& FrameCapture::global() {
    static FrameCapture capture;
    return capture;
}

void FrameCapture::request(std::filesystem::path file) { requests_.push_back(std::move(file)); }

bool FrameCapture::service(Renderer& renderer) {
    if (requests_.empty()) return true;
    // The queue is emptied before writing, so a file that fails is not tried again on the next
    // frame.
    std::vector<std::filesystem::path> files = std::move(requests_);
    requests_.clear();
    Image frame = renderer.read_pixels();
    bool all = true;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error || !frame.save_png(file.string())) {
            logf("FrameCapture: cannot write {}", file.string());
            all = false;
        }
    }
    return all;
}

}  // namespace eng
