/*
 * Checks that captures nest: a message logged during an inner capture also reaches the outer one,
 * in order, and count matches part of a message.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsExactMessagesAndNests) {
    eng::LogCapture outer;
    eng::log("first");
    {
        eng::LogCapture inner;
        eng::logf("Save failed to {}", "zandrel_v3");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"Save failed to zandrel_v3"});
    }
    eng::log("third");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "Save failed to zandrel_v3", "third"}));
    EXPECT_EQ(outer.count("Save failed"), 1);
}
