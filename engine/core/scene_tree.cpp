#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"

namespace eng {

namespace {
SceneTree* current_tree = nullptr;
}

SceneTree::SceneTree(TreeOptions options) : options_(options), root_(std::make_unique<Node>("root")) {
    if (current_tree != nullptr) log("SceneTree: a second tree replaces the current one");
    current_tree = this;
    if (options_.manual_clock) clock::set_manual(true);
    root_->set_process_mode(ProcessMode::PAUSABLE);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    root_->propagate_exit();
    for (auto& t : tweens_) t->kill();
    tweens_.clear();
    detail::cancel_all_tasks();
    root_.reset();
    detail::cancel_all_tasks();
    timers_.clear();
    frame_waiters_.clear();
    if (options_.manual_clock) clock::set_manual(false);
    if (current_tree == this) current_tree = nullptr;
}

SceneTree* SceneTree::current() { return current_tree; }

void SceneTree::process_frame(double delta) {
    ++frame_count_;
    time_ += delta;
    last_delta_ = delta;
    if (options_.manual_clock) clock::advance(delta);

    if (tree_ready_pending_) {
        tree_ready_pending_ = false;
        tree_ready_fired_ = true;
        tree_ready.emit();
    }

    std::vector<std::unique_ptr<InputEvent>> events;
    events.swap(input_queue_);
    for (auto& e : events) dispatch_input(*e);

    run_timers(delta);

    snapshot_.clear();
    collect_processing(root_.get(), snapshot_);
    for (auto& [node, alive] : snapshot_) {
        if (alive.expired() || !node->is_inside_tree() || !node->can_process()) continue;
        node->_process(delta);
    }

    run_tweens(delta);
    run_frame_waiters();

    std::vector<std::function<void()>> calls;
    calls.swap(deferred_);
    for (auto& fn : calls) fn();

    process_frame_done.emit(delta);
    flush_deletes();
    detail::destroy_queued_frames();
}

void SceneTree::run_for(double seconds, double delta) {
    // Integer frame count, so that 1.0 s at 1/60 s is 60 frames and not 59 or 61.
    long frames = static_cast<long>(seconds / delta + 0.5);
    for (long i = 0; i < frames; ++i) process_frame(delta);
}

bool SceneTree::run_until(const std::function<bool()>& done, double max_seconds, double delta) {
    long frames = static_cast<long>(max_seconds / delta + 0.5);
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        process_frame(delta);
    }
    return done();
}

void SceneTree::collect_processing(Node* node,
                                   std::vector<std::pair<Node*, std::weak_ptr<void>>>& out) const {
    out.emplace_back(node, node->lifetime_token());
    for (const auto& c : node->children()) collect_processing(c.get(), out);
}

void SceneTree::push_input(std::unique_ptr<InputEvent> event) { input_queue_.push_back(std::move(event)); }

void SceneTree::dispatch_input(InputEvent& event) {
    if (input_observer_) input_observer_(event);
    InputEvent* previous = current_event_;
    current_event_ = &event;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> order;
    collect_processing(root_.get(), order);
    // Later nodes draw on top, so they hear the input first.
    std::reverse(order.begin(), order.end());
    for (auto& [node, alive] : order) {
        if (event.handled) break;
        if (alive.expired() || !node->is_inside_tree() || !node->can_process()) continue;
        node->_input(event);
    }
    if (!event.handled && gui_input_handler_) gui_input_handler_(event);
    for (auto& [node, alive] : order) {
        if (event.handled) break;
        if (alive.expired() || !node->is_inside_tree() || !node->can_process()) continue;
        node->_unhandled_input(event);
    }
    current_event_ = previous;
}

void SceneTree::set_input_as_handled() {
    if (current_event_ != nullptr) current_event_->handled = true;
}

void SceneTree::propagate_notification(int what) {
    auto routed = notification_routes_.find(what);
    if (routed == notification_routes_.end()) {
        root_->propagate_notification(what);
        return;
    }
    // A copy: the route may be replaced while its notice goes round.
    const std::function<Node*()> route = routed->second;
    if (Node* target = route()) target->propagate_notification(what);
}

void SceneTree::set_notification_route(int what, std::function<Node*()> route) {
    if (route) {
        notification_routes_[what] = std::move(route);
    } else {
        notification_routes_.erase(what);
    }
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
    std::vector<std::pair<Node*, std::weak_ptr<void>>> all;
    collect_processing(root_.get(), all);
    std::vector<Node*> out;
    for (auto& [node, alive] : all) {
        if (node->is_in_group(group)) out.push_back(node);
    }
    return out;
}

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void SceneTree::mark_ready() {
    if (!tree_ready_fired_) tree_ready_pending_ = true;
}

void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

uint64_t SceneTree::add_timer(double seconds, std::function<void()> callback) {
    uint64_t id = next_id_++;
    timers_.push_back(Timer{id, seconds, std::move(callback)});
    return id;
}

void SceneTree::remove_timer(uint64_t id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void SceneTree::run_timers(double delta) {
    if (timers_.empty()) return;
    std::vector<Timer> due;
    for (auto& t : timers_) t.remaining -= delta;
    // Fire in the order the timers were made; a timer made by a callback waits for the next frame.
    auto it = std::stable_partition(timers_.begin(), timers_.end(),
                                    [](const Timer& t) { return t.remaining > 1e-9; });
    std::move(it, timers_.end(), std::back_inserter(due));
    timers_.erase(it, timers_.end());
    for (auto& t : due) t.callback();
}

uint64_t SceneTree::add_frame_waiter(std::coroutine_handle<> handle, Node* owner) {
    uint64_t id = next_id_++;
    FrameWaiter w{
        id,          handle, owner, owner ? owner->lifetime_token() : std::weak_ptr<void>{}, owner != nullptr,
        frame_count_};
    frame_waiters_.push_back(std::move(w));
    return id;
}

void SceneTree::remove_frame_waiter(uint64_t id) {
    std::erase_if(frame_waiters_, [id](const FrameWaiter& w) { return w.id == id; });
}

void SceneTree::run_frame_waiters() {
    if (frame_waiters_.empty()) return;
    std::vector<FrameWaiter> due;
    auto it =
        std::stable_partition(frame_waiters_.begin(), frame_waiters_.end(), [this](const FrameWaiter& w) {
            if (w.since_frame >= frame_count_) return true;  // registered during this frame
            if (!w.has_owner) return paused_;                // an unowned wait stands still while paused
            if (w.owner_alive.expired()) return false;
            return !w.owner->can_process();
        });
    std::move(it, frame_waiters_.end(), std::back_inserter(due));
    frame_waiters_.erase(it, frame_waiters_.end());
    for (auto& w : due) {
        if (w.has_owner && w.owner_alive.expired()) continue;
        w.handle.resume();
    }
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* bound) {
    auto tween = std::make_shared<Tween>(bound);
    tweens_.push_back(tween);
    if (bound != nullptr) bound->bind_tween(tween);
    return tween;
}

void SceneTree::run_tweens(double delta) {
    if (tweens_.empty()) return;
    // Tweens made during this pass start with the next frame.
    std::vector<std::shared_ptr<Tween>> current = tweens_;
    for (auto& t : current) {
        if (!t->is_running() || !t->can_step()) continue;
        t->step(delta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
}

void SceneTree::queue_delete(Node* node) { delete_queue_.emplace_back(node, node->lifetime_token()); }

void SceneTree::flush_deletes() {
    while (!delete_queue_.empty()) {
        std::vector<std::pair<Node*, std::weak_ptr<void>>> batch;
        batch.swap(delete_queue_);
        for (auto& [node, alive] : batch) {
            if (alive.expired()) continue;
            if (node->parent() != nullptr) {
                std::unique_ptr<Node> owned = node->parent()->remove_child(node);
                owned.reset();
            } else {
                // An orphan is owned by whoever holds it; freeing it here would free it twice.
                log("SceneTree: queue_free of a node outside the tree is ignored: " + node->name());
            }
        }
    }
}

bool TreeReadyAwaiter::await_ready() const {
    SceneTree* tree = SceneTree::current();
    return tree == nullptr || tree->is_tree_ready();
}

TreeReadyAwaiter whole_tree_ready() {
    return TreeReadyAwaiter{SceneTree::current()->tree_ready.operator co_await()};
}

}  // namespace eng
