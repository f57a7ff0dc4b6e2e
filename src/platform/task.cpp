/*
 * Drives suspended coroutines by frame number. Step tests the current wait, resumes the coroutine
 * once it is due, then calls Resolve to fix the next deadline from that same frame.
 */
#include "platform/task.h"

#include <cmath>

namespace sv {

int64_t FramesForSeconds(float seconds, float step) {
  // Written as negated comparisons so that NaN also gives one frame.
  if (!(seconds > 0) || !(step > 0)) return 1;
  // A small tolerance keeps 0.4 s at 1/60 s from rounding up to 25 frames.
  const double frames = std::ceil(static_cast<double>(seconds) / step - 1e-4);
  return frames < 1 ? 1 : static_cast<int64_t>(frames);
}

void Task::Resolve(const FrameContext& ctx) {
  if (Done()) return;
  auto& p = handle_.promise();
  // Once resolved, a deadline stays put; recomputing it on later frames would keep pushing it
  // back.
  if (p.wait == Wait::Frames && !p.resolved) {
    p.deadline = ctx.frame + FramesForSeconds(p.seconds, ctx.step);
    p.resolved = true;
  } else if (p.wait == Wait::Child && p.child) {
    p.child->Resolve(ctx);
  }
}

bool Task::Step(const FrameContext& ctx) {
  if (Done()) return true;
  auto& p = handle_.promise();
  bool due = false;
  switch (p.wait) {
    case Wait::None:
      due = true;
      break;
    case Wait::Frames:
      if (!p.resolved) Resolve(ctx);
      due = ctx.frame >= p.deadline;
      break;
    case Wait::Child:
      due = !p.child || p.child->Step(ctx);
      break;
    case Wait::Web:
      due = !p.web || p.web->done();
      break;
  }
  if (!due) return false;
  // Clear the old wait before resuming, because the coroutine records its next one during
  // resume().
  p.wait = Wait::None;
  p.child = nullptr;
  p.web.reset();
  handle_.resume();
  if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
  if (handle_.done()) return true;
  Resolve(ctx);
  return false;
}

}  // namespace sv
