#pragma once
// Ref<T>: a non-owning reference to an engine-owned object or component that turns empty when
// the target is destroyed (the way game code asks "does it still exist?").
#include <memory>

namespace sv {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.weak()) {}

  T* get() const { return target_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool operator==(const T* other) const { return get() == other; }
  const std::weak_ptr<T>& weak() const { return target_; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace sv
