/*
 * Tests CloudStore against a store file in a temporary folder. Two CloudStore objects over the
 * same folder act as two copies of the game: texts set in one reach the other through the file
 * when both synchronize, and the changed signal names the keys that came from outside.
 */
#include "engine/platform/cloud_store.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/user_data.h"
#include "engine/platform/project_settings.h"
#include "tests/support/temp_folder.h"

namespace {

class CloudStoreTest : public testing::Test {
  protected:
    test::TempFolder folder;
    void SetUp() override { eng::UserData::set_root(folder.path()); }
    // The user data root and the current settings are static and outlive a test, so they are put
    // back here. Otherwise the next test would inherit them.
    void TearDown() override {
        eng::UserData::set_root({});
        eng::ProjectSettings::set_current(nullptr);
    }
};

TEST_F(CloudStoreTest, UnavailableUnlessTheSettingTurnsItOn) {
    eng::CloudStore store;
    EXPECT_FALSE(store.is_available());
    eng::LogCapture log;
    store.set_string("save", "text");
    EXPECT_EQ(store.get_string("save"), "");
    EXPECT_FALSE(store.synchronize());
    EXPECT_FALSE(eng::UserData::exists(std::string(eng::CloudStore::STORE_FILE)));
    EXPECT_TRUE(log.contains("CloudStore: not available, save not stored"));

    auto settings = std::make_shared<eng::ProjectSettings>();
    settings->cloud_store_enabled = true;
    // The store was created before these settings, yet it becomes available, so the setting is
    // looked up when asked and not fixed at construction.
    eng::ProjectSettings::set_current(settings);
    EXPECT_TRUE(store.is_available());
}

TEST_F(CloudStoreTest, TextsReachTheStoreFileWithSynchronize) {
    eng::CloudStore store;
    store.set_available(true);
    store.set_string("/saves/zandrel_v3", "{\"type\": \"SaveDataBase\"}");
    EXPECT_EQ(store.get_string("/saves/zandrel_v3"), "{\"type\": \"SaveDataBase\"}");
    ASSERT_TRUE(store.synchronize());
    // A fresh store holds nothing in memory, so the text it returns must have come from the file.
    eng::CloudStore later;
    later.set_available(true);
    EXPECT_EQ(later.get_string("/saves/zandrel_v3"), "{\"type\": \"SaveDataBase\"}");
}

TEST_F(CloudStoreTest, AChangeLeftByAnotherCopyIsAnnouncedWithItsKeys) {
    eng::CloudStore here, there;
    here.set_available(true);
    there.set_available(true);
    here.set_string("untouched", "same");
    ASSERT_TRUE(here.synchronize());
    // No synchronize is needed here, as a store's first read takes in what the file already holds.
    EXPECT_EQ(there.get_string("untouched"), "same");

    std::vector<std::vector<std::string>> notices;
    std::vector<int> reasons;
    here.changed.connect([&](const std::vector<std::string>& keys, int reason) {
        notices.push_back(keys);
        reasons.push_back(reason);
    });
    there.set_string("save", "from there");
    there.set_string("other", "also");
    ASSERT_TRUE(there.synchronize());
    ASSERT_TRUE(here.synchronize());
    ASSERT_EQ(notices.size(), 1u);
    // Both texts arrive in one notice, with the keys in the order they were set.
    EXPECT_EQ(notices[0], (std::vector<std::string>{"save", "other"}));
    EXPECT_EQ(reasons[0], eng::CloudStore::SERVER_CHANGE);
    EXPECT_EQ(here.get_string("save"), "from there");
    ASSERT_TRUE(here.synchronize());
    EXPECT_EQ(notices.size(), 1u) << "nothing new, no notice";
}

TEST_F(CloudStoreTest, ATextSetHereWinsOverTheOtherCopys) {
    eng::CloudStore here, there;
    here.set_available(true);
    there.set_available(true);
    // Reads while the file has no such text yet, so the other copy's write below is news to this
    // store.
    here.get_string("save");
    there.set_string("save", "there");
    ASSERT_TRUE(there.synchronize());
    here.set_string("save", "here");
    int notices = 0;
    here.changed.connect([&](const std::vector<std::string>&, int) { ++notices; });
    // Both copies have set the same key. The text not yet written out wins over the one in the
    // file, and as nothing changed for this copy, no notice is sent.
    ASSERT_TRUE(here.synchronize());
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(here.get_string("save"), "here");
    ASSERT_TRUE(there.synchronize());
    EXPECT_EQ(there.get_string("save"), "here");
}

TEST_F(CloudStoreTest, AnOutsideChangeDeliveredByATestReachesItsListener) {
    eng::CloudStore store;
    store.set_available(true);
    std::vector<std::string> keys;
    int reason = -1;
    store.changed.connect([&](const std::vector<std::string>& k, int r) {
        keys = k;
        reason = r;
        EXPECT_EQ(store.get_string("save"), "cloud text") << "the text is readable inside the notice";
    });
    // The text is stored before the signal goes out, which lets the listener read it by key.
    store.deliver_outside_change({{"save", "cloud text"}}, eng::CloudStore::ACCOUNT_CHANGE);
    EXPECT_EQ(keys, (std::vector<std::string>{"save"}));
    EXPECT_EQ(reason, eng::CloudStore::ACCOUNT_CHANGE);
}

TEST_F(CloudStoreTest, ABrokenStoreFileIsNamedAndReadAsEmpty) {
    folder.write(std::string(eng::CloudStore::STORE_FILE), "{broken");
    eng::CloudStore store;
    store.set_available(true);
    eng::LogCapture log;
    // The broken file is reported during this read, after the capture has begun, and the key reads
    // as if it had never been set.
    EXPECT_EQ(store.get_string("save"), "");
    EXPECT_TRUE(log.contains("nosync/cloud_key_value_store: not valid JSON: line 1"));
}

}  // namespace
