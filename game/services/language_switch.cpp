#include "game/services/language_switch.h"

#include "engine/data/translations.h"
#include "engine/platform/os.h"

namespace game {

void LanguageSwitch::set_language(const std::string& language_code) {
    const std::string forced = eng::Os::user_arg_value("--lang").value_or("");
    eng::Translations::instance().set_locale(forced.empty() ? language_code : forced);
}

}  // namespace game
