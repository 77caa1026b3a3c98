// Threads with GL contexts of their own that share the window's objects: textures are made and filled there,
// so that the driver clearing a new texture's memory and copying pixels into it never holds up a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Window;

namespace eng {

class GlLoader {
  public:
    // Two: every context of the software driver brings its own drawing threads and some 15 MB. A second
    // loader fills one page while the first fills the next, which takes a play's load from 38 to 23 ms for
    // 18 MB more at its peak; more loaders raise the peak further for little time.
    static constexpr int THREADS = 2;

    class Job {
      public:
        // Over: ran, and all it did is complete on the GPU, so the window's context may draw with it; or
        // cancelled, or given back undone by a loader that has no context (the work says which it did).
        bool finished() const;
        // Blocks until the job ran, or was cancelled before it started.
        void wait() const;
        // A job not yet started never starts; one under way runs to its end.
        void cancel();

      private:
        friend class GlLoader;
        std::function<void()> work;
        mutable std::mutex mutex;
        mutable std::condition_variable over;
        bool started = false;  // under `mutex`
        bool ended = false;    // under `mutex`: ran, or cancelled before it started
    };

    // `threads` contexts sharing the current one (the window's), each on a hidden window of its own; null,
    // with a log line, when the platform gives none. The window's context is current again on return.
    static std::unique_ptr<GlLoader> create(SDL_Window* window, void* context, int threads = THREADS);
    // Cancels what is queued and waits for the jobs under way.
    ~GlLoader();
    GlLoader(const GlLoader&) = delete;
    GlLoader& operator=(const GlLoader&) = delete;

    // Queues GL work for any loader thread; `first` puts it before all that waits.
    std::shared_ptr<Job> run(std::function<void()> work, bool first = false);

    // The loader of the window whose context is current, made on first use; null with none.
    static GlLoader* current();

  private:
    struct Context {
        SDL_Window* window = nullptr;
        void* context = nullptr;
    };
    GlLoader() = default;
    void work(Context context);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;  // under `mutex_`
    bool stopping_ = false;                   // under `mutex_`
    std::vector<Context> contexts_;
    std::vector<std::thread> threads_;
};

}  // namespace eng
