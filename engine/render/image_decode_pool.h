// Worker threads that decode images away from the main thread; work comes in batches that can be cancelled.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class ImageDecodePool {
  public:
    static constexpr int MAX_THREADS = 8;

    // One job a number from 0 to count - 1, each run exactly once unless the batch is cancelled first.
    class Batch {
      public:
        // Hands out no further jobs; jobs already running finish.
        void cancel();
        // Every job has run, or the batch was cancelled and no job of it still runs.
        bool finished() const;
        // Blocks until finished.
        void wait();

      private:
        friend class ImageDecodePool;
        bool done_locked() const { return running == 0 && (cancelled || next >= count); }
        std::size_t count = 0;
        std::function<void(std::size_t)> job;
        std::size_t next = 0;     // under the pool's lock
        std::size_t running = 0;  // under the pool's lock
        bool cancelled = false;   // under the pool's lock
        ImageDecodePool* pool = nullptr;
    };

    // `threads` 0 takes the machine's cores, at most MAX_THREADS.
    explicit ImageDecodePool(int threads = 0);
    // Cancels what is queued and joins the workers.
    ~ImageDecodePool();
    ImageDecodePool(const ImageDecodePool&) = delete;
    ImageDecodePool& operator=(const ImageDecodePool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()); }
    // Queues a batch behind those already queued; the workers take its jobs in order.
    std::shared_ptr<Batch> run(std::size_t count, std::function<void(std::size_t)> job);

    // The pool that the engine's loaders share, started on first use.
    static ImageDecodePool& shared();

  private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Batch>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace eng
