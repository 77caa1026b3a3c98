/*
 * Checks how seconds become clock text, and how a countdown label picks its text, tint and tick
 * sound. The label remembers the time it last showed, so the result of a call depends on the calls
 * before it.
 */
#include "game/widgets/timer_label.h"

#include <string>
#include <vector>

#include "tests/game/widgets/widget_fixture.h"

namespace {

using game::TimerLabel;

const eng::Color RED(1.0f, 0.0f, 0.0f, 1.0f);
const eng::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);

TEST(TimerLabelText, MinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes never roll over into hours: 3665 = 61 * 60 + 5 gives 61:05. Negative times read as
    // zero.
    const Case cases[] = {{0, "0:00"},     {9, "0:09"},   {59, "0:59"},    {60, "1:00"},
                          {75, "1:15"},    {125, "2:05"}, {3599, "59:59"}, {3600, "60:00"},
                          {3665, "61:05"}, {-1, "0:00"},  {-125, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimerLabel::format_time(c.seconds), c.text) << c.seconds;
}

class TimerLabelTest : public WidgetFixture {
  public:
    void SetUp() override {
        WidgetFixture::SetUp();
        label = layer->add<TimerLabel>("Timer", "--:--");
    }
    TimerLabel* label = nullptr;
};

TEST_F(TimerLabelTest, CountdownTicksAndBlinksInTheLastTenSeconds) {
    struct Step {
        int time;
        bool flash;
        const char* text;
        eng::Color tint;
        bool ticks;
    };
    // The rows run in order on one label. The second 9 is silent because the time did not change,
    // and -3 is silent because the clock already stands at 0. With flashing on, even seconds from
    // 10 down are red and odd ones white.
    const Step steps[] = {
        {11, true, "0:11", WHITE, false},    {10, true, "0:10", RED, true},
        {9, true, "0:09", WHITE, true},      {9, true, "0:09", WHITE, false},
        {5, false, "0:05", WHITE, false},    {4, true, "0:04", RED, true},
        {0, true, "0:00", RED, true},        {-3, true, "0:00", RED, false},
        {3600, true, "60:00", WHITE, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        services.sounds.clear();
        label->set_time(s.time, s.flash);
        EXPECT_EQ(label->text(), s.text);
        EXPECT_EQ(label->modulate(), s.tint);
        EXPECT_EQ(services.sounds, s.ticks ? std::vector<std::string>{"timer"} : std::vector<std::string>{});
        EXPECT_EQ(label->time_on_the_clock, std::max(s.time, 0));
    }
}

TEST_F(TimerLabelTest, FirstZeroAfterStartChangesNothing) {
    // Grey is neither of the label's two tints, so a change to either would show.
    label->set_modulate(eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
    for (int time : {0, -7}) {
        label->set_time(time);
        EXPECT_EQ(label->text(), "--:--");
        EXPECT_EQ(label->modulate(), eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
        EXPECT_TRUE(services.sounds.empty());
    }
}

}  // namespace
