#pragma once
// The first active component of a type in the running scene, found by a search on first use and
// kept while it lives (the wheel's and the manager's `Instance`).
#include "platform/engine.h"

namespace sv {

template <typename T>
T* SceneInstance(Engine& engine) {
  struct Cached {
    Ref<T> instance;
  };
  Cached& cached = engine.process().Get<Cached>();
  if (T* found = cached.instance.get()) return found;
  for (GameObject* object : engine.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    if (Ref<T> component = object->GetRef<T>()) {
      cached.instance = component;
      return component.get();
    }
  }
  return nullptr;
}

}  // namespace sv
