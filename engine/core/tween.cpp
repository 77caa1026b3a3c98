/*
 * Advances tweens by frame time, one group of parallel steps after another, and turns each step's
 * elapsed time into eased progress. The builder calls put tweeners into steps_, a list of groups;
 * Tween::step then advances the current group and moves on once all of it is done.
 * Tweener::advance returns the time it did not use, or a negative value while still running, and
 * that return value links the two halves. Unused time flows into the next group within the same
 * call, so a sequence does not lose a fraction of a frame at each boundary.
 */
#include "engine/core/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace eng {

// Only the ease-in shape is written per curve; the others derive from it. With QUAD and IN_OUT, t
// = 0.25 gives in(0.5) * 0.5 = 0.125, and t = 0.75 gives 0.5 + out(0.5) * 0.5 = 0.875.
double ease_value(Trans trans, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto in = [trans](double x) -> double {
        switch (trans) {
            case Trans::LINEAR:
                return x;
            case Trans::SINE:
                return 1.0 - std::cos(x * PI / 2.0);
            case Trans::QUAD:
                return x * x;
            case Trans::CIRC:
                return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x));
            case Trans::BACK: {
                const double s = 1.70158;
                return x * x * ((s + 1.0) * x - s);
            }
        }
        return x;
    };
    // Ease-out is ease-in turned half around: QUAD at 0.5 gives 1 - 0.25 = 0.75.
    auto out = [&in](double x) { return 1.0 - in(1.0 - x); };
    switch (ease) {
        case Ease::IN:
            return in(t);
        case Ease::OUT:
            return out(t);
        case Ease::IN_OUT:
            if (trans == Trans::BACK) {
                // The in-out back curve overshoots by a larger constant on each half.
                const double s = 1.70158 * 1.525;
                double x = t * 2.0;
                if (x < 1.0) return 0.5 * (x * x * ((s + 1.0) * x - s));
                x -= 2.0;
                return 0.5 * (x * x * ((s + 1.0) * x + s) + 2.0);
            }
            return t < 0.5 ? in(t * 2.0) * 0.5 : 0.5 + out(t * 2.0 - 1.0) * 0.5;
    }
    return t;
}

// elapsed_ counts the delay too. With delay 0.5 and duration 1, a first advance of 0.75 applies
// the curve at 0.25; a second one ends the step and returns 0 left over.
double Tweener::advance(double delta) {
    // A finished step hands back the whole delta, so it does not reduce what its group passes on.
    if (finished_) return delta;
    elapsed_ += delta;
    if (elapsed_ < delay_) return -1.0;
    // start() waits for the delay to end, so a property's starting value is read then and not when
    // the step was added.
    if (!started_) {
        started_ = true;
        start();
    }
    double active = elapsed_ - delay_;
    // A zero duration ends here on the first advance after the delay, which also keeps the
    // division below from dividing by zero.
    if (active >= duration_) {
        apply(duration_ > 0.0 ? ease_value(trans_, ease_, 1.0) : 1.0);
        finished_ = true;
        return active - duration_;
    }
    apply(ease_value(trans_, ease_, active / duration_));
    return -1.0;
}

namespace {
class IntervalTweener : public Tweener {
  public:
    explicit IntervalTweener(double seconds) { duration_ = seconds; }
};

// Its duration stays 0, so it takes no time from the steps around it.
class CallbackTweener : public Tweener {
  public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void apply(double) override {
        if (fn_) {
            auto fn = std::move(fn_);
            // Emptied before the call, so the callback runs at most once.
            fn_ = nullptr;
            fn();
        }
    }

  private:
    std::function<void()> fn_;
};
}  // namespace

Tween::Tween(Node* bound) : bound_(bound), has_bound_(bound != nullptr) {}

// The defaults are written here, before the caller gets its reference, so a set_trans or set_ease
// on the returned step wins. A first step opens a group even after parallel(), as there is nothing
// to join.
void Tween::append(std::unique_ptr<Tweener> tweener) {
    tweener->trans_ = default_trans_;
    tweener->ease_ = default_ease_;
    bool join = !steps_.empty() && (parallel_all_ || next_parallel_);
    next_parallel_ = false;
    if (join) {
        steps_.back().push_back(std::move(tweener));
    } else {
        steps_.emplace_back();
        steps_.back().push_back(std::move(tweener));
    }
}

Tweener& Tween::tween_interval(double seconds) {
    auto t = std::make_unique<IntervalTweener>(seconds);
    Tweener& ref = *t;
    append(std::move(t));
    return ref;
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    auto t = std::make_unique<CallbackTweener>(std::move(callback));
    Tweener& ref = *t;
    append(std::move(t));
    return ref;
}

Tween& Tween::set_parallel(bool parallel) {
    parallel_all_ = parallel;
    return *this;
}

Tween& Tween::parallel() {
    next_parallel_ = true;
    return *this;
}

// Without set_parallel this only cancels a pending parallel(). A group left empty by two calls in
// a row finishes at once and passes all its time on.
Tween& Tween::chain() {
    next_parallel_ = false;
    if (parallel_all_) {
        // The next step starts a new group even in parallel mode.
        steps_.emplace_back();
    }
    return *this;
}

Tween& Tween::set_trans(Trans trans) {
    default_trans_ = trans;
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    default_ease_ = ease;
    return *this;
}

void Tween::kill() {
    if (killed_) return;
    killed_ = true;
    steps_.clear();
    finished.cancel_awaiters();
}

// Pausing is checked only here; step() advances a paused tween if called. has_bound_ tells a tween
// that never had a node from one whose node is gone.
bool Tween::can_step() const {
    if (paused_ || killed_) return false;
    if (!has_bound_) return true;
    Node* node = bound_.get();
    return node != nullptr && node->can_process();
}

// The tween must be owned by a shared_ptr, since shared_from_this is used below. A tween with no
// steps finishes on its first call.
bool Tween::step(double delta) {
    if (!is_running()) return false;
    if (has_bound_ && bound_.get() == nullptr) {
        kill();
        return false;
    }
    // Keep this tween alive even if a callback drops the last outside reference.
    std::shared_ptr<Tween> keep = shared_from_this();
    double left = delta;
    while (current_ < steps_.size() && !killed_) {
        auto& group = steps_[current_];
        double leftover = left;
        bool all_done = true;
        for (size_t i = 0; i < group.size() && !killed_; ++i) {
            double rest = group[i]->advance(left);
            if (rest < 0.0) {
                all_done = false;
            } else {
                // The slowest step decides: with rests of 0.3 and 0.1 the next group starts with
                // 0.1.
                leftover = std::min(leftover, rest);
            }
        }
        if (killed_) return false;
        if (!all_done) return true;
        ++current_;
        left = std::max(0.0, leftover);
    }
    if (killed_) return false;
    // Set before the signal, so its listeners already see is_running() as false.
    finished_ = true;
    finished.emit();
    return false;
}

}  // namespace eng
