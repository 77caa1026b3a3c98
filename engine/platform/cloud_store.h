// The cloud key-value store. There is no cloud here: a file in the user-data folder stands in for it, so
// copies of the game on one machine share it the way devices share a cloud store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/json.h"

namespace eng {

class CloudStore {
  public:
    // Why keys changed, as a cloud store reports it.
    enum Reason {
        SERVER_CHANGE = 0,
        INITIAL_SYNC_CHANGE = 1,
        QUOTA_VIOLATION_CHANGE = 2,
        ACCOUNT_CHANGE = 3
    };

    // The store file, relative to the user-data folder.
    static constexpr std::string_view STORE_FILE = "nosync/cloud_key_value_store";

    static CloudStore& instance();

    // Off unless the project setting cloud_store_enabled turns it on, or a test does.
    bool is_available() const;
    void set_available(bool available);

    // Writes the texts set here to the store file and takes in the ones another copy left there; keys that
    // changed from outside are announced through `changed`. False when unavailable or the file cannot be
    // written.
    bool synchronize();
    // The text stored under a key; "" when there is none or the store is unavailable.
    std::string get_string(std::string_view key);
    // Stores a text; it reaches the file with the next synchronize.
    void set_string(std::string_view key, std::string_view text);

    // Keys changed from outside, and the reason.
    Signal<std::vector<std::string>, int> changed;

    // Tests: another device's texts arrive, and their keys are announced.
    void deliver_outside_change(const std::vector<std::pair<std::string, std::string>>& texts,
                                int reason = SERVER_CHANGE);
    // Tests: forgets everything held in memory and the availability override.
    void reset();

  private:
    void open_if_needed();

    int available_override_ = -1;
    bool opened_ = false;
    Json texts_ = Json::object();
    Json synced_ = Json::object();
};

}  // namespace eng
