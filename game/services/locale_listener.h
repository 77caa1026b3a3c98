// An interface element that translates its own texts again when the language changes.
#pragma once

namespace game {

class LocaleListener {
  public:
    virtual ~LocaleListener() = default;
    virtual void _on_locale_changed() = 0;
};

}  // namespace game
