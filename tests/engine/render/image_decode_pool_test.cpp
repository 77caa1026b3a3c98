// The decoding workers: every job of a batch runs exactly once whatever the number of workers, batches
// queue behind each other, and a cancelled batch hands out nothing more.
#include "engine/render/image_decode_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(ImageDecodePoolTest, EveryJobOfEveryBatchRunsExactlyOnce) {
    for (int workers : {1, 2, 3, 8}) {
        eng::ImageDecodePool pool(workers);
        EXPECT_EQ(pool.threads(), workers);
        std::vector<std::vector<std::atomic<int>>> runs;
        runs.emplace_back(500);
        runs.emplace_back(1);
        runs.emplace_back(77);
        std::vector<std::shared_ptr<eng::ImageDecodePool::Batch>> batches;
        for (auto& counts : runs) {
            batches.push_back(pool.run(counts.size(), [&counts](std::size_t i) { ++counts[i]; }));
        }
        auto empty = pool.run(0, [](std::size_t) { FAIL() << "a job of an empty batch ran"; });
        EXPECT_TRUE(empty->finished());
        for (auto& batch : batches) batch->wait();
        for (std::size_t b = 0; b < runs.size(); ++b) {
            EXPECT_TRUE(batches[b]->finished());
            for (std::size_t i = 0; i < runs[b].size(); ++i)
                ASSERT_EQ(runs[b][i].load(), 1) << workers << " workers, batch " << b << ", job " << i;
        }
    }
}

TEST(ImageDecodePoolTest, ACancelledBatchStopsWhileTheNextStillRuns) {
    eng::ImageDecodePool pool(2);
    std::atomic<int> started{0};
    auto slow = pool.run(1000, [&](std::size_t) {
        ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::atomic<int> after{0};
    auto next = pool.run(10, [&](std::size_t) { ++after; });
    while (started.load() < 4) std::this_thread::yield();
    slow->cancel();
    slow->wait();
    EXPECT_TRUE(slow->finished());
    const int ran = started.load();
    EXPECT_LT(ran, 1000);
    next->wait();
    EXPECT_EQ(after.load(), 10);
    EXPECT_EQ(started.load(), ran);  // nothing of the cancelled batch ran after its wait
}

}  // namespace
