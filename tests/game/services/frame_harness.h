// A running game frame for tests: the flow controller and the save service in a tree beside a game scene
// of recording groups, a fresh user-data folder, the frame fixture as content, and recording platforms.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/locale_code.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/data/user_data.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "game/flow/achievement_pop_group_protocol.h"
#include "game/flow/achievements_group_protocol.h"
#include "game/flow/flash_screen_protocol.h"
#include "game/flow/flow_controller.h"
#include "game/flow/flow_jumps.h"
#include "game/flow/game_active_listener.h"
#include "game/flow/puzzle_count_group_protocol.h"
#include "game/flow/title_group_protocol.h"
#include "game/services/platform_services.h"
#include "game/services/save_data.h"
#include "tests/support/temp_folder.h"

namespace test {

using Calls = std::vector<std::string>;

// One class answers every group protocol, so the same node type can stand at any place in the
// scene. The node name in front of each note tells the groups apart: a node named
// GroupAchievementPop asked to pop no_misses writes
// "GroupAchievementPop.pop_achievement(no_misses)".
struct RecordingGroup : eng::Node,
                        game::TitleGroupProtocol,
                        game::AchievementsGroupProtocol,
                        game::PuzzleCountGroupProtocol,
                        game::AchievementPopGroupProtocol,
                        game::FlashScreenProtocol,
                        game::GameActiveListener {
    RecordingGroup(std::string name, Calls& calls) : eng::Node(std::move(name)), calls(calls) {}
    // A reference, so the list has to outlive the node. Groups that share one list leave their
    // notes in the order in which they were called, across all of them.
    Calls& calls;
    void note(const std::string& what) { calls.push_back(this->name() + "." + what); }
    void set_expansion_set(const game::ExpansionSetResource& set) override {
        note("set_expansion_set(" + set.id + ")");
    }
    void update_button_play_text() override { note("update_button_play_text"); }
    void switched_expansion() override { note("switched_expansion"); }
    void update_achievements() override { note("update_achievements"); }
    // The co_return makes this a coroutine. It awaits nothing, so once started it runs to its end
    // without giving control back halfway.
    eng::Task hide_group() override {
        note("hide_group");
        co_return;
    }
    void update_puzzle_count() override { note("update_puzzle_count"); }
    void pop_achievement(const std::string& id) override { note("pop_achievement(" + id + ")"); }
    eng::Task flash() override {
        note("flash");
        co_return;
    }
    void _on_game_active(bool active) override {
        note(std::string("_on_game_active(") + (active ? "true" : "false") + ")");
    }
};

// Stands in for the real jumps: a request is written down and no screen changes. Arguments are
// joined with commas in parameter order, so jump_to_puzzle_game with "title", "cat" and 24 becomes
// "jump_to_puzzle_game(title,cat,24)".
struct RecordingJumps : game::FlowJumps {
    explicit RecordingJumps(Calls& calls) : calls(calls) {}
    Calls& calls;
    eng::Task jump_to_title(std::string caller) override { return note("jump_to_title(" + caller + ")"); }
    eng::Task jump_to_game(std::string caller, std::string name) override {
        return note("jump_to_game(" + caller + "," + name + ")");
    }
    eng::Task jump_to_success(std::string caller) override { return note("jump_to_success(" + caller + ")"); }
    eng::Task jump_to_options(std::string caller) override { return note("jump_to_options(" + caller + ")"); }
    eng::Task jump_to_credits(std::string caller) override { return note("jump_to_credits(" + caller + ")"); }
    eng::Task jump_to_achievements(std::string caller) override {
        return note("jump_to_achievements(" + caller + ")");
    }
    eng::Task jump_to_language(std::string caller) override {
        return note("jump_to_language(" + caller + ")");
    }
    eng::Task jump_to_puzzle_game(std::string caller, std::string name, int pieces) override {
        return note("jump_to_puzzle_game(" + caller + "," + name + "," + std::to_string(pieces) + ")");
    }
    eng::Task jump_to_puzzle_game_select(std::string caller) override {
        return note("jump_to_puzzle_game_select(" + caller + ")");
    }
    // The void requests write to the list directly, because note below is a coroutine and its Task
    // would have no one to take it.
    void final_puzzle_just_solved() override { calls.push_back("final_puzzle_just_solved"); }
    void confirm_app_quit() override { calls.push_back("confirm_app_quit"); }
    void confirm_game_quit(std::string group) override {
        calls.push_back("confirm_game_quit(" + group + ")");
    }

    // The text is taken by value on purpose. A coroutine keeps its value parameters in its own
    // frame, whereas a reference to the callers' temporary strings could dangle if the body ran
    // after the call returned.
    eng::Task note(std::string what) {
        calls.push_back(std::move(what));
        co_return;
    }
};

// Services that are all available and note every call.
struct RecordingPlatform : game::PlatformServices {
    // One flag answers for cloud, Game Center and Steam alike. The recording methods don't look at
    // it, so an empty list with the flag off proves that the calling code held back, not that this
    // class dropped the call.
    explicit RecordingPlatform(bool available = true) : available(available) {}
    bool available;
    Calls calls;
    std::map<std::string, std::string> cloud;

    bool cloud_available() const override { return available; }
    void cloud_synchronize() override { calls.push_back("cloud.synchronize"); }
    // An unknown key reads as an empty string and, because find is used, adds no entry to the map.
    // Reads are not noted in calls.
    std::string cloud_get(const std::string& key) const override {
        auto found = cloud.find(key);
        return found == cloud.end() ? std::string() : found->second;
    }
    // Only the key goes into the call list; the text lands in the cloud map, where a later
    // cloud_get finds it.
    void cloud_set(const std::string& key, const std::string& text) override {
        calls.push_back("cloud.set(" + key + ")");
        cloud[key] = text;
    }
    bool game_center_available() const override { return available; }
    void game_center_authenticate() override { calls.push_back("gc.authenticate"); }
    // fmt writes the shortest text that reads back as the same double, so 70.0 appears as "70" and
    // 60 of 3600 as "1.6666666666666667". Expected strings in the tests depend on this form, and
    // on banner being written as true or false.
    void game_center_report_achievement(const std::string& id, double percent, bool banner) override {
        calls.push_back(fmt::format("gc.report({},{},{})", id, percent, banner));
    }
    void game_center_submit_score(const std::string& id, int value) override {
        calls.push_back(fmt::format("gc.score({},{})", id, value));
    }
    bool steam_available() const override { return available; }
    void steam_overlay_top_left() override { calls.push_back("steam.overlay"); }
    void steam_set_stat(const std::string& stat, int value) override {
        calls.push_back(fmt::format("steam.stat({},{})", stat, value));
    }
    void steam_indicate_progress(const std::string& id, int progress, int target) override {
        calls.push_back(fmt::format("steam.progress({},{},{})", id, progress, target));
    }
    void steam_unlock(const std::string& id) override { calls.push_back("steam.unlock(" + id + ")"); }

    // Calls that are not cloud traffic.
    Calls reports() const {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The two single calls are compared whole, which keeps other "gc." and "steam."
        // notes in the result, in their original order.
        Calls out;
        for (const auto& c : calls) {
            if (c.rfind("cloud.", 0) != 0 && c != "gc.authenticate" && c != "steam.overlay") out.push_back(c);
        }
        return out;
    }
};

inline std::string fixture_root() { return std::string(PATCHWORK_TEST_FIXTURES_DIR) + "/frame"; }

// Process-wide settings every frame test starts from; they nest, each restoring what it found.
struct FrameEnvironment {
    // Declared first, so the folder exists before the constructor body points the user-data root
    // at it. It is also destroyed last, after the destructor body has moved the root elsewhere.
    TempFolder user;
    // The initializers read the current root, features and arguments before the body overrides
    // them. The count is tested before it is raised: the first environment sees 0 and gets outer_
    // = false, one made inside it sees 1 and gets outer_ = true.
    explicit FrameEnvironment(std::vector<std::string> features = {"zandrel", "pc"})
        : outer_(depth()++ > 0),
          previous_root_(eng::UserData::root()),
          previous_features_(eng::Os::features()),
          previous_args_(eng::Os::user_args()) {
        eng::UserData::set_root(user.path());
        eng::set_content_root(fixture_root());
        eng::Os::set_features_override(std::move(features));
        eng::Os::set_user_args({});
        eng::LocaleCode::set_system_override("en_US");
        eng::Translations::instance().load(fixture_root());
        // A fixed seed makes random draws the same in every run, whichever tests ran before.
        eng::RandomSource::global().seed(7);
    }
    ~FrameEnvironment() {
        --depth();
        eng::Os::set_user_args(previous_args_);
        // A nested environment hands the values it found back to the one around it. The outermost
        // one removes the overrides instead, since writing back the features it read would leave
        // them standing as an override.
        if (outer_) {
            eng::UserData::set_root(previous_root_);
            eng::Os::set_features_override(previous_features_);
        } else {
            eng::UserData::set_root({});
            eng::Os::set_features_override(std::nullopt);
        }
    }
    // A copy would run the destructor a second time for a single increment, and the nesting count
    // would go wrong.
    FrameEnvironment(const FrameEnvironment&) = delete;
    FrameEnvironment& operator=(const FrameEnvironment&) = delete;

  private:
    // Defined inside the class and therefore inline, so all test sources linked into one program
    // share this single counter.
    static int& depth() {
        static int value = 0;
        return value;
    }
    // True when another environment was already alive at construction, that is, when this one is
    // nested.
    bool outer_;
    std::filesystem::path previous_root_;
    std::vector<std::string> previous_features_;
    std::vector<std::string> previous_args_;
};

// The services and a game scene of recording groups, added the way the game adds them.
struct RunningFrame {
    // The recording nodes and jumps hold references to this list. The frame can be neither copied
    // nor moved, because of its unique_ptr and its declared destructor, so the address stays good
    // for its whole life.
    Calls calls;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<eng::SceneTree> tree;
    // Both pointers look into the tree, which owns the nodes. They are valid only as long as the
    // tree is.
    game::FlowController* flow = nullptr;
    game::SaveData* save = nullptr;

    // With no argument the services report themselves as unavailable. Tests about reporting pass
    // in their own platform and keep a pointer to read its calls.
    explicit RunningFrame(
        std::shared_ptr<RecordingPlatform> services = std::make_shared<RecordingPlatform>(false))
        : platform(std::move(services)) {
        // The fixture's unlock orders have no patchwork tables: keep the validator's findings off the output.
        eng::LogCapture quiet;
        // With a manual clock, time moves when a test steps the tree, so results do not depend on
        // the speed of the machine.
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{.manual_clock = true});
        auto holder = std::make_unique<eng::Node>("Game");
        auto flow_node = std::make_unique<game::FlowController>();
        // The recording jumps are in place before the controller joins any parent, so no request
        // can reach it without them.
        flow_node->set_jumps(std::make_unique<RecordingJumps>(calls));
        // Taken before the move on the next line, which leaves flow_node empty.
        flow = flow_node.get();
        holder->add_child(std::move(flow_node));
        save = static_cast<game::SaveData*>(holder->add_child(std::make_unique<game::SaveData>(platform)));
        auto scene = std::make_unique<eng::Node>("GameScene");
        for (const char* name : {"GroupTitle", "GroupGame", "GroupAchievements", "CameraMain"}) {
            scene->add_child(std::make_unique<RecordingGroup>(name, calls));
        }
        // The overlay repeats a fixed nesting: FlashScreen sits directly under Overlay, while the
        // puzzle count and achievement pop groups sit under Overlay, FullScreen, SafeArea.
        // Renaming or moving a node here changes the path at which it can be found.
        auto* overlay = scene->add_child(std::make_unique<eng::Node>("Overlay"));
        auto* panel = overlay->add_child(std::make_unique<eng::Node>("FullScreen"));
        overlay->add_child(std::make_unique<RecordingGroup>("FlashScreen", calls));
        auto* safe = panel->add_child(std::make_unique<eng::Node>("SafeArea"));
        safe->add_child(std::make_unique<RecordingGroup>("GroupPuzzleCount", calls));
        safe->add_child(std::make_unique<RecordingGroup>("GroupAchievementPop", calls));
        holder->add_child(std::move(scene));
        // The whole branch is built before it joins the root, so services and groups enter the
        // tree together and none of them meets a half-built scene.
        tree->root()->add_child(std::move(holder));
        tree->mark_ready();
    }
    // Nodes may still write while they are torn down, as the save service does, so the tree goes
    // while the call list and platform are alive.
    ~RunningFrame() { tree.reset(); }

    // Dereferenced without a check: the save data must have a current expansion, which the frame
    // fixture has to provide.
    game::SaveDataExpansion& progress() { return *save->data->get_expansion(); }
};

}  // namespace test
