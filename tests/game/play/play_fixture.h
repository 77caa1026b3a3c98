// Stand-ins for the game frame and the play camera, a small patchwork written into a scratch content root,
// and a fixture that builds the play group over them in a tree driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/play/play_camera.h"
#include "game/play/play_services.h"
#include "game/resources/patchwork_unlock_info_resource.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "tests/support/temp_folder.h"

namespace test {

// The frame's services as plain fields, recording the jumps and sounds asked for.
class FakePlayServices : public game::PlayServices {
  public:
    std::string expansion = "testexp";
    int countdown = 4;
    bool no_limits = false;
    bool fast = false;
    bool sound_on = true;
    game::GameMode mode = game::GameMode::REGULAR;
    // The counters start at -1, not 0, so a test that reads 1 after one find or one miss also
    // shows that starting a play has set them to zero.
    double time_taken = -1.0, hint_time = -1.0;
    int hints = -1, mistakes = -1, objects_found = -1;
    bool win_puzzle = true;
    bool complete = false;
    // Handed out as the next patchwork to unlock unless complete is set, in which case the getter
    // gives null whatever stands here.
    std::shared_ptr<game::PatchworkUnlockInfoResource> next;
    std::shared_ptr<game::PatchworkUnlockOrderResource> order =
        std::make_shared<game::PatchworkUnlockOrderResource>();
    int achievement_objects_found = 0;
    // One text per call, in the order made, with the parts joined by colons. Tests compare these
    // texts exactly, so a change of format here breaks them.
    std::vector<std::string> calls;
    // Runs at jump_to_success, as the real jump turns the play off before its first wait.
    std::function<void()> on_jump_to_success;

    std::string current_expansion() const override { return expansion; }
    int tutorial_countdown() const override { return countdown; }
    bool no_time_limits() const override { return no_limits; }
    bool fast_hints() const override { return fast; }
    bool sfx() const override { return sound_on; }
    // Progress of 1 on objects_found is recorded as "achievement:objects_found:1", with ":report"
    // added when the caller asks for a report. The counter is also summed, as each call brings an
    // increase and not a total.
    void achievement_set_progress(const std::string& id, int counter, bool report) override {
        calls.push_back("achievement:" + id + ":" + std::to_string(counter) + (report ? ":report" : ""));
        if (id == "objects_found") achievement_objects_found += counter;
    }
    // This and the accessors below hand out references to the fields. The play writes straight
    // into them, and a test can change the mode or the clock in the middle of a play.
    game::GameMode& game_mode() override { return mode; }
    double& game_time_taken() override { return time_taken; }
    double& game_hint_time() override { return hint_time; }
    int& game_hints_used() override { return hints; }
    int& game_mistakes_made() override { return mistakes; }
    int& game_objects_found() override { return objects_found; }
    bool& game_win_puzzle() override { return win_puzzle; }
    bool game_complete() const override { return complete; }
    std::shared_ptr<game::PatchworkUnlockInfoResource> get_next_patchwork_to_unlock() const override {
        return complete ? nullptr : next;
    }
    const game::PatchworkUnlockOrderResource* current_patchwork_unlock_order() const override {
        // The pointer is lent and order keeps ownership, so replacing order ends the life of what
        // was handed out unless someone else shares it.
        return order.get();
    }
    void jump_to_success(const std::string& caller) override {
        calls.push_back("jump_to_success:" + caller);
        // The call is recorded before the hook runs. The hook may be empty, and calling an empty
        // std::function throws, hence the check.
        if (on_jump_to_success) on_jump_to_success();
    }
    void jump_to_title(const std::string& caller) override { calls.push_back("jump_to_title:" + caller); }
    void confirm_game_quit(const std::string& caller) override {
        calls.push_back("confirm_game_quit:" + caller);
    }
    void play_sound(const std::string& key, float pitch) override {
        // std::to_string writes six decimals, so 0.9 becomes "0.900000" and is cut to "0.9".
        // Pitches that differ after the first decimal look the same in the record.
        calls.push_back("sound:" + key + ":" + std::to_string(pitch).substr(0, 3));
    }
    // Counts whole matches, not prefixes: a call recorded with ":report" is not counted under the
    // text without it.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// A camera that looks at `position` with `zoom` visible units per patchwork unit over a visible area.
class FakeCamera : public game::PlayCamera {
  public:
    // The same size that PlayFixture gives the global Gui, so screen points mean the same to both.
    eng::Vec2 visible{1280.0f, 720.0f};
    eng::Vec2 position{0.0f};
    float zoom = 1.0f;
    eng::Vec2 patchwork_size{0.0f};
    double sprite_scale_factor = 0.0;
    // The answer given by zoom_with_delta, so a test can act out a zoom step that is refused.
    bool zoom_starts = true;
    std::vector<double> zoom_deltas;

    void set_patchwork_size(eng::Vec2 size, double factor) override {
        patchwork_size = size;
        sprite_scale_factor = factor;
    }
    bool zoom_with_delta(double delta) override {
        // Recorded before the answer is given, so refused steps are in the list as well.
        zoom_deltas.push_back(delta);
        return zoom_starts;
    }
    // The middle of the visible area shows position. With position (0, 0) and zoom 1, the screen
    // point (980, 500) is the patchwork point (340, 140). The zoom must not be 0, as it divides
    // here.
    eng::Vec2 screen_to_world(eng::Vec2 s) const override { return position + (s - visible * 0.5f) / zoom; }
    // The exact inverse of screen_to_world: with the same settings (0, 300) goes to (640, 660).
    eng::Vec2 world_to_screen(eng::Vec2 w) const override { return visible * 0.5f + (w - position) * zoom; }
};

inline std::shared_ptr<game::PatchworkUnlockInfoResource> entry(const std::string& name, int to_find,
                                                                int maximum_multiples,
                                                                eng::Vec2 size = {1000, 800}) {
    // Makes a new resource at every call, so a test may change its entry without touching
    // another's. The one white colour keeps the list of colours from being empty.
    auto e = std::make_shared<game::PatchworkUnlockInfoResource>();
    e->patchwork_name = name;
    e->to_find = to_find;
    e->maximum_multiples = maximum_multiples;
    e->size = size;
    e->colors = {eng::Color(1, 1, 1, 1)};
    return e;
}

// The corners are in patchwork units with (x0, y0) the smaller one. Both sides must be longer than
// 4, because write_tiny makes the image 4 pixels smaller than the box.
struct TinyRow {
    std::string name;
    int x0, y0, x1, y1;
    std::string sprite;
};

// The patchwork "tiny" of the expansion "testexp": boxes that overlap on purpose, a multiple over the
// play's limit, and names without a usable translation.
inline const std::vector<TinyRow>& tiny_rows() {
    // Built at the first call and kept, so the reference stays valid for the whole run. The order
    // counts: it is the order of the sprites in the picture, and the rows of one name are its
    // instances 0, 1, 2 from the top down.
    static const std::vector<TinyRow> rows = {
        {"APPLE", -100, -100, 0, 0, "apple_1"},     {"BALL", 10, 10, 60, 60, "ball_1"},
        {"BALL", 50, 50, 120, 120, "ball_2"},       {"BALL", 200, 200, 250, 250, "ball_3"},
        {"CAT", -50, -50, 50, 50, "cat_1"},         {"DOG", 300, -300, 400, -200, "dog_1"},
        {"EGG", -400, 200, -300, 300, "egg_1"},     {"FROG", -450, -350, -420, -320, "frog_1"},
        {"FROG", -410, -350, -380, -320, "frog_2"}, {"FROG", -370, -350, -340, -320, "frog_3"},
        {"FROG", -330, -350, -300, -320, "frog_4"}, {"FROG", -290, -350, -260, -320, "frog_5"},
        {"GOAT", 300, 100, 380, 180, "goat_1"},
    };
    return rows;
}

// The factor comes as text and goes into the table as it is, so the caller writes it as a real
// number, such as "1.5".
inline std::string tiny_object_table(const std::string& factor = "1.0") {
    std::string t = "table 1\n";
    // A name with one row belongs in SINGLES and one with several in MULTIPLES. A row added to
    // tiny_rows under a new name needs an entry in one of these two lists.
    t += "SINGLES: list = [\"APPLE\", \"CAT\", \"DOG\", \"EGG\", \"GOAT\"]\n";
    t += "MULTIPLES: list = [\"BALL\", \"FROG\"]\n";
    t += "SPRITE_SCALE_FACTOR: real = " + factor + "\n";
    t += "OBJECTS: list = [\n";
    for (const TinyRow& r : tiny_rows()) {
        // The box is written as two corner points, the smaller first. For APPLE they are (-100,
        // -100) and (0, 0), followed by the sprite id apple_1.
        t += "{\"n\": \"" + r.name + "\", \"bb\": [{\"x\": " + std::to_string(r.x0) +
             ", \"y\": " + std::to_string(r.y0) + "}, {\"x\": " + std::to_string(r.x1) +
             ", \"y\": " + std::to_string(r.y1) + "}], \"s\": \"" + r.sprite + "\"},\n";
    }
    return t + "]\n";
}

// Writes "tiny" (tables, one image per sprite, English and Arabic names) below `root`.
inline void write_tiny(const TempFolder& root, const std::string& factor = "1.0") {
    root.write("assets/patchworks/testexp/tiny_data", tiny_object_table(factor));
    std::string split = "table 1\nATLAS_COUNT: int = 1\nOBJECTS = [\n";
    int shade = 0;
    for (const TinyRow& r : tiny_rows()) {
        // The split table places a sprite by the centre of its box. These are whole numbers, as
        // the table takes no fractions; the sums in tiny_rows are even, so nothing is rounded.
        int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
        split += "{\"f\": \"" + r.sprite + "\", \"x\": " + std::to_string(cx) +
                 ", \"y\": " + std::to_string(cy) + "},\n";
        // A box of 50 gives an image of 46 pixels, and the smallest boxes, of 30, give 26. The
        // shade makes the images differ: over 13 rows red climbs from 0.2 to 0.8 and blue falls
        // from 0.8 to 0.2, and from the 18th row on they would leave the range 0 to 1.
        eng::Image image(r.x1 - r.x0 - 4, r.y1 - r.y0 - 4,
                         eng::Color(0.2f + 0.05f * shade, 0.4f, 0.8f - 0.05f * shade, 1));
        ++shade;
        // The image is saved by path and not through the scratch folder's write, so the folder has
        // to exist first. From the second row on this call changes nothing.
        std::filesystem::create_directories(root / "assets/patchworks/testexp/split/tiny");
        image.save_png((root / ("assets/patchworks/testexp/split/tiny/" + r.sprite + ".png")).string());
    }
    root.write("assets/patchworks/testexp/split/tiny/objects_data", split + "]\n");
    // DOG is translated by its own key and EGG by an empty text; these are the two names without a
    // usable translation, here and in the Arabic file.
    root.write("translations/objects/en.csv",
               "key,text\nAPPLE,Apple\nBALL,Ball\nCAT,Cat\nDOG,DOG\nEGG,\nFROG,Frog\nGOAT,Goat\n");
    root.write("translations/objects/ar.csv",
               "key,text\nAPPLE,تفاحة\nBALL,كرة\nCAT,قطة\nDOG,DOG\nEGG,\nFROG,ضفدع\nGOAT,ماعز\n");
}

// A tree with the play group built over the fakes and "tiny" in a scratch content root.
class PlayFixture : public testing::Test {
  protected:
    // The order matters: the files come first, then the content root and the translations that
    // read them, then the shared Gui and cache are reset, and last the group is built over it all.
    void SetUp() override {
        write_tiny(root);
        // The scratch root holds nothing but what is written into it, so the spotlight shader is
        // copied over from the content folder that the build names.
        std::ifstream shader(std::filesystem::path(PATCHWORK_TEST_CONTENT_DIR) / "shaders/spotlight");
        root.write("shaders/spotlight", std::string(std::istreambuf_iterator<char>(shader), {}));
        eng::set_content_root(root.path());
        // The cache is shared by the tests in one process. Clearing it keeps textures of an
        // earlier scratch root out of this one.
        eng::TextureCache::clear();
        eng::Translations::instance().load(root.path());
        eng::Translations::instance().set_locale("en");
        eng::Gui::global().reset();
        eng::Gui::global().set_visible_size({1280.0f, 720.0f});
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        services.next = entry("goat", 3, 4);
        services.order->patchwork_unlock_order = {entry("tiny", 2, 0), entry("last", 4, 3)};
        // The hook reads group when it runs, not now, so it may be set before the group exists.
        services.on_jump_to_success = [this] { group->_on_game_active(false); };
        // Declared outside the block so that the group outlives the log capture, which should
        // silence the build and nothing after it.
        std::unique_ptr<game::GroupGameController> built;
        {
            // The scratch root has no sounds: the group plays silently.
            eng::LogCapture quiet;
            built = game::GroupGameScene::build(&services, &camera);
        }
        built->set_random(&random);
        // The tree takes ownership and group is a plain pointer into it. The cast is sound because
        // the node added is the controller built above.
        group = static_cast<game::GroupGameController*>(tree->root()->add_child(std::move(built)));
    }
    void TearDown() override {
        // The tree goes first, while the services, the camera and the random source that the group
        // points to still exist, and before the shared Gui and cache are emptied under its nodes.
        tree.reset();
        eng::Gui::global().reset();
        eng::TextureCache::clear();
    }

    // Starts a play of "tiny" as the flow controller would, ready for taps.
    void start_play() {
        // A failed assertion here leaves this helper but not the test that called it. The
        // patchwork must be chosen before it is loaded, and loaded before it is shown.
        ASSERT_TRUE(group->new_patchwork(entry("tiny", 2, 0)));
        group->show_group();
        ASSERT_TRUE(group->load_patchwork_now());
        group->show_patchwork();
        // Waits out the one second fade-in. The play is turned on after it, so the play's clock
        // starts from zero and not from 1.1 s.
        tree->run_for(1.1);
        group->show_buttons();
        group->_on_game_active(true);
    }
    // Makes the list by hand: the given names in this order, from their first rows.
    void set_list(const std::vector<std::string>& names) {
        // Sets the same patchwork that the data below is read from, so that the ids in the list
        // fit the table the hit test uses.
        group->current_patchwork_info = entry("tiny", 2, 0);
        group->objects_to_find.clear();
        const auto* data = group->get_patchwork_data("tiny");
        ASSERT_NE(data, nullptr);
        for (const std::string& name : names) {
            // Finds the first object of that name. Its index becomes the entry's id, and its count
            // tells how many instances the name has.
            auto it = std::find_if(data->objects.begin(), data->objects.end(),
                                   [&](auto& o) { return o.name == name; });
            ASSERT_NE(it, data->objects.end()) << name;
            game::GroupGameController::ObjectToFind e;
            e.id = static_cast<int>(it - data->objects.begin());
            e.name = name;
            e.count = it->count;
            // One flag per instance, none found yet: BALL gets three and GOAT one. The hit test
            // and the hint go by these flags.
            e.found_multi.assign(static_cast<std::size_t>(it->count), false);
            group->objects_to_find.push_back(e);
        }
        // Counts names, not instances, so a list of BALL and GOAT counts as 2 although it holds
        // four boxes.
        group->find_objects_count = static_cast<int>(names.size());
    }
    std::vector<std::string> list_names() const {
        std::vector<std::string> out;
        for (const auto& e : group->objects_to_find) out.push_back(e.name);
        return out;
    }
    // The screen point that shows a patchwork point through the fake camera.
    eng::Vec2 screen(eng::Vec2 world) const { return camera.world_to_screen(world); }

    // What the group points to is declared above the tree, so it outlives the tree even without
    // TearDown.
    TempFolder root;
    FakePlayServices services;
    FakeCamera camera;
    eng::RandomSource random{42};
    std::unique_ptr<eng::SceneTree> tree;
    game::GroupGameController* group = nullptr;
};

}  // namespace test
