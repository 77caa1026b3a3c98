/*
 * Tests signals while their connections change: slots that are cut or added between or during
 * emissions, a connection tied to a node that is freed, and a signal destroyed by its own
 * callback. Slots append to a list or raise a counter, and the tests compare these after each
 * emission.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace {

TEST(Signal, EmitsInConnectionOrderAndDisconnects) {
    eng::Signal<int> s;
    std::vector<std::string> calls;
    auto a = s.connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = s.connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
    s.emit(1);
    EXPECT_TRUE(s.is_connected(a));
    s.disconnect(a);
    EXPECT_FALSE(s.is_connected(a));
    EXPECT_TRUE(s.is_connected(b));
    s.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

// Changes made by a callback during an emission apply from the next emission on.
TEST(Signal, ChangesDuringEmission) {
    // `first` lists the calls of the emission in which the change is made, `second` those of the
    // one after it.
    struct Case {
        const char* what;
        std::vector<std::string> first, second;
    };
    // Removal and addition differ in timing. A removed slot is skipped at once, even if its turn
    // was still to come, so the first case never calls b. A new slot waits for the next emission.
    const std::vector<Case> cases = {
        {"disconnect a later slot", {"a"}, {"a"}},
        {"disconnect itself", {"a", "b"}, {"b"}},
        {"connect a new slot", {"a", "b"}, {"a", "b", "new"}},
        {"disconnect all", {"a"}, {}},
    };
    for (const Case& c : cases) {
        eng::Signal<> s;
        std::vector<std::string> calls;
        // Both connections are declared before the first slot because its callback captures them
        // by reference, and `b` gets its value only later, before the signal is emitted.
        eng::Connection b;
        eng::Connection a_conn;
        bool once = false;
        std::string what = c.what;
        a_conn = s.connect([&] {
            calls.push_back("a");
            // The change is made once; on the second emission this slot only records its call.
            if (once) return;
            once = true;
            if (what == "disconnect a later slot") s.disconnect(b);
            if (what == "disconnect itself") s.disconnect(a_conn);
            if (what == "connect a new slot") s.connect([&] { calls.push_back("new"); });
            if (what == "disconnect all") s.disconnect_all();
        });
        b = s.connect([&] { calls.push_back("b"); });
        s.emit();
        EXPECT_EQ(calls, c.first) << c.what;
        calls.clear();
        s.emit();
        EXPECT_EQ(calls, c.second) << c.what;
    }
}

TEST(Signal, OwnerBoundConnectionDropsWhenOwnerIsFreed) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::Signal<> s;
    int calls = 0;
    auto* owner = tree.root()->add<eng::Node>("Owner");
    // Tied to the owner's life: once the node is freed, the slot is gone without an explicit
    // disconnect.
    auto c = s.connect(owner, [&] { ++calls; });
    s.emit();
    owner->queue_free();
    tree.step();
    EXPECT_FALSE(s.is_connected(c));
    s.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, SignalDestroyedDuringItsOwnEmission) {
    auto s = std::make_unique<eng::Signal<>>();
    int later = 0;
    // Destroys the signal while emit is still running on it, so the emission must not depend on
    // the signal object to reach the next slot.
    s->connect([&] { s.reset(); });
    s->connect([&] { ++later; });  // still called: the emission had begun
    s->emit();
    EXPECT_EQ(later, 1);
}

}  // namespace
