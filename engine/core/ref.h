// A non-owning reference to a node that reads null once the node is gone.
#pragma once

#include <memory>

#include "engine/core/signal.h"

namespace eng {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* node) : ptr_(node), alive_(node ? detail::lifetime_of(node) : std::weak_ptr<void>{}) {}  // NOLINT

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace eng
