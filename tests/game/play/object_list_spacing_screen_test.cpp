// The pills of the play's object list never touch: in a running game, for every shipped language, every
// name of every patchwork of the expansion and every moment of a play's finds, two pills side by side keep
// the list's separation between what they draw (the panel with its border and any expand margin, and the
// label's glyphs with their outline), and so do two rows. Each window and interface scale writes the
// tightest list it met to build/screens.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "game/play/group_game_controller.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/play/play_services.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "tests/game/game_run.h"

namespace {

using eng::Rect2;
using eng::Vec2;
using ObjectToFind = game::GroupGameController::ObjectToFind;

constexpr float H_SEPARATION = 10.0f;
constexpr float V_SEPARATION = 10.0f;

// Where a style box draws for a control's rect: a flat box may reach past it by its expand margins.
Rect2 style_extent(const eng::StyleBox* style, const Rect2& rect) {
    const auto* flat = dynamic_cast<const eng::StyleBoxFlat*>(style);
    if (flat == nullptr) return rect;
    const Vec2 tl(flat->expand_margin(eng::SIDE_LEFT), flat->expand_margin(eng::SIDE_TOP));
    const Vec2 br(flat->expand_margin(eng::SIDE_RIGHT), flat->expand_margin(eng::SIDE_BOTTOM));
    return {rect.position - tl, rect.size + tl + br};
}

// The label's glyph bitmaps, outline pass and fill pass, where the text drawer puts them.
std::optional<Rect2> ink(const eng::Label& label) {
    eng::TextLayout& layout = label.layout();
    if (!layout.font()) return std::nullopt;
    const int outline = label.get_theme_constant("outline_size");
    const Vec2 at = label.global_rect().position;
    std::optional<Rect2> out;
    const auto& lines = layout.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vec2 baseline = at + label.line_origin(i) + Vec2(0.0f, lines[i].ascent);
        for (const eng::ShapedGlyph& g : lines[i].glyphs) {
            if (!g.face) continue;
            for (int pass : {outline, 0}) {
                const eng::AtlasGlyph& a =
                    eng::GlyphAtlas::shared().glyph(*g.face, g.index, layout.font_size(), pass);
                if (a.page < 0) continue;
                const Vec2 corner(std::round(baseline.x + g.x + a.offset.x),
                                  std::round(baseline.y + g.y + a.offset.y));
                const Rect2 box(corner, a.rect.size);
                out = out ? out->merge(box) : box;
            }
        }
    }
    return out;
}

// Everything one pill of the list draws, in visible units.
Rect2 drawn_extent(const eng::Control& pill) {
    Rect2 out = style_extent(pill.get_theme_stylebox("panel").get(), pill.global_rect());
    for (const auto& child : pill.children()) {
        const auto* label = dynamic_cast<const eng::Label*>(child.get());
        if (label == nullptr || !label->is_visible()) continue;
        out = out.merge(style_extent(label->background_style().get(), label->global_rect()));
        if (auto glyphs = ink(*label)) out = out.merge(*glyphs);
    }
    return out;
}

bool encloses(const Rect2& outer, const Rect2& inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

struct Pill {
    std::string text;
    Rect2 layout;
    Rect2 drawn;
};

std::string describe(const Rect2& r) {
    return fmt::format("[{:.1f}..{:.1f} x {:.1f}..{:.1f}]", r.position.x, r.end().x, r.position.y, r.end().y);
}

// The list's shown pills in rows, each row left to right.
std::vector<std::vector<Pill>> rows_of(const game::ObjectList& list) {
    std::map<float, std::vector<Pill>> by_top;
    for (const auto& child : list.children()) {
        auto* pill = dynamic_cast<eng::Control*>(child.get());
        if (pill == nullptr || !pill->is_visible() || child->is_queued_for_deletion()) continue;
        auto* item = dynamic_cast<game::ObjectListItem*>(pill);
        by_top[pill->global_rect().position.y].push_back(
            {item ? item->text() : pill->name(), pill->global_rect(), drawn_extent(*pill)});
    }
    std::vector<std::vector<Pill>> rows;
    for (auto& [top, row] : by_top) {
        std::sort(row.begin(), row.end(),
                  [](const Pill& a, const Pill& b) { return a.layout.position.x < b.layout.position.x; });
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Screen {
    const char* name;
    eng::Vec2i window;
    const char* lei;  // the "--lei" value, or none: the screen's own size decides
    bool large_text;
    eng::Vec2 visible;  // the interface's size in its own units, which the scale follows from
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ObjectListSpacing : public test::GameRun, public testing::WithParamInterface<Screen> {
  protected:
    ObjectListSpacing() : GameRun(GetParam().window, true) {}

    void SetUp() override {
        if (GetParam().lei) user_args = {"--lei", GetParam().lei};
        GameRun::SetUp();
        if (GetParam().large_text) record().set_large_text(true);
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
        ASSERT_NEAR(visible_size().x, GetParam().visible.x, 1.0f);
        ASSERT_NEAR(visible_size().y, GetParam().visible.y, 1.0f);
        click(*title()->button_play);
        ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
        run(0.5);
        order_ = game::PatchworkUnlockOrderResource::load("zandrel");
        ASSERT_NE(order_, nullptr);
    }

    game::GroupGameController* play() {
        return dynamic_cast<game::GroupGameController*>(flow_->group_game.get());
    }
    game::ObjectList& list() { return *play()->object_list; }

    // Every name of a patchwork's table, in table order, cut into lists as long as a play of it asks;
    // a multiple with as many instances as a play of it may ask.
    std::vector<std::vector<ObjectToFind>> lists_of(const game::PatchworkUnlockInfoResource& entry) {
        std::vector<std::vector<ObjectToFind>> out;
        // The final puzzle has no table of objects.
        if (entry.patchwork_name == "final") return out;
        const auto* data = play()->get_patchwork_data(entry.patchwork_name);
        EXPECT_NE(data, nullptr) << entry.patchwork_name;
        if (data == nullptr) return out;
        const std::size_t per_list = static_cast<std::size_t>(std::max(entry.to_find, 1));
        std::vector<ObjectToFind> current;
        for (std::size_t i = 0; i < data->objects.size(); ++i) {
            const auto& row = data->objects[i];
            if (i > 0 && data->objects[i - 1].name == row.name) continue;
            ObjectToFind e;
            e.id = static_cast<int>(i);
            e.name = row.name;
            e.count = row.count > 1 && entry.maximum_multiples > 1
                          ? std::min(row.count, entry.maximum_multiples)
                          : 1;
            e.found_multi.assign(static_cast<std::size_t>(e.count), false);
            current.push_back(std::move(e));
            if (current.size() == per_list) out.push_back(std::exchange(current, {}));
        }
        if (!current.empty()) out.push_back(std::move(current));
        return out;
    }

    // Shows the list as the play's find would and checks what the next frame draws; the smallest gap
    // (across or down) is kept with its list.
    void show_and_check(const std::vector<ObjectToFind>& objects, const std::string& where) {
        play()->objects_to_find = objects;
        play()->update_gui_list();
        step();
        const auto rows = rows_of(list());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r];
            for (const Pill& p : row) {
                // The label stays inside its own pill: the pill's rect is what the row was laid out with.
                EXPECT_TRUE(encloses(p.layout.grow(0.01f), p.drawn))
                    << where << ": '" << p.text << "' draws " << describe(p.drawn) << " outside its pill "
                    << describe(p.layout);
            }
            for (std::size_t i = 1; i < row.size(); ++i) {
                const float gap = row[i].drawn.position.x - row[i - 1].drawn.end().x;
                keep_worst(gap, objects, where);
                EXPECT_GE(gap, H_SEPARATION - 0.01f)
                    << where << ": '" << row[i - 1].text << "' " << describe(row[i - 1].drawn) << " and '"
                    << row[i].text << "' " << describe(row[i].drawn);
            }
            if (r == 0) continue;
            float above = -1e9f, below = 1e9f;
            for (const Pill& p : rows[r - 1]) above = std::max(above, p.drawn.end().y);
            for (const Pill& p : row) below = std::min(below, p.drawn.position.y);
            keep_worst(below - above, objects, where);
            EXPECT_GE(below - above, V_SEPARATION - 0.01f) << where << ": rows " << r - 1 << " and " << r;
        }
    }
    void keep_worst(float gap, const std::vector<ObjectToFind>& objects, const std::string& where) {
        ++pairs_;
        if (gap >= worst_gap_) return;
        worst_gap_ = gap;
        worst_ = objects;
        worst_where_ = where;
    }

    // The list at the opening of the play, then after each find, in the order a player finding the list
    // from its start goes.
    void walk_the_finds(std::vector<ObjectToFind> objects, const std::string& where) {
        show_and_check(objects, where);
        for (int step_no = 1;; ++step_no) {
            auto open =
                std::find_if(objects.begin(), objects.end(), [](const auto& e) { return !e.all_found(); });
            if (open == objects.end()) break;
            *std::find(open->found_multi.begin(), open->found_multi.end(), false) = true;
            if (std::all_of(objects.begin(), objects.end(), [](const auto& e) { return e.all_found(); }))
                break;
            show_and_check(objects, fmt::format("{} after find {}", where, step_no));
        }
    }

    std::shared_ptr<game::PatchworkUnlockOrderResource> order_;
    float worst_gap_ = 1e9f;
    int pairs_ = 0;
    std::vector<ObjectToFind> worst_;
    std::string worst_where_;
};

TEST_P(ObjectListSpacing, NeighbouringPillsKeepTheSeparationInEveryLanguage) {
    ASSERT_EQ(list().get_theme_constant("h_separation"), H_SEPARATION);
    ASSERT_EQ(list().get_theme_constant("v_separation"), V_SEPARATION);
    std::string worst_locale;
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        game::LanguageSwitch::set_language(code);
        step();
        const float before = worst_gap_;
        for (const auto& entry : order_->patchwork_unlock_order) {
            int n = 0;
            for (const auto& objects : lists_of(*entry)) {
                const std::string where = fmt::format("{} {} list {}", code, entry->patchwork_name, n);
                // Every name opens a list; the finds are walked through on one list a patchwork.
                if (n++ == 0)
                    walk_the_finds(objects, where);
                else
                    show_and_check(objects, where);
            }
        }
        if (worst_gap_ < before) worst_locale = code;
        if (HasFailure()) break;
    }
    ASSERT_FALSE(worst_.empty());
    // The tightest list again, drawn over the play.
    game::LanguageSwitch::set_language(worst_locale);
    step();
    play()->objects_to_find = worst_;
    play()->update_gui_list();
    run(0.1);
    frame(std::string("play_list_tightest_") + GetParam().name);
    std::cout << GetParam().name << ": visible " << visible_size().x << "x" << visible_size().y << ", "
              << pairs_ << " neighbours, tightest gap " << worst_gap_ << " at " << worst_where_ << "\n";
}

// A speed play lists the countdown's pill beside the one object of the moment.
TEST_P(ObjectListSpacing, TheCountdownPillKeepsTheSeparationFromTheObject) {
    play()->object_list->services->game_mode() = game::GameMode::SPEED;
    play()->show_timer();
    for (const std::string& code : eng::Translations::instance().available_locales()) {
        game::LanguageSwitch::set_language(code);
        step();
        for (const auto& entry : order_->patchwork_unlock_order) {
            int n = 0;
            for (const auto& objects : lists_of(*entry)) {
                const std::string where = fmt::format("speed {} {} list {}", code, entry->patchwork_name, n);
                if (n++ == 0)
                    walk_the_finds(objects, where);
                else
                    show_and_check(objects, where);
            }
        }
        if (HasFailure()) break;
    }
    // Each name of a list's first find stood beside the countdown.
    EXPECT_GT(pairs_, 1000);
    EXPECT_GE(worst_gap_, H_SEPARATION - 0.01f) << worst_where_;
    std::cout << GetParam().name << ": " << pairs_ << " neighbours in speed plays, tightest gap "
              << worst_gap_ << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ObjectListSpacing,
    testing::Values(
        // The test screen measures 1024x768 at 96 DPI: its own interface scale is 11/9.
        Screen{"desktop_1280x720", {1280, 720}, nullptr, false, {1047.3f, 589.1f}},
        Screen{"desktop_1280x720_large_text", {1280, 720}, nullptr, true, {888.9f, 500.0f}},
        Screen{"desktop_twelve_inches_1280x720", {1280, 720}, "12", false, {1280.0f, 720.0f}},
        Screen{"tablet_ten_inches_1280x720", {1280, 720}, "10", false, {960.0f, 540.0f}},
        Screen{"tablet_nine_inches_1600x900", {1600, 900}, "9", false, {1066.7f, 600.0f}},
        Screen{"phone_six_inches_1280x720", {1280, 720}, "6", false, {888.9f, 500.0f}},
        Screen{"desktop_1920x1080", {1920, 1080}, nullptr, false, {1570.9f, 883.6f}},
        Screen{"small_window_800x600", {800, 600}, nullptr, false, {666.7f, 500.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
