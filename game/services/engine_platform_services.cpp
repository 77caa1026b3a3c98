/*
 * Forwards each call to one of three engine singletons, the cloud store, Game Center or Steam, and
 * passes two of their signals on as signals of the base class. The constructor subscribes to those
 * engine signals and the destructor takes both subscriptions back. No result is cached and no
 * forward checks availability first, so asking the matching available method is left to the
 * caller.
 */
#include "game/services/engine_platform_services.h"

#include "engine/platform/cloud_store.h"
#include "engine/platform/game_center.h"
#include "engine/platform/steam.h"

namespace game {

EnginePlatformServices::EnginePlatformServices() {
    // The lambda captures this, so the connection is kept for the destructor; a subscription left
    // behind would call into a destroyed object.
    cloud_connection_ = eng::CloudStore::instance().changed.connect(
        [this](const std::vector<std::string>& keys, int reason) { cloud_changed.emit(keys, reason); });
    sign_in_connection_ =
        eng::GameCenter::instance().signed_in.connect([this](const eng::GameCenter::SignInResult& result) {
            // Only the success flag goes on to listeners; whatever else the sign-in result carries
            // stops here.
            game_center_authenticated.emit(result.success);
        });
}

EnginePlatformServices::~EnginePlatformServices() {
    // Both signals belong to singletons this object does not own, so its own end does not end the
    // subscriptions.
    eng::CloudStore::instance().changed.disconnect(cloud_connection_);
    eng::GameCenter::instance().signed_in.disconnect(sign_in_connection_);
}

bool EnginePlatformServices::cloud_available() const { return eng::CloudStore::instance().is_available(); }
void EnginePlatformServices::cloud_synchronize() { eng::CloudStore::instance().synchronize(); }
std::string EnginePlatformServices::cloud_get(const std::string& key) const {
    return eng::CloudStore::instance().get_string(key);
}
void EnginePlatformServices::cloud_set(const std::string& key, const std::string& text) {
    eng::CloudStore::instance().set_string(key, text);
}

bool EnginePlatformServices::game_center_available() const {
    return eng::GameCenter::instance().is_available();
}
void EnginePlatformServices::game_center_authenticate() { eng::GameCenter::instance().sign_in(); }
void EnginePlatformServices::game_center_report_achievement(const std::string& id, double percent,
                                                            bool show_banner) {
    eng::GameCenter::instance().report_achievement(id, percent, show_banner);
}
void EnginePlatformServices::game_center_submit_score(const std::string& leaderboard_id, int value) {
    eng::GameCenter::instance().submit_score(leaderboard_id, value);
}
void EnginePlatformServices::game_center_reset_achievements() {
    eng::GameCenter::instance().reset_achievements();
}

bool EnginePlatformServices::steam_available() const { return eng::Steam::instance().is_available(); }
void EnginePlatformServices::steam_overlay_top_left() {
    // The corner is fixed here, so the interface needs no engine type for overlay positions.
    eng::Steam::instance().set_overlay_position(eng::Steam::OverlayPosition::TOP_LEFT);
}
void EnginePlatformServices::steam_set_stat(const std::string& stat, int value) {
    eng::Steam::instance().set_stat_int(stat, value);
}
void EnginePlatformServices::steam_indicate_progress(const std::string& id, int progress, int target) {
    eng::Steam::instance().indicate_achievement_progress(id, progress, target);
}
void EnginePlatformServices::steam_unlock(const std::string& id) {
    eng::Steam::instance().unlock_achievement(id);
}

}  // namespace game
