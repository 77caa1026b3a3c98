// The final puzzle's camera: its slow free turn, the match at the solve, and the following of a collage
// whose turn keeps going, across the collage's own wrap and across the half turn.
#include "game/puzzle/rotate_puzzle_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "game/puzzle/rotate_puzzle_piece.h"

namespace {

using game::RotatePuzzleCamera;

class RotatePuzzleCameraTest : public testing::Test {
  protected:
    void SetUp() override {
        camera = tree.root()->add<RotatePuzzleCamera>();
        camera->read_collage = [this] { return collage; };
        camera->read_reduced_motion = [this] { return reduced; };
    }
    // The collage turning at `speed` radians a second, wrapped as the title collage wraps its turn.
    void run(double seconds, double speed = 0.0) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
            collage.turn += speed / 60.0;
            if (collage.turn >= eng::TAU) collage.turn -= 2 * eng::TAU;
            const float before = camera->rotation();
            tree.step();
            biggest_step = std::max(biggest_step, std::abs(static_cast<double>(camera->rotation() - before)));
        }
    }
    // The camera's turn that shows the collage as it lies, k quarter turns taken into account.
    static double wrapped(double a) { return std::remainder(a, eng::TAU); }

    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    RotatePuzzleCamera* camera = nullptr;
    RotatePuzzleCamera::Collage collage;
    bool reduced = false;
    double biggest_step = 0.0;
};

TEST_F(RotatePuzzleCameraTest, ItTurnsSlowlyUntilTheMatchAndResetKeepsTheTurn) {
    camera->reset();
    EXPECT_EQ(camera->zoom(), eng::Vec2(0.8f));
    run(10.0);
    EXPECT_NEAR(camera->rotation(), 0.5, 1e-3);
    camera->reset();
    EXPECT_NEAR(camera->rotation(), 0.5, 1e-3) << "the turn carries on";
    reduced = true;
    run(1.0);
    EXPECT_EQ(camera->rotation(), 0.0f) << "held upright under reduced motion";
}

TEST_F(RotatePuzzleCameraTest, TheMatchTurnsAndZoomsOntoTheCollageThenFollowsIt) {
    const struct {
        const char* what;
        double start_turn, collage_turn, collage_speed, title_scale, solved;
    } cases[] = {
        {"still collage", 0.3, 1.0, 0.0, 22.0, 0.0},
        {"turning collage, upside down pieces", 2.0, -0.5, 0.02, 33.0, eng::PI},
        {"reduced motion: the camera stood at 0", 0.0, 0.7, 0.0, 22.0, eng::PI / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->reset();
        camera->set_rotation(static_cast<float>(c.start_turn));
        collage = {c.collage_turn, c.title_scale};
        eng::Task match = camera->match_background_rotation(c.solved);
        run(1.85, c.collage_speed);
        EXPECT_GT(camera->match_background, 0.45);
        EXPECT_LT(camera->match_background, 0.55);
        run(1.9, c.collage_speed);
        EXPECT_TRUE(match.done());
        EXPECT_EQ(camera->match_background, 1.0);
        EXPECT_NEAR(wrapped(camera->rotation() - (-collage.turn + c.solved)), 0.0, 1e-4);
        EXPECT_NEAR(camera->zoom().x, c.title_scale / 22.0, 1e-5);
        // Afterwards it keeps following the collage.
        run(5.0, c.collage_speed);
        EXPECT_NEAR(wrapped(camera->rotation() - (-collage.turn + c.solved)), 0.0, 1e-4);
    }
}

TEST_F(RotatePuzzleCameraTest, FollowingNeverJumpsAWholeTurn) {
    const struct {
        const char* what;
        double start_turn, collage_turn, speed;
    } cases[] = {
        // The target starts a hair short of a half turn away and the collage's turn carries it across.
        {"across the half turn", 0.0, -eng::PI + 0.05, -0.1},
        // The collage wraps its own turn from just under two turns to minus two turns.
        {"across the collage's wrap", 0.0, eng::TAU - 0.02, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->reset();
        camera->set_rotation(static_cast<float>(c.start_turn));
        collage = {c.collage_turn, 22.0};
        biggest_step = 0.0;
        camera->match_background_rotation(0.0);
        run(10.0, c.speed);
        // At most the eased match's own pace plus the collage's, never a turn at once.
        EXPECT_LT(biggest_step, 0.05);
        EXPECT_NEAR(wrapped(camera->rotation() + collage.turn), 0.0, 1e-4);
    }
}

TEST(RotatePuzzlePiece, SpinsAndWrapsWithinTwoTurns) {
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* piece = tree.root()->add<game::RotatePuzzlePiece>();
    tree.run_for(1.0);
    EXPECT_NEAR(piece->rotation(), 1.3, 1e-3);
    tree.run_for(9.0);
    EXPECT_NEAR(std::remainder(piece->rotation() - 13.0, eng::TAU), 0.0, 1e-3);
    EXPECT_LE(piece->rotation(), eng::TAU);
    EXPECT_GE(piece->rotation(), -eng::TAU);
}

}  // namespace
