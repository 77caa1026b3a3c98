// The credits fit on a 1280x720 window and on a phone's screen held either way, in every shipped language:
// every line inside the backdrop and on screen, none under OK.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/menus/group_credits_scene.h"
#include "game/widgets/black_background.h"
#include "game/widgets/slide_container.h"
#include "tests/game/menus/game_window_fixture.h"

namespace {

bool encloses(const eng::Rect2& outer, const eng::Rect2& inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

struct Screen {
    const char* name;
    eng::Vec2i window;
    // A phone's edge of six inches: the interface is drawn twice as large as on a desktop.
    bool phone;
    eng::Vec2 visible;
};

class CreditsFit : public test::GameRun, public testing::WithParamInterface<Screen> {
  protected:
    CreditsFit() : GameRun(GetParam().window) {}
    void SetUp() override {
        if (GetParam().phone) user_args = {"--lei", "6"};
        GameRun::SetUp();
    }
};

TEST_P(CreditsFit, EveryLineFitsInEveryLanguage) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    ASSERT_NEAR(visible_size().x, GetParam().visible.x, 1.0f);
    ASSERT_NEAR(visible_size().y, GetParam().visible.y, 1.0f);
    game::GroupCreditsController* c = credits();
    const eng::Rect2 screen({0.0f, 0.0f}, visible_size());
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        SCOPED_TRACE(code);
        game::LanguageSwitch::set_language(code);
        eng::Task show = c->show_group();
        ASSERT_TRUE(run_until([&] { return show.done(); }, 6.0));
        run(0.1);
        const eng::Rect2 backdrop = c->credits_background->global_rect();
        const eng::Rect2 ok = c->button_ok->global_rect();
        EXPECT_TRUE(encloses(screen, backdrop));
        EXPECT_TRUE(encloses(screen, ok));
        for (game::SlideItem* item : c->slide_vbox_container->slide_items()) {
            auto* label = dynamic_cast<eng::Label*>(item->content());
            ASSERT_TRUE(label);
            SCOPED_TRACE(label->text());
            const eng::Rect2 r = label->global_rect();
            EXPECT_GE(r.position.x, backdrop.position.x);
            EXPECT_LE(r.end().x, backdrop.end().x);
            EXPECT_GE(r.position.y, backdrop.position.y);
            EXPECT_LE(r.end().y, ok.position.y) << "above OK";
            // Wrapped inside its width: no line of it runs wider than the label.
            EXPECT_LE(label->layout().size().x, r.size.x + 1.0f);
        }
        eng::Task hide = c->hide_group();
        ASSERT_TRUE(run_until([&] { return hide.done(); }, 3.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CreditsFit,
                         testing::Values(Screen{"desktop", {1280, 720}, false, {1280.0f, 720.0f}},
                                         Screen{"phone_sideways", {2340, 1080}, true, {1083.0f, 500.0f}},
                                         Screen{"phone_upright", {1080, 2340}, true, {500.0f, 1083.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
