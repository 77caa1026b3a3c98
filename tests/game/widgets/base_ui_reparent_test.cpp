/*
 * Builds a screen group holding an interface layer and checks how the layer spreads its items over
 * its panels by their group tags, when it adds a label with the group's name, and that its panels
 * ignore the pointer. The fixture fills the layer before attaching it, and the tests then read the
 * children's names in order. The debug build override and the scripted random numbers are global,
 * so they are set before a layer is made and cleared after each test.
 */
#include "game/widgets/base_ui_reparent.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/data/random_source.h"
#include "engine/platform/os.h"
#include "engine/ui/color_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using game::BaseUiReparent;

class BaseUiReparentTest : public UiFixture {
  public:
    void TearDown() override {
        eng::Os::set_debug_build_override(std::nullopt);
        eng::RandomSource::global().clear_script();
        UiFixture::TearDown();
    }
    // A screen group with its interface layer, whose items are placed before the layer is set up.
    BaseUiReparent* make_group(const std::vector<std::pair<std::string, std::vector<std::string>>>& items) {
        // The group already hangs in the tree when the layer joins it, and its name is the text
        // the label is expected to show.
        auto* group = tree->root()->add<eng::Node>("GroupTitle");
        auto ui = std::make_unique<BaseUiReparent>();
        for (const auto& [name, tags] : items) {
            auto* item = ui->add<eng::ColorRect>(name);
            for (const std::string& tag : tags) item->add_to_group(tag);
        }
        // The group takes ownership here; the returned pointer is only borrowed.
        return static_cast<BaseUiReparent*>(group->add_child(std::move(ui)));
    }
    static std::vector<std::string> names(const eng::Node* node) {
        std::vector<std::string> out;
        for (const auto& child : node->children()) out.push_back(child->name());
        return out;
    }
};

TEST_F(BaseUiReparentTest, ItemsMoveByTheirTags) {
    eng::Os::set_debug_build_override(true);
    // With both tags the full screen one wins: "Both" leaves the layer, while "Camera" stays.
    // Untagged items go to the clear panel in their old order, behind the debug label.
    BaseUiReparent* ui = make_group({{"Logo", {}},
                                     {"Backdrop", {"full_screen_base_ui"}},
                                     {"Camera", {"ignore_base_ui"}},
                                     {"Both", {"full_screen_base_ui", "ignore_base_ui"}},
                                     {"Play", {}}});
    EXPECT_EQ(names(ui), (std::vector<std::string>{"Panel", "Camera"}));
    EXPECT_EQ(names(ui->full_screen_panel()), (std::vector<std::string>{"SafeArea", "Backdrop", "Both"}));
    EXPECT_EQ(names(ui->clear_panel()), (std::vector<std::string>{"SceneLabel", "Logo", "Play"}));
    EXPECT_EQ(ui->safe_area()->parent(), ui->full_screen_panel());
}

TEST_F(BaseUiReparentTest, SceneLabelNamesTheScreenInDebugBuildsOnly) {
    eng::Os::set_debug_build_override(true);
    // The label's position comes from two random numbers, x first, each scaled by 100: 0.25 gives
    // 25 and 0.5 gives 50.
    eng::RandomSource::global().script_reals({0.25, 0.5});
    BaseUiReparent* debug_ui = make_group({});
    ASSERT_NE(debug_ui->scene_label(), nullptr);
    EXPECT_EQ(debug_ui->scene_label()->text(), "GroupTitle");
    EXPECT_EQ(debug_ui->scene_label()->position(), eng::Vec2(25.0f, 50.0f));

    eng::Os::set_debug_build_override(false);
    BaseUiReparent* release_ui = make_group({});
    // The step gives anything put off to the next frame its chance before the label is looked for.
    tree->step();
    EXPECT_EQ(release_ui->scene_label(), nullptr);
    EXPECT_EQ(release_ui->clear_panel()->child_count(), 0);
}

TEST_F(BaseUiReparentTest, LayoutPanelsLetThePointerThrough) {
    BaseUiReparent* ui = make_group({{"Play", {}}});
    settle();
    EXPECT_EQ(ui->clear_panel()->size(), eng::Vec2(1280.0f, 720.0f));
    // The casts give the list a single element type, as the panels are returned as different
    // classes.
    for (eng::Control* c :
         {static_cast<eng::Control*>(ui->full_screen_panel()), static_cast<eng::Control*>(ui->safe_area()),
          static_cast<eng::Control*>(ui->clear_panel())}) {
        EXPECT_EQ(c->mouse_filter(), eng::Control::MouseFilter::IGNORE) << c->name();
    }
}

}  // namespace
