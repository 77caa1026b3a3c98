/*
 * Tests how a JSON scene text, or a factory registered in code, becomes a tree of nodes. The
 * fixture points the content root at a temporary folder, writes an image and a scene into it and
 * registers a node type; the tests then load or instantiate by paths relative to that root.
 * Loading gives a shared scene, and instantiating that scene gives a new tree the caller owns. Bad
 * input yields null and a logged line that starts with the scene's path. Scene cache, factories,
 * textures and content root are shared by the whole process, so teardown resets them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "engine/data/node_types.h"
#include "engine/data/scene_library.h"
#include "engine/platform/content_root.h"
#include "engine/render/camera_2d.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "tests/support/temp_folder.h"

namespace {

// A node type of the kind a game defines, with a property of its own.
class Collage : public eng::Node2D {
  public:
    using Node2D::Node2D;
    // Registered as the setter of the "title_scale" property, so a value in a scene file reaches
    // the field through this call.
    void set_title_scale(float scale) { title_scale = scale; }
    float title_scale = 1.0f;
};

// Covers the forms a value can take: plain numbers, a colour as hex digits with alpha last,
// two-number lists for vectors, a path for a texture and a word for an enum. The third child has
// no name and holds "Deep", which puts that node two levels below the root.
const char* TITLE_SCENE = R"({
  "scene": 1,
  "root": {
    "type": "Collage", "name": "TitleBackgroundZandrel",
    "properties": {"title_scale": 22, "rotation": 0.5, "modulate": "#FF000080"},
    "groups": ["collage"],
    "children": [
      {"type": "Sprite", "name": "TitleOwl",
       "properties": {"texture": "assets/owl.png", "position": [-120, 40.5], "scale": [2, 2], "z_index": 3}},
      {"type": "Camera2D", "name": "Camera", "properties": {"zoom": [0.5, 0.5], "enabled": false}},
      {"type": "Node2D", "children": [{"type": "Node", "name": "Deep", "properties": {"process_mode": "always"}}]}
    ]
  }
})";

class SceneTest : public testing::Test {
  protected:
    test::TempFolder content;
    // Initialised while the fixture is constructed, before SetUp changes the root, so it holds the
    // root that TearDown has to put back.
    std::filesystem::path old_root = eng::content_root();

    void SetUp() override {
        // Comes before any load, because scene paths and the texture path inside the scene are
        // both looked up below this root.
        eng::set_content_root(content.path());
        std::filesystem::create_directories(content / "assets");
        // The width of 4 is what the first test later reads back from the sprite's texture. A
        // failed assertion here keeps the test body from running without its image.
        ASSERT_TRUE(eng::Image(4, 2, eng::Color(1, 0, 0, 1)).save_png((content / "assets/owl.png").string()));
        content.write("data/zandrel/title_background_zandrel", TITLE_SCENE);
        // Lists only the type's own property; rotation, modulate and the others come from the
        // named base type. This runs before each test, so adding the same name again has to work.
        eng::NodeTypes::add<Collage>("Collage", "Node2D",
                                     {eng::property("title_scale", &Collage::set_title_scale)});
    }
    void TearDown() override {
        // Scenes are cached by path, and the same paths recur from test to test while the folder
        // behind them changes, so a kept entry could answer for a file of an earlier test.
        eng::SceneLibrary::clear_cache();
        // The factory captures a local variable of its test by reference, so it must not stay
        // registered once that test has ended. For the other tests there is nothing registered
        // under this name to remove.
        eng::SceneLibrary::unregister("scenes/achievement");
        eng::TextureCache::clear();
        eng::set_content_root(old_root);
    }
};

TEST_F(SceneTest, AStoredSceneIsInstancedWithItsTypesNamesPropertiesAndGroups) {
    auto node = eng::SceneLibrary::instantiate("data/zandrel/title_background_zandrel");
    ASSERT_TRUE(node);
    // The cast tells whether the registered class itself was built and not merely its base,
    // Node2D.
    auto* collage = dynamic_cast<Collage*>(node.get());
    ASSERT_TRUE(collage);
    EXPECT_EQ(collage->name(), "TitleBackgroundZandrel");
    EXPECT_FLOAT_EQ(collage->title_scale, 22.0f);
    EXPECT_FLOAT_EQ(collage->rotation(), 0.5f);
    // Both notations run red, green, blue, alpha: FF is full red and the final 80 is an alpha of
    // 128 out of 255.
    EXPECT_EQ(collage->modulate(), eng::Color::hex(0xff000080));
    EXPECT_TRUE(collage->is_in_group("collage"));
    // Must stop the test on a mismatch, since the children are fetched by index below.
    ASSERT_EQ(collage->child_count(), 3);

    auto* owl = dynamic_cast<eng::Sprite*>(collage->child(0));
    ASSERT_TRUE(owl);
    EXPECT_EQ(owl->name(), "TitleOwl");
    ASSERT_TRUE(owl->texture());
    // A width of 4 matches the image written in SetUp, which shows that the text in the property
    // was resolved to that file.
    EXPECT_EQ(owl->texture()->width(), 4);
    EXPECT_EQ(owl->position(), eng::Vec2(-120, 40.5f));
    EXPECT_EQ(owl->scale(), eng::Vec2(2, 2));
    EXPECT_EQ(owl->z_index(), 3);

    auto* camera = dynamic_cast<eng::Camera2D*>(collage->child(1));
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->zoom(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(camera->is_enabled());

    // The search goes below the direct children: "Deep" sits under the nameless third child.
    eng::Node* deep = collage->find("Deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->process_mode(), eng::ProcessMode::ALWAYS);
}

TEST_F(SceneTest, EveryInstanceIsANewTree) {
    auto scene = eng::SceneLibrary::load("data/zandrel/title_background_zandrel");
    ASSERT_TRUE(scene);
    // Compares the shared pointers, so it holds only if the second load hands out the same scene
    // object.
    EXPECT_EQ(eng::SceneLibrary::load("data/zandrel/title_background_zandrel"), scene)
        << "the file is read once";
    auto a = scene->instantiate_as<Collage>();
    auto b = scene->instantiate_as<Collage>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // Moves one tree to see that the other keeps its default position; the scene file sets none on
    // the root.
    a->set_position({5, 5});
    EXPECT_EQ(b->position(), eng::Vec2(0, 0));
    // Asking for a type the root does not have gives null instead of a wrongly typed pointer.
    EXPECT_EQ(scene->instantiate_as<eng::Sprite>(), nullptr) << "the root is no sprite";
}

TEST_F(SceneTest, CodeBuiltScenesAreInstancedByPathAndFromFiles) {
    // Counts the factory's runs, which tells building a tree apart from merely loading the scene.
    int built = 0;
    eng::SceneLibrary::register_factory(
        "scenes/achievement",
        [&built] {
            ++built;
            auto row = std::make_unique<eng::Node2D>("AchievementRow");
            row->add<eng::Sprite>("Icon");
            return row;
        },
        "Node2D");
    // The reference a group holds.
    std::shared_ptr<eng::Scene> row_scene = eng::SceneLibrary::load("scenes/achievement");
    ASSERT_TRUE(row_scene);
    auto row = row_scene->instantiate();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name(), "AchievementRow");

    // A file can instance a registered scene by the same path as a stored one. The first entry
    // overrides the name and position of what the factory built, the second takes it as it comes.
    content.write("scenes/list", R"({"scene": 1, "root": {"type": "Node", "name": "List", "children": [
        {"instance": "scenes/achievement", "name": "First", "properties": {"position": [0, 10]}},
        {"instance": "scenes/achievement"}]}})");
    auto list = eng::SceneLibrary::instantiate("scenes/list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->child_count(), 2);
    EXPECT_EQ(list->child(0)->name(), "First");
    EXPECT_EQ(static_cast<eng::Node2D*>(list->child(0))->position(), eng::Vec2(0, 10));
    EXPECT_EQ(list->child(1)->name(), "AchievementRow");
    EXPECT_NE(list->child(0)->find("Icon"), nullptr);
    // One run for the direct instantiate above and two for the entries of the list. Loading the
    // scene adds none, or the count would be higher.
    EXPECT_EQ(built, 3);
}

TEST_F(SceneTest, PropertiesOfBaseTypesAreInherited) {
    auto names = eng::NodeTypes::property_names("Sprite");
    // Mixes the sprite's own texture with properties that reach it from types further up, down to
    // process_mode, which a plain Node has too.
    for (const char* p : {"texture", "position", "modulate", "visible", "process_mode"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), p), names.end()) << p;
    }
    // Inheritance runs one way: a base type does not gain the properties of the types derived from
    // it.
    EXPECT_EQ(eng::NodeTypes::find_property("Node", "position"), nullptr);
}

// The name also becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores. The message is the complete expected log line, not a fragment of it.
struct BadSceneCase {
    std::string name;
    std::string text;
    std::string message;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadSceneCase& c, std::ostream* os) { *os << c.name; }

class BadSceneTest : public SceneTest, public testing::WithParamInterface<BadSceneCase> {};

TEST_P(BadSceneTest, IsRefusedNamingTheFileAndNode) {
    content.write("scenes/bad", GetParam().text);
    eng::LogCapture log;
    EXPECT_EQ(eng::SceneLibrary::instantiate("scenes/bad"), nullptr);
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(log.lines().empty());
    // Only the last line is compared, so a case may log other lines before it, such as one about a
    // nested scene.
    EXPECT_EQ(log.lines().back(), GetParam().message);
}

// Messages locate a node by the names from the root down, as in root/A/B; a nameless root is
// called "root" and a nameless child by its index, as in children[0]. In the first case the text
// is 12 characters long, so the parser runs out of input at column 13. The "instances_itself" case
// checks that a scene containing itself is refused and does not recurse without end.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    testing::Values(
        BadSceneCase{"not_json", "{\"scene\": 1,",
                     "scenes/bad: not valid JSON: line 1, column 13: syntax error while "
                     "parsing object key - unexpected end of input; expected string "
                     "literal"},
        BadSceneCase{"no_root", R"({"scene": 1})",
                     "scenes/bad: expected a scene description {\"scene\": 1, \"root\": "
                     "{...}}"},
        BadSceneCase{"unknown_top_key", R"({"scene": 1, "root": {"type": "Node"}, "extra": 1})",
                     "scenes/bad: unknown key 'extra' in a scene description"},
        BadSceneCase{"unknown_type", R"({"scene": 1, "root": {"type": "Node", "children": [
                         {"type": "Node2D", "name": "A", "children": [{"type": "Gizmo", "name": "B"}]}]}})",
                     "scenes/bad: node root/A/B: unknown node type 'Gizmo'"},
        BadSceneCase{"base_only_type", R"({"scene": 1, "root": {"type": "CanvasItem"}})",
                     "scenes/bad: node root: unknown node type 'CanvasItem'"},
        BadSceneCase{"unknown_property", R"({"scene": 1, "root": {"type": "Sprite", "name": "Owl",
                         "properties": {"positon": [1, 2]}}})",
                     "scenes/bad: node Owl: unknown property 'positon' of Sprite"},
        BadSceneCase{"property_of_another_type",
                     R"({"scene": 1, "root": {"type": "Node", "properties": {"zoom": [1, 1]}}})",
                     "scenes/bad: node root: unknown property 'zoom' of Node"},
        BadSceneCase{"unknown_node_key", R"({"scene": 1, "root": {"type": "Node", "child": []}})",
                     "scenes/bad: node root: unknown key 'child'"},
        BadSceneCase{"type_and_instance", R"({"scene": 1, "root": {"type": "Node", "instance": "scenes/x"}})",
                     "scenes/bad: node root: expected exactly one of \"type\" and \"instance\""},
        BadSceneCase{"children_not_a_list", R"({"scene": 1, "root": {"type": "Node", "children": {}}})",
                     "scenes/bad: node root: expected \"children\" to be a list"},
        BadSceneCase{"groups_not_texts", R"({"scene": 1, "root": {"type": "Node", "groups": [1]}})",
                     "scenes/bad: node root: expected \"groups\" to be a list of texts"},
        BadSceneCase{"missing_instance",
                     R"({"scene": 1, "root": {"type": "Node", "children": [{"instance": "scenes/none"}]}})",
                     "scenes/bad: node root/children[0]: cannot instance the scene 'scenes/none'"},
        BadSceneCase{"instances_itself",
                     R"({"scene": 1, "root": {"type": "Node", "children": [{"instance": "scenes/bad"}]}})",
                     "scenes/bad: node root/children[0]: cannot instance the scene 'scenes/bad'"},
        BadSceneCase{"wrong_value_kind",
                     R"({"scene": 1, "root": {"type": "Node2D", "name": "Top", "children": [
                         {"type": "Sprite", "name": "Owl", "properties": {"position": "left"}}]}})",
                     "scenes/bad: node Top/Owl: property position: expected a 2D vector [x, y], got the text "
                     "\"left\""},
        BadSceneCase{
            "bad_process_mode",
            R"({"scene": 1, "root": {"type": "Node", "properties": {"process_mode": "never"}}})",
            "scenes/bad: node root: property process_mode: expected \"inherit\", \"pausable\" or \"always\", "
            "got the text \"never\""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SceneTest, AMissingSceneIsNamed) {
    eng::LogCapture log;
    EXPECT_EQ(eng::SceneLibrary::load("scenes/nowhere"), nullptr);
    // Compares the whole log, so a second line about the same failure would break the test too.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "scenes/nowhere: no such scene (neither a registered one nor a scene file)"}));
}

}  // namespace
