#pragma once
// Background threads of the window (sound synthesis, art warming) run at the lowest priority, so
// on a single core they take only time the game's thread leaves.

namespace sv {

// Lowers the calling thread's priority (Linux gives each thread a nice value of its own).
void LowerThisThreadsPriority();

}  // namespace sv
