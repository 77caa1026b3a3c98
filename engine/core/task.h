// Coroutine tasks: a started task runs to its first suspension and returns to its caller; it can be
// awaited, and a task bound to a node is destroyed, never resumed, once that node is freed.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

class Node;

namespace detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
    TaskState();
    ~TaskState();
    std::coroutine_handle<> handle;        // the frame while it lives
    std::coroutine_handle<> continuation;  // the frame awaiting this task
    std::weak_ptr<TaskState> awaiting;     // that frame's state, so cancelling spreads to it
    bool done = false;
    bool cancelled = false;
    bool suspended = false;  // false while the frame runs
};

// Destroys the task's frame (or, if it is running, at its next suspension) and every task awaiting it.
void cancel(const std::shared_ptr<TaskState>& state);
// Frames cancelled while running are destroyed here, at the tree's safe points.
void queue_destroy(std::coroutine_handle<> handle);
void destroy_queued_frames();
// Cancels every live task (the tree's end).
void cancel_all_tasks();
// Binds the task to its owner, which must be a live node: a coroutine started through a pointer that leads
// to no node (a freed one, a wrong member-pointer call) stops the game with a message, before anything is
// written through that pointer.
void bind_to_node(Node* node, const std::shared_ptr<TaskState>& state);

// Every engine awaiter calls this from await_suspend: false means the frame was cancelled while it
// ran and must not register anywhere; it has been queued for destruction.
bool begin_suspend(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> handle);

}  // namespace detail

class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::shared_ptr<detail::TaskState> state = std::make_shared<detail::TaskState>();
        Node* owner = nullptr;

        promise_type() = default;
        // A member coroutine of a node (or a coroutine whose first parameter is a node) is bound to it.
        template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Node>
        explicit promise_type(Self& self, const Rest&...) : owner(&self) {}

        Task get_return_object() {
            state->handle = Handle::from_promise(*this);
            if (owner != nullptr) {
                detail::bind_to_node(owner, state);
            }
            return Task(state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                std::shared_ptr<detail::TaskState> s = h.promise().state;
                s->done = true;
                s->handle = {};
                std::coroutine_handle<> next = std::exchange(s->continuation, {});
                s->awaiting.reset();
                h.destroy();
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;

    bool done() const { return state_ && state_->done; }
    bool cancelled() const { return state_ && state_->cancelled; }
    // Still suspended somewhere, waiting to go on.
    bool pending() const { return state_ && !state_->done && !state_->cancelled; }
    void cancel() {
        if (state_) detail::cancel(state_);
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState> child;
        std::shared_ptr<detail::TaskState> self;
        std::coroutine_handle<> self_handle;

        bool await_ready() const noexcept { return !child || child->done; }
        bool await_suspend(Handle h) {
            self = h.promise().state;
            self_handle = h;
            if (!detail::begin_suspend(self, h)) return true;
            if (child->cancelled) {
                // What we wait for can never finish: neither can we.
                self->suspended = true;
                detail::cancel(self);
                return true;
            }
            child->continuation = h;
            child->awaiting = self;
            return true;
        }
        void await_resume() noexcept {
            if (self) self->suspended = false;
        }
        ~Awaiter() {
            if (child && !child->done && child->continuation == self_handle && self_handle) {
                child->continuation = {};
                child->awaiting.reset();
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_, nullptr, {}}; }

  private:
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

// Suspends for `seconds` of frame time. The timer keeps counting while the tree is paused.
struct WaitAwaiter {
    double seconds;
    uint64_t timer_id = 0;
    std::shared_ptr<detail::TaskState> self;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Handle h);
    void await_resume() noexcept;
    ~WaitAwaiter();
};
inline WaitAwaiter wait(double seconds) { return WaitAwaiter{seconds}; }

// Suspends until the next frame in which the awaiting task's owner may process.
struct NextFrameAwaiter {
    uint64_t entry_id = 0;
    std::shared_ptr<detail::TaskState> self;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Handle h);
    void await_resume() noexcept;
    ~NextFrameAwaiter();
};
inline NextFrameAwaiter next_frame() { return NextFrameAwaiter{}; }

}  // namespace eng
