// A tree with the interface, the game's theme and a few translations, and services that record the sounds
// the widgets ask for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/ui/theme.h"
#include "game/widgets/widget_services.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/temp_folder.h"

// Being constructed installs it as the widgets' services and being destroyed uninstalls it, so one
// instance at a time should be alive. A test sets the two flags directly to choose the mode.
class RecordingServices : public game::WidgetServices {
  public:
    RecordingServices() { install(this); }
    ~RecordingServices() override { install(nullptr); }
    void play_sound(const std::string& key) override { sounds.push_back(key); }
    bool controller_mode() const override { return controller; }
    bool high_contrast_text() const override { return high_contrast; }

    std::vector<std::string> sounds;
    bool controller = false;
    bool high_contrast = false;
};

class WidgetFixture : public UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        // SAME translates to its own key, and only the English table has it.
        texts.write("translations/ui/en.csv", "key,text\nOK,OK\nBACK,Back\nPLAY,Play\nSAME,SAME\n");
        texts.write("translations/ui/fr.csv", "key,text\nOK,D'accord\nBACK,Retour\nPLAY,Jouer\n");
        texts.write("translations/ui/ar.csv", "key,text\nOK,موافق\nBACK,رجوع\nPLAY,العب\n");
        eng::Translations::instance().load(texts.path());
        eng::Translations::instance().set_locale("en");
        std::string content = PATCHWORK_TEST_CONTENT_DIR;
        // Saved before it is replaced, because the content root is global and TearDown has to hand
        // it back.
        previous_content_root = eng::content_root();
        eng::set_content_root(content);
        theme = eng::Theme::load(content + "/theme/theme_quillmere", content);
        ASSERT_NE(theme, nullptr);
        eng::Gui::global().set_default_theme(theme);
    }
    // Undoes the global settings first and lets the base fixture take down its part last, the
    // reverse of SetUp. The recording services are a member, so they stay installed until the
    // fixture itself is destroyed.
    void TearDown() override {
        eng::Gui::global().set_default_theme(nullptr);
        eng::set_content_root(previous_content_root);
        UiFixture::TearDown();
    }

    std::filesystem::path previous_content_root;
    test::TempFolder texts;
    std::shared_ptr<eng::Theme> theme;
    RecordingServices services;
};
