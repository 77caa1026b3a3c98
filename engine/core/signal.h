// Signals: callbacks connected to a named event, called in connection order. Connecting or
// disconnecting during an emission is safe; a connection made with an owner node is dropped when that
// node is freed; a task awaiting a signal's next emission is freed if the signal dies first.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/task.h"

namespace eng {

class Node;

namespace detail {
// The token that dies with the node; defined with Node.
std::weak_ptr<void> lifetime_of(const Node* node);
}  // namespace detail

struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Connection&) const = default;
};

template <class... Args>
class Signal {
    struct Slot {
        uint64_t id = 0;
        std::function<void(const Args&...)> fn;
        std::weak_ptr<void> owner;
        bool has_owner = false;
        bool once = false;
        bool dead = false;
        std::weak_ptr<detail::TaskState> awaiting_task;  // set for a task's one-shot await
    };
    struct Impl {
        std::deque<Slot> slots;
        int emitting = 0;
        bool needs_compaction = false;
        uint64_t next_id = 1;

        void compact() {
            if (emitting > 0 || !needs_compaction) return;
            std::erase_if(slots, [](const Slot& s) { return s.dead; });
            needs_compaction = false;
        }
        Slot* find(uint64_t id) {
            for (Slot& s : slots) {
                if (s.id == id && !s.dead) return &s;
            }
            return nullptr;
        }
        void kill(Slot& s) {
            s.dead = true;
            needs_compaction = true;
        }
    };

  public:
    using Callback = std::function<void(const Args&...)>;

    Signal() : impl_(std::make_shared<Impl>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { cancel_awaiters(); }

    Connection connect(Callback fn) { return add(std::move(fn), nullptr, false); }
    // Dropped automatically once `owner` is freed.
    Connection connect(Node* owner, Callback fn) { return add(std::move(fn), owner, false); }
    // Called at the next emission only.
    Connection connect_once(Callback fn, Node* owner = nullptr) { return add(std::move(fn), owner, true); }

    void disconnect(Connection c) {
        if (Slot* s = impl_->find(c.id)) impl_->kill(*s);
        impl_->compact();
    }
    bool is_connected(Connection c) const {
        Slot* s = impl_->find(c.id);
        return s != nullptr && !(s->has_owner && s->owner.expired());
    }
    void disconnect_all() {
        for (Slot& s : impl_->slots) impl_->kill(s);
        impl_->compact();
    }
    int connection_count() const {
        int n = 0;
        for (const Slot& s : impl_->slots) n += (!s.dead && !(s.has_owner && s.owner.expired())) ? 1 : 0;
        return n;
    }

    // Calls every slot connected before the emission began, in connection order.
    void emit(const Args&... args) {
        std::shared_ptr<Impl> keep = impl_;  // the signal may die inside a callback
        Impl& impl = *keep;
        const size_t count = impl.slots.size();
        ++impl.emitting;
        for (size_t i = 0; i < count; ++i) {
            Slot& s = impl.slots[i];
            if (s.dead) continue;
            if (s.has_owner && s.owner.expired()) {
                impl.kill(s);
                continue;
            }
            if (s.once) impl.kill(s);
            // Copy: the callback may disconnect itself, and a once-slot's function dies with the slot.
            if (s.once) {
                Callback fn = std::move(s.fn);
                fn(args...);
            } else {
                s.fn(args...);
            }
        }
        --impl.emitting;
        impl.compact();
    }

    // Frees (never resumes) every task awaiting this signal.
    void cancel_awaiters() {
        std::shared_ptr<Impl> keep = impl_;
        std::vector<std::shared_ptr<detail::TaskState>> tasks;
        for (Slot& s : keep->slots) {
            if (s.dead) continue;
            if (auto t = s.awaiting_task.lock()) {
                keep->kill(s);
                tasks.push_back(std::move(t));
            }
        }
        keep->compact();
        for (auto& t : tasks) detail::cancel(t);
    }

    struct Awaiter {
        std::weak_ptr<Impl> impl;
        uint64_t slot_id = 0;
        std::shared_ptr<detail::TaskState> self;
        std::optional<std::tuple<Args...>> result;

        bool await_ready() const noexcept { return false; }
        bool await_suspend(Task::Handle h) {
            self = h.promise().state;
            if (!detail::begin_suspend(self, h)) return true;
            std::shared_ptr<Impl> target = impl.lock();
            Slot slot;
            slot.id = target->next_id++;
            slot.once = true;
            slot.awaiting_task = self;
            slot.fn = [this, h](const Args&... args) {
                slot_id = 0;
                result.emplace(args...);
                h.resume();
            };
            slot_id = slot.id;
            target->slots.push_back(std::move(slot));
            return true;
        }
        auto await_resume() {
            self->suspended = false;
            if constexpr (sizeof...(Args) == 0) {
                return;
            } else if constexpr (sizeof...(Args) == 1) {
                return std::get<0>(std::move(*result));
            } else {
                return std::move(*result);
            }
        }
        ~Awaiter() {
            if (slot_id == 0) return;
            if (auto target = impl.lock()) {
                if (Slot* s = target->find(slot_id)) target->kill(*s);
                target->compact();
            }
        }
    };
    // Awaits the next emission; yields its argument (one), a tuple (several) or nothing.
    Awaiter operator co_await() { return Awaiter{impl_}; }

  private:
    Connection add(Callback fn, Node* owner, bool once) {
        Slot s;
        s.id = impl_->next_id++;
        s.fn = std::move(fn);
        s.once = once;
        if (owner != nullptr) {
            s.owner = detail::lifetime_of(owner);
            s.has_owner = true;
        }
        impl_->slots.push_back(std::move(s));
        return Connection{impl_->slots.back().id};
    }

    std::shared_ptr<Impl> impl_;
};

}  // namespace eng
