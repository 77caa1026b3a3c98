#include "engine/core/task.h"

#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace eng::detail {

namespace {
std::unordered_set<TaskState*>& live_tasks() {
    static std::unordered_set<TaskState*> set;
    return set;
}
std::vector<std::coroutine_handle<>>& destroy_queue() {
    static std::vector<std::coroutine_handle<>> queue;
    return queue;
}
}  // namespace

TaskState::TaskState() { live_tasks().insert(this); }
TaskState::~TaskState() { live_tasks().erase(this); }

void cancel(const std::shared_ptr<TaskState>& state) {
    if (!state || state->done || state->cancelled) return;
    state->cancelled = true;
    std::shared_ptr<TaskState> awaiting = state->awaiting.lock();
    state->awaiting.reset();
    state->continuation = {};
    std::coroutine_handle<> frame = std::exchange(state->handle, {});
    if (frame) {
        if (state->suspended) {
            frame.destroy();
        } else {
            // Running right now (it freed its own owner): destroy it once it suspends.
            state->handle = frame;
        }
    }
    cancel(awaiting);
}

bool begin_suspend(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle) {
    state->suspended = true;
    if (state->cancelled) {
        state->handle = {};
        queue_destroy(handle);
        return false;
    }
    return true;
}

void queue_destroy(std::coroutine_handle<> handle) { destroy_queue().push_back(handle); }

void destroy_queued_frames() {
    auto& queue = destroy_queue();
    while (!queue.empty()) {
        std::vector<std::coroutine_handle<>> batch;
        batch.swap(queue);
        for (auto h : batch) h.destroy();
    }
}

void cancel_all_tasks() {
    std::vector<std::shared_ptr<TaskState>> all;
    for (TaskState* s : live_tasks()) {
        if (!s->done && !s->cancelled && s->handle) all.push_back(s->shared_from_this());
    }
    for (auto& s : all) {
        if (s->done || s->cancelled) continue;
        s->cancelled = true;
        s->continuation = {};
        s->awaiting.reset();
        auto frame = std::exchange(s->handle, {});
        if (frame && s->suspended) frame.destroy();
    }
    destroy_queued_frames();
}

void bind_to_node(Node* node, const std::shared_ptr<TaskState>& state) {
    if (!Node::is_live(node)) {
        logf("Task: a coroutine was started on {}, which is no live node; stopping",
             static_cast<const void*>(node));
        std::abort();
    }
    node->bind_task(state);
}

}  // namespace eng::detail

namespace eng {

bool WaitAwaiter::await_suspend(Task::Handle h) {
    self = h.promise().state;
    if (!detail::begin_suspend(self, h)) return true;
    SceneTree* tree = SceneTree::current();
    timer_id = tree->add_timer(seconds, [this, h] {
        timer_id = 0;
        h.resume();
    });
    return true;
}

void WaitAwaiter::await_resume() noexcept {
    if (self) self->suspended = false;
}

WaitAwaiter::~WaitAwaiter() {
    if (timer_id != 0) {
        if (SceneTree* tree = SceneTree::current()) tree->remove_timer(timer_id);
    }
}

bool NextFrameAwaiter::await_suspend(Task::Handle h) {
    self = h.promise().state;
    if (!detail::begin_suspend(self, h)) return true;
    entry_id = SceneTree::current()->add_frame_waiter(h, h.promise().owner);
    return true;
}

void NextFrameAwaiter::await_resume() noexcept {
    entry_id = 0;
    if (self) self->suspended = false;
}

NextFrameAwaiter::~NextFrameAwaiter() {
    if (entry_id != 0) {
        if (SceneTree* tree = SceneTree::current()) tree->remove_frame_waiter(entry_id);
    }
}

}  // namespace eng
