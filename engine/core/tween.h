// Tweens: animated property and method steps with transition curves, in sequence or in parallel,
// with intervals and callbacks. A tween bound to a node pauses with it and dies with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace eng {

enum class Trans { LINEAR, SINE, QUAD, CIRC, BACK };
enum class Ease { IN, OUT, IN_OUT };

// The eased progress (0..1 in, 0..1 out, BACK overshoots) of a curve.
double ease_value(Trans trans, Ease ease, double t);

inline double interpolate(double a, double b, double t) { return a + (b - a) * t; }
inline float interpolate(float a, float b, double t) { return a + (b - a) * static_cast<float>(t); }
inline Vec2 interpolate(Vec2 a, Vec2 b, double t) { return a + (b - a) * static_cast<float>(t); }
inline Color interpolate(const Color& a, const Color& b, double t) {
    return lerp(a, b, static_cast<float>(t));
}

class Tweener {
  public:
    virtual ~Tweener() = default;
    Tweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    Tweener& set_trans(Trans trans) {
        trans_ = trans;
        return *this;
    }
    Tweener& set_ease(Ease ease) {
        ease_ = ease;
        return *this;
    }

    // Advances by `delta`; returns the time left over once finished (negative while running).
    double advance(double delta);
    bool finished() const { return finished_; }

  protected:
    virtual void start() {}
    // Applies progress `t` (0..1 of the duration, after the curve).
    virtual void apply(double t) {}
    double duration_ = 0.0;
    double delay_ = 0.0;
    Trans trans_ = Trans::LINEAR;
    Ease ease_ = Ease::IN_OUT;

  private:
    friend class Tween;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool finished_ = false;
};

template <class T>
class ValueTweener : public Tweener {
  public:
    ValueTweener(std::function<T()> getter, std::function<void(const T&)> setter, T to, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {
        duration_ = duration;
    }
    // Starts from this value instead of the one read when the step begins.
    ValueTweener& from(T value) {
        from_ = value;
        has_from_ = true;
        return *this;
    }
    ValueTweener& set_delay(double s) { return static_cast<ValueTweener&>(Tweener::set_delay(s)); }
    ValueTweener& set_trans(Trans t) { return static_cast<ValueTweener&>(Tweener::set_trans(t)); }
    ValueTweener& set_ease(Ease e) { return static_cast<ValueTweener&>(Tweener::set_ease(e)); }

  protected:
    void start() override {
        if (!has_from_ && getter_) from_ = getter_();
    }
    void apply(double t) override { setter_(interpolate(from_, to_, t)); }

  private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{};
    T to_;
    bool has_from_ = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    explicit Tween(Node* bound);

    // Animates a property from its value when the step begins to `to`.
    template <class T>
    ValueTweener<T>& tween_property(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                                    double duration) {
        return add_value<T>(std::move(getter), std::move(setter), to, duration);
    }
    // Calls `setter` with values from `from` to `to`.
    template <class T>
    ValueTweener<T>& tween_method(std::function<void(const T&)> setter, T from, T to, double duration) {
        auto& t = add_value<T>(nullptr, std::move(setter), to, duration);
        t.from(from);
        return t;
    }
    Tweener& tween_interval(double seconds);
    Tweener& tween_callback(std::function<void()> callback);

    // With parallel on, every following step runs alongside the current one.
    Tween& set_parallel(bool parallel = true);
    // The next step runs alongside the previous one.
    Tween& parallel();
    // The next step waits for the previous ones.
    Tween& chain();
    // Defaults of the following steps.
    Tween& set_trans(Trans trans);
    Tween& set_ease(Ease ease);

    // Stops at once: no further step, callback or finished signal; tasks awaiting it are freed.
    void kill();
    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    bool is_running() const { return !killed_ && !finished_; }
    bool is_valid() const { return !killed_; }
    Node* bound_node() const { return bound_.get(); }
    bool is_bound() const { return has_bound_; }

    Signal<> finished;

    // Advances by `delta`; returns false once the tween is over. Called by the tree.
    bool step(double delta);
    // Whether the tree should advance it this frame (its node may process, it isn't paused).
    bool can_step() const;

  private:
    template <class T>
    ValueTweener<T>& add_value(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                               double duration) {
        auto tw = std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration);
        ValueTweener<T>& ref = *tw;
        append(std::move(tw));
        return ref;
    }
    void append(std::unique_ptr<Tweener> tweener);

    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    size_t current_ = 0;
    Ref<Node> bound_;
    bool has_bound_ = false;
    bool parallel_all_ = false;
    bool next_parallel_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool paused_ = false;
    Trans default_trans_ = Trans::LINEAR;
    Ease default_ease_ = Ease::IN_OUT;
};

using TweenRef = std::shared_ptr<Tween>;

}  // namespace eng
