// A puzzle group as the game builds it, in a running frame with recording jumps and a fixture picture: a
// camera that maps screen points onto world points one to one, recorded sounds and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "game/play/play_camera.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/group_puzzle_game_scene.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/puzzle_geometry.h"
#include "game/puzzle/puzzle_sounds.h"
#include "tests/game/services/frame_harness.h"

namespace test {

struct RecordingSounds : game::PuzzleSounds {
    std::vector<std::string> played;
    void play(const std::string& key) override { played.push_back(key); }
    void play_success_puzzle_music() override { played.push_back("success_puzzle_music"); }
    int count(const std::string& key) const {
        return static_cast<int>(std::count(played.begin(), played.end(), key));
    }
};

struct ScreenIsWorld : game::PlayCamera {
    void set_patchwork_size(eng::Vec2, double) override {}
    bool zoom_with_delta(double) override { return false; }
    eng::Vec2 screen_to_world(eng::Vec2 p) const override { return p; }
    eng::Vec2 world_to_screen(eng::Vec2 p) const override { return p; }
};

class PuzzleFixture : public testing::Test {
  protected:
    void SetUp() override {
        eng::InputMap::global().load_default_actions();
        frame = std::make_unique<RunningFrame>();
        // The frame fixture has no interface icons or prompt texts.
        eng::LogCapture quiet;
        auto built = game::GroupPuzzleGameScene::build();
        group = built.get();
        group->set_sounds(&sounds);
        group->set_camera(&camera);
        group->set_random(&random);
        // Board units are screen points.
        group->group_puzzle_pieces->set_scale(eng::Vec2(1.0f));
        frame->tree->root()->find("GameScene")->add_child(std::move(built));
        frame->tree->run_for(0.1);
    }
    void TearDown() override { frame.reset(); }

    // Opens the puzzle and runs its intro out; play has begun.
    void open(const std::string& name = "d", int pieces = 4, bool replay = false) {
        eng::LogCapture quiet;
        opening = group->show_group(name, pieces, replay);
        frame->tree->run_until([this] { return group->playing; }, 5.0);
        ASSERT_TRUE(group->playing);
        // The last pieces of larger puzzles land after play begins.
        frame->tree->run_for(0.6);
        sounds.played.clear();
    }
    // Puts every piece at the placement `at` gives for its index, at rest on its cell.
    void arrange(const std::function<game::PosRot(int index)>& at) {
        for (int i = 0; i < static_cast<int>(group->puzzle_game_pieces.size()); ++i) {
            game::PuzzleGamePiece* p = piece(i);
            *p->current_pos_rot = at(i);
            p->update_initial_rotation();
            p->set_position(game::PuzzleGeometry::cell_centre(p->current_pos_rot->v, p->dim));
        }
    }
    // Every piece on its placement for orientation k.
    void arrange_solved(int k) {
        arrange([this, k](int i) { return *piece(i)->correct_pos_rot[k]; });
    }
    game::PuzzleGamePiece* piece(int index) const { return group->puzzle_game_pieces.at(index); }
    game::PuzzleGamePiece* piece_on(eng::Vec2i cell) const {
        for (game::PuzzleGamePiece* p : group->puzzle_game_pieces) {
            if (p->current_pos_rot->v == cell) return p;
        }
        return nullptr;
    }
    eng::Vec2 centre(eng::Vec2i cell) const { return game::PuzzleGeometry::cell_centre(cell, group->dim); }

    // --- Input, handed to the group as the tree hands it unhandled events -------------------------
    bool send(eng::InputEvent& event) {
        eng::InputMap::global().advance_frame();
        eng::InputMap::global().observe(event);
        group->_unhandled_input(event);
        return event.handled;
    }
    bool touch(int finger, bool pressed, eng::Vec2 at) {
        eng::InputEventScreenTouch e;
        e.index = finger;
        e.pressed = pressed;
        e.position = at;
        return send(e);
    }
    bool drag(int finger, eng::Vec2 at) {
        eng::InputEventScreenDrag e;
        e.index = finger;
        e.position = at;
        return send(e);
    }
    // A press of the action and its release, as the stick translator sends them.
    bool action(const char* name) {
        eng::InputEventAction e;
        e.action = name;
        e.pressed = true;
        const bool handled = send(e);
        eng::InputEventAction up;
        up.action = name;
        up.pressed = false;
        eng::InputMap::global().observe(up);
        return handled;
    }
    bool key(int keycode, bool echo = false) {
        eng::InputEventKey e;
        e.keycode = keycode;
        e.pressed = true;
        e.echo = echo;
        const bool handled = send(e);
        eng::InputEventKey up;
        up.keycode = keycode;
        up.pressed = false;
        eng::InputMap::global().observe(up);
        return handled;
    }
    bool mouse(int button) {
        eng::InputEventMouseButton e;
        e.button = button;
        e.pressed = true;
        const bool handled = send(e);
        eng::InputEventMouseButton up;
        up.button = button;
        up.pressed = false;
        eng::InputMap::global().observe(up);
        return handled;
    }
    // Taps a piece off its cell and drops it on another: press, drag there, release.
    void swap_by_touch(eng::Vec2i from, eng::Vec2i to) {
        touch(0, true, centre(from));
        for (int i = 0; i < 12; ++i) drag(0, centre(to));
        touch(0, false, centre(to));
    }
    void settle(double seconds = 0.6) { frame->tree->run_for(seconds); }

    FrameEnvironment environment;
    std::unique_ptr<RunningFrame> frame;
    RecordingSounds sounds;
    ScreenIsWorld camera;
    eng::RandomSource random{5};
    game::GroupPuzzleGameController* group = nullptr;
    eng::Task opening;
};

}  // namespace test
