// A running frame whose jumps drive a recording flow scene, for timelines of the jumps and questions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/flow_controller_jumps.h"
#include "tests/game/flow/recording_flow_scene.h"
#include "tests/game/services/frame_harness.h"

namespace test {

using Lines = std::vector<std::string>;

struct FlowJumpsTest : ::testing::Test {
    FrameEnvironment environment;
    std::unique_ptr<RunningFrame> frame;
    Timeline timeline;
    RecordingFlowScene* scene = nullptr;

    void SetUp() override {
        frame = std::make_unique<RunningFrame>();
        timeline.tree = frame->tree.get();
        auto recording = std::make_unique<RecordingFlowScene>(timeline);
        scene = recording.get();
        frame->flow->set_jumps(std::make_unique<game::FlowControllerJumps>(std::move(recording)));
        frame->flow->game_active.connect([this](bool active) {
            timeline.note(std::string("game_active(") + (active ? "true)" : "false)"));
        });
        // The start-up jump runs through first.
        frame->tree->run_for(6.0);
        timeline.restart();
    }

    game::FlowController& flow() { return *frame->flow; }
    void reduced_motion(bool on) { frame->save->data->set_reduced_motion(on); }

    // Runs a started jump for `seconds` and checks that it gave back control at its first suspension: what
    // it did before any frame passed are exactly the steps at 0.00.
    Lines drive(eng::Task task, double seconds) {
        const Lines before = timeline.lines;
        EXPECT_TRUE(task.pending()) << "a jump goes on over later frames";
        frame->tree->run_for(seconds);
        EXPECT_TRUE(task.done()) << "the jump ended within " << seconds << " s";
        Lines at_start;
        for (const auto& line : timeline.lines) {
            if (line.rfind("0.00 ", 0) == 0) at_start.push_back(line);
        }
        EXPECT_EQ(before, at_start);
        return timeline.lines;
    }
};

}  // namespace test
