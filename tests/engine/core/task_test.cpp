/*
 * Tests coroutines that belong to nodes: when they suspend and resume, how pausing affects them,
 * and how they are cancelled. A task runs in its caller until the first suspension; after that, a
 * timer, frame, tween, signal or child task resumes it. Steps are recorded on the node, and the
 * manual clock fixes when each one can happen. Freeing the node or killing an awaited tween
 * cancels the task, so code after the await never runs.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace {

using eng::Node;
using eng::ProcessMode;
using eng::SceneTree;
using eng::Task;

// Each coroutine notes a step before and after its await, so the list shows how far it got.
struct Recorder : Node {
    using Node::Node;
    std::vector<std::string> steps;

    Task wait_then_note(double seconds) {
        steps.push_back("start");
        co_await eng::wait(seconds);
        steps.push_back("after wait");
    }
    Task frame_then_note() {
        steps.push_back("start");
        co_await eng::next_frame();
        steps.push_back("after frame");
    }
    Task tween_then_note() {
        auto tween = create_tween();
        tween->tween_interval(0.5);
        steps.push_back("start");
        co_await tween->finished;
        steps.push_back("after tween");
    }
    // The signal is taken by reference and is used across the suspension, so it must outlive the
    // wait. The await yields the emitted argument.
    Task signal_then_note(eng::Signal<int>& signal) {
        steps.push_back("start");
        int value = co_await signal;
        steps.push_back("got " + std::to_string(value));
    }
    Task no_suspension() {
        steps.push_back("ran through");
        co_return;
    }
    // The child runs on another node and writes to that node's steps, so the two lists can be
    // checked apart.
    Task awaits_child(Recorder& other) {
        steps.push_back("parent start");
        co_await other.wait_then_note(0.25);
        steps.push_back("parent after child");
    }
};

struct TaskTest : ::testing::Test {
    SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // Must stay below `tree`, since members are initialised in order of declaration. The tree owns
    // the node.
    Recorder* node = tree.root()->add<Recorder>("Recorder");
};

TEST_F(TaskTest, StartedTaskReturnsToCallerAtFirstSuspension) {
    struct Case {
        const char* what;
        std::function<Task(Recorder&)> start;
        std::vector<std::string> at_return;
        bool done_at_return;
    };
    eng::Signal<int> signal;
    // A wait of 0 seconds still suspends; only the coroutine with no await is done when the call
    // returns.
    std::vector<Case> cases = {
        {"no suspension", [](Recorder& r) { return r.no_suspension(); }, {"ran through"}, true},
        {"wait", [](Recorder& r) { return r.wait_then_note(1.0); }, {"start"}, false},
        {"wait 0", [](Recorder& r) { return r.wait_then_note(0.0); }, {"start"}, false},
        {"next frame", [](Recorder& r) { return r.frame_then_note(); }, {"start"}, false},
        {"tween", [](Recorder& r) { return r.tween_then_note(); }, {"start"}, false},
        {"signal", [&](Recorder& r) { return r.signal_then_note(signal); }, {"start"}, false},
    };
    for (const Case& c : cases) {
        node->steps.clear();
        Task t = c.start(*node);
        // Marks the moment the caller has control again: anything the task did before its first
        // suspension must stand ahead of this entry.
        node->steps.push_back("returned");
        std::vector<std::string> expected = c.at_return;
        expected.push_back("returned");
        EXPECT_EQ(node->steps, expected) << c.what;
        EXPECT_EQ(t.done(), c.done_at_return) << c.what;
        // Ends the pending wait, so that nothing resumes on the node that the next case uses
        // again.
        t.cancel();
    }
}

TEST_F(TaskTest, WaitResumesAfterItsTimeAndAwaitedTaskResumesParent) {
    auto* other = tree.root()->add<Recorder>("Other");
    Task parent = node->awaits_child(*other);
    // 0.2 s is short of the child's 0.25 s. The next 0.1 s passes it, and both child and parent
    // finish in that run.
    tree.run_for(0.2);
    EXPECT_EQ(node->steps, std::vector<std::string>{"parent start"});
    tree.run_for(0.1);
    EXPECT_EQ(other->steps, (std::vector<std::string>{"start", "after wait"}));
    EXPECT_EQ(node->steps, (std::vector<std::string>{"parent start", "parent after child"}));
    EXPECT_TRUE(parent.done());
}

TEST_F(TaskTest, SignalAwaitYieldsTheEmittedValue) {
    eng::Signal<int> signal;
    Task t = node->signal_then_note(signal);
    // The task resumes inside emit: its step is there right after the call, with no frame run in
    // between.
    signal.emit(7);
    EXPECT_EQ(node->steps, (std::vector<std::string>{"start", "got 7"}));
    EXPECT_TRUE(t.done());
    signal.emit(8);  // a finished await does not hear later emissions
    EXPECT_EQ(node->steps.size(), 2u);
}

// Pause: timers keep counting for everyone; frame waits and tweens follow the owner's process mode.
TEST_F(TaskTest, AwaitsUnderPauseFollowTheProcessMode) {
    struct Case {
        ProcessMode mode;
        const char* await_kind;
        bool resumes_while_paused;
    };
    // INHERIT matches PAUSABLE here, because these nodes sit directly under the root and take
    // their mode from it.
    const std::vector<Case> cases = {
        {ProcessMode::PAUSABLE, "wait", true},   {ProcessMode::ALWAYS, "wait", true},
        {ProcessMode::INHERIT, "wait", true},    {ProcessMode::PAUSABLE, "frame", false},
        {ProcessMode::ALWAYS, "frame", true},    {ProcessMode::INHERIT, "frame", false},
        {ProcessMode::PAUSABLE, "tween", false}, {ProcessMode::ALWAYS, "tween", true},
        {ProcessMode::INHERIT, "tween", false},
    };
    for (const Case& c : cases) {
        auto* r = tree.root()->add<Recorder>("R");
        r->set_process_mode(c.mode);
        std::string kind = c.await_kind;
        Task t = kind == "wait"    ? r->wait_then_note(0.5)
                 : kind == "frame" ? r->frame_then_note()
                                   : r->tween_then_note();
        tree.set_paused(true);
        // One second is twice the 0.5 s of the wait and the tween, so whatever is not held by the
        // pause has finished.
        tree.run_for(1.0);
        EXPECT_EQ(t.done(), c.resumes_while_paused) << kind << " mode " << static_cast<int>(c.mode);
        tree.set_paused(false);
        // A held task is delayed, not lost: it completes once the pause is lifted.
        tree.run_for(1.0);
        EXPECT_TRUE(t.done()) << kind << " resumes once unpaused";
        r->queue_free();
        tree.step();
    }
}

TEST_F(TaskTest, FreedNodeNeverResumesItsTaskNorRunsTweenCallbacks) {
    int callbacks = 0;
    // Two tweens run on the node: this one carries a callback, and the task awaits another of its
    // own. Both would end after 0.5 s, but the node is freed at about half that time.
    auto tween = node->create_tween();
    tween->tween_interval(0.5);
    tween->tween_callback([&] { ++callbacks; });
    Task t = node->tween_then_note();
    tree.run_for(0.25);
    node->queue_free();
    tree.step();
    EXPECT_TRUE(t.cancelled());
    EXPECT_FALSE(tween->is_running());
    tree.run_for(1.0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TaskTest, KilledTweenFreesItsAwaitersAndTheirParents) {
    struct Holder : Node {
        using Node::Node;
        // Kept in a member so that the test can kill the tween while the task waits for it.
        eng::TweenRef tween;
        bool resumed = false;
        Task await_tween() {
            tween = create_tween();
            tween->tween_interval(1.0);
            co_await tween->finished;
            resumed = true;
        }
        bool parent_resumed = false;
        Task parent() {
            co_await await_tween();
            parent_resumed = true;
        }
    };
    auto* h = tree.root()->add<Holder>("Holder");
    Task p = h->parent();
    tree.run_for(0.5);
    // A killed tween does not let its awaiter go on. The awaiting task is cancelled, and so is the
    // parent that waits for that task, instead of hanging forever.
    h->tween->kill();
    tree.run_for(1.0);
    EXPECT_FALSE(h->resumed);
    EXPECT_FALSE(h->parent_resumed);
    EXPECT_TRUE(p.cancelled());
}

TEST(TaskBindingDeathTest, ACoroutineStartedOnANodeThatIsGoneStopsTheGameNamingIt) {
    auto gone = std::make_unique<Node>("Gone");
    Node* stale = gone.get();
    // `stale` now holds the address of a destroyed node, and binding a task to it must stop the
    // program.
    gone.reset();
    auto state = std::make_shared<eng::detail::TaskState>();
    // The statement runs in a child process, so the expected abort does not end the test run; the
    // text must appear in that process's error output.
    EXPECT_DEATH(eng::detail::bind_to_node(stale, state), "which is no live node");
}

TEST_F(TaskTest, TaskFreeingItsOwnNodeStopsAtItsNextSuspension) {
    struct SelfFreer : Node {
        using Node::Node;
        int after = 0;
        Task run(Node* parent) {
            // Takes the node out of the tree and owns it locally, so the reset below destroys the
            // very object this coroutine was called on. From then on the body may use only locals,
            // not members.
            std::unique_ptr<Node> self = parent->remove_child(this);
            self.reset();  // the frame keeps running until it suspends
            // The cancelled task stops here for good; the 0.5 s run by the test would otherwise be
            // long enough to resume it.
            co_await eng::wait(0.1);
        }
    };
    auto* s = tree.root()->add<SelfFreer>("S");
    // `s` dangles as soon as this call returns, but the task handle stays usable and can still
    // report the cancellation.
    Task t = s->run(tree.root());
    tree.run_for(0.5);
    EXPECT_TRUE(t.cancelled());
}

}  // namespace
