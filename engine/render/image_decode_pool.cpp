/*
 * Runs numbered jobs on worker threads that share one queue, with one mutex guarding the queue and
 * the progress of its batches. run() queues a batch and wakes the workers; each takes the next
 * number from the front batch, runs the job unlocked, then signals finished_ if the batch is done.
 * A batch holds a bare pointer to its pool, so its calls need the pool alive.
 */
#include "engine/render/image_decode_pool.h"

#include <algorithm>

namespace eng {

ImageDecodePool::ImageDecodePool(int threads) {
    if (threads <= 0) {
        // hardware_concurrency() may return 0 when the count is unknown, so the clamp starts at 1.
        threads =
            static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(MAX_THREADS)));
    }
    for (int t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
}

ImageDecodePool::~ImageDecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& batch : queue_) batch->cancelled = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
    finished_.notify_all();
}

ImageDecodePool& ImageDecodePool::shared() {
    static ImageDecodePool pool;
    return pool;
}

std::shared_ptr<ImageDecodePool::Batch> ImageDecodePool::run(std::size_t count,
                                                             std::function<void(std::size_t)> job) {
    auto batch = std::make_shared<Batch>();
    batch->count = count;
    batch->job = std::move(job);
    batch->pool = this;
    // An empty batch is finished from the start; queued, it would have job 0 run.
    if (count == 0) return batch;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(batch);
    }
    wake_.notify_all();
    return batch;
}

void ImageDecodePool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Batch> batch = queue_.front();
        const std::size_t index = batch->next++;
        // The last number is out, though its job may still run; the local pointer keeps the batch
        // alive.
        if (batch->next >= batch->count) queue_.pop_front();
        ++batch->running;
        lock.unlock();
        batch->job(index);
        lock.lock();
        --batch->running;
        if (batch->done_locked()) finished_.notify_all();
    }
}

void ImageDecodePool::Batch::cancel() {
    std::lock_guard lock(pool->mutex_);
    if (cancelled) return;
    cancelled = true;
    std::erase_if(pool->queue_,
                  [this](const std::shared_ptr<Batch>& queued) { return queued.get() == this; });
}

bool ImageDecodePool::Batch::finished() const {
    std::lock_guard lock(pool->mutex_);
    return done_locked();
}

void ImageDecodePool::Batch::wait() {
    std::unique_lock lock(pool->mutex_);
    pool->finished_.wait(lock, [this] { return done_locked() || pool->stopping_; });
}

}  // namespace eng
