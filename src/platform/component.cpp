#include "platform/component.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

SequenceId Component::StartSequence(Task task) {
  if (task.Done()) return 0;
  const SequenceId id = nextId_++;
  task.Resolve(owner_->engine().frameContext());
  sequences_.push_back(Sequence{id, std::move(task), false});
  return id;
}

void Component::StopSequence(SequenceId id) {
  for (auto& s : sequences_)
    if (s.id == id) s.cancelled = true;
  if (!stepping_) Prune();
}

void Component::StopAllSequences() {
  for (auto& s : sequences_) s.cancelled = true;
  if (!stepping_) Prune();
}

size_t Component::RunningSequences() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](const Sequence& s) { return !s.cancelled && !s.task.Done(); }));
}

void Component::Prune() {
  std::erase_if(sequences_, [](const Sequence& s) { return s.cancelled || s.task.Done(); });
}

void Component::StepSequences(const FrameContext& ctx) {
  if (sequences_.empty()) return;
  stepping_ = true;
  // Sequences started while stepping are appended and wait at least until the next frame.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
    if (sequences_[i].cancelled) continue;
    // The task object may move if a new sequence is appended while it runs: step a moved-out copy.
    Task task = std::move(sequences_[i].task);
    const SequenceId id = sequences_[i].id;
    bool finished = false;
    try {
      finished = task.Step(ctx);
    } catch (...) {
      stepping_ = false;
      Prune();
      throw;
    }
    // Find the slot again: the vector may have grown (never shrinks while stepping).
    auto& slot = sequences_[i];
    if (slot.id == id) {
      if (finished) slot.cancelled = true;
      else slot.task = std::move(task);
    }
  }
  stepping_ = false;
  Prune();
}

}  // namespace sv
