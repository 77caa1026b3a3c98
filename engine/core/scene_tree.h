// The scene tree: the root node, the frame loop (input, timers, processing, tweens, frame awaits,
// deferred calls, frees), pause, groups and notices. Tests drive it with a fixed step.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class Tween;
struct InputEvent;

struct TreeOptions {
    // Manual clock: ticks_msec() advances only with the frames (tests).
    bool manual_clock = false;
};

class SceneTree {
  public:
    explicit SceneTree(TreeOptions options = {});
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The live tree (there is one at a time).
    static SceneTree* current();

    Node* root() const { return root_.get(); }
    // Frames stand for no real time (tests): work on other threads is awaited between them.
    bool manual_clock() const { return options_.manual_clock; }

    // One frame: input, timers, _process, tweens, frame awaits, deferred calls, frees.
    void process_frame(double delta);
    // Test drivers with a fixed step.
    void step(double delta = 1.0 / 60.0) { process_frame(delta); }
    void run_for(double seconds, double delta = 1.0 / 60.0);
    // Steps until `done` holds (true) or `max_seconds` pass (false).
    bool run_until(const std::function<bool()>& done, double max_seconds, double delta = 1.0 / 60.0);
    uint64_t frame_count() const { return frame_count_; }
    // Seconds of frame time since the tree started.
    double time() const { return time_; }
    double last_delta() const { return last_delta_; }

    void set_paused(bool paused) { paused_ = paused; }
    bool is_paused() const { return paused_; }

    // --- Input ---------------------------------------------------------------------------------
    // Queued events are dispatched at the start of the next frame.
    void push_input(std::unique_ptr<InputEvent> event);
    // Input phase, then the UI phase, then unhandled input; stops once the event is handled.
    void dispatch_input(InputEvent& event);
    void set_input_as_handled();
    // The UI controls' phase, between the input and unhandled-input phases.
    void set_gui_input_handler(std::function<void(InputEvent&)> handler) {
        gui_input_handler_ = std::move(handler);
    }
    // Seen before the tree's phases (the input map keeps its pressed state from it).
    void set_input_observer(std::function<void(const InputEvent&)> observer) {
        input_observer_ = std::move(observer);
    }

    // --- Notices and groups --------------------------------------------------------------------
    // Delivered to every node in tree order, also while paused; a routed notice only to its target.
    void propagate_notification(int what);
    // Sends the notice `what` to one node and everything under it instead of the whole tree; `route` names
    // that node each time the notice comes, and a route that names none drops it. An empty route lifts the
    // routing.
    void set_notification_route(int what, std::function<Node*()> route);
    std::vector<Node*> get_nodes_in_group(std::string_view group) const;
    void call_deferred(std::function<void()> fn);

    // --- Start and end -------------------------------------------------------------------------
    // The game scene and services are in place: "the whole tree is ready" fires at the next frame.
    void mark_ready();
    bool is_tree_ready() const { return tree_ready_fired_; }
    Signal<> tree_ready;
    // Ends the loop after the current frame.
    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }
    // Emitted once per frame after processing (before drawing).
    Signal<double> process_frame_done;

    // --- Scheduling used by awaiters and tweens ------------------------------------------------
    uint64_t add_timer(double seconds, std::function<void()> callback);
    void remove_timer(uint64_t id);
    uint64_t add_frame_waiter(std::coroutine_handle<> handle, Node* owner);
    void remove_frame_waiter(uint64_t id);
    std::shared_ptr<Tween> create_tween(Node* bound = nullptr);

  private:
    friend class Node;
    void queue_delete(Node* node);
    void collect_processing(Node* node, std::vector<std::pair<Node*, std::weak_ptr<void>>>& out) const;
    void run_timers(double delta);
    void run_tweens(double delta);
    void run_frame_waiters();
    void flush_deletes();

    struct Timer {
        uint64_t id;
        double remaining;
        std::function<void()> callback;
    };
    struct FrameWaiter {
        uint64_t id;
        std::coroutine_handle<> handle;
        Node* owner;
        std::weak_ptr<void> owner_alive;
        bool has_owner;
        uint64_t since_frame;
    };

    TreeOptions options_;
    std::unique_ptr<Node> root_;
    std::vector<Timer> timers_;
    std::vector<FrameWaiter> frame_waiters_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> delete_queue_;
    std::vector<std::unique_ptr<InputEvent>> input_queue_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> snapshot_;
    std::map<int, std::function<Node*()>> notification_routes_;
    std::function<void(InputEvent&)> gui_input_handler_;
    std::function<void(const InputEvent&)> input_observer_;
    InputEvent* current_event_ = nullptr;
    uint64_t next_id_ = 1;
    uint64_t frame_count_ = 0;
    double time_ = 0.0;
    double last_delta_ = 0.0;
    bool paused_ = false;
    bool tree_ready_pending_ = false;
    bool tree_ready_fired_ = false;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

// Awaits "the whole tree is ready" (at once if it already is).
struct TreeReadyAwaiter {
    Signal<>::Awaiter inner;
    bool await_ready() const;
    bool await_suspend(Task::Handle h) { return inner.await_suspend(h); }
    void await_resume() {
        if (inner.self) inner.await_resume();
    }
};
TreeReadyAwaiter whole_tree_ready();

}  // namespace eng
