#pragma once
// Process-wide records the game declares (bonus result holders, registries, consent flags). They
// survive scene loads but belong to one Engine, so every test starts with fresh state.
#include <any>
#include <map>
#include <typeindex>

namespace sv {

class ProcessState {
 public:
  // The one T of this process, default-constructed on first use.
  template <typename T>
  T& Get() {
    auto [it, inserted] = records_.try_emplace(std::type_index(typeid(T)));
    if (inserted) it->second = std::make_any<T>();
    return std::any_cast<T&>(it->second);
  }
  void Clear() { records_.clear(); }

 private:
  std::map<std::type_index, std::any> records_;
};

}  // namespace sv
