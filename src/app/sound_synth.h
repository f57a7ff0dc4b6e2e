#pragma once
// Sounds made at start-up from recipes in data/sounds.json, so the game ships no audio files and
// a new sound is a data change. Output is 16-bit mono at the requested sample rate.
//
// A recipe is a JSON object:
//   duration  seconds, the exact length of the result (required, up to 30)
//   gain      master gain (default 1)
//   loop      true: notes and effect tails that run past the end wrap round to the start, so the
//             sound repeats without a seam (default false: they are cut, with a short fade)
//   lowpass   one-pole low-pass cut-off in Hz over the mix (optional)
//   echo      {"delay": seconds, "feedback": 0..0.95} (optional)
//   layers    array of layers, mixed together (required, at least one)
// A layer is one oscillator playing either one tone or a note sequence:
//   wave      "sine", "square", "triangle", "saw" or "noise" (required)
//   start     seconds from the start of the sound (default 0)
//   length    seconds of the tone (default: to the end of the sound)
//   freq      Hz (required for a tone, except noise; for noise it is a sample-and-hold rate)
//   freq_end  Hz at the end of each tone or note: an exponential sweep (optional)
//   gain      (default 0.5)      duty  square wave duty cycle 0.05..0.95 (default 0.5)
//   attack, decay, sustain, release   the envelope of each tone or note
//             (defaults 0.005 s, 0.05 s, 0.7, 0.05 s; sustain is a level 0..1)
//   vibrato_rate Hz, vibrato_depth semitones (optional)
//   lowpass   Hz, this layer only (optional)       seed  noise seed (default 1)
//   sequence  {"step": seconds, "notes": "C5:2 E5 - G5+B5", "transpose": semitones,
//              "legato": 0..1 of each note sounding (default 0.9), "bend": semitones per note}
//             Tokens: a note name with octave (A4 = 440 Hz, sharps '#', flats 'b'), '-' for a
//             rest, ':N' to hold for N steps, '+' to sound notes together.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data_reader.h"

namespace sv {

// A recipe that cannot be played. what() lists every problem as "FILE: KEY = VALUE: MESSAGE".
class SoundRecipeError : public std::runtime_error {
 public:
  explicit SoundRecipeError(std::vector<DataError> errors);
  const std::vector<DataError>& errors() const { return errors_; }

 private:
  std::vector<DataError> errors_;
};

// Renders `recipe` to mono samples; `file` and `name` only label error messages.
// Throws SoundRecipeError for a bad recipe or a sample rate outside 8000..192000.
std::vector<int16_t> SynthesizeSound(const nlohmann::json& recipe, int sampleRate,
                                     const std::string& file = "recipe", const std::string& name = "");

// Checks a recipe without rendering it; problems are added to `errors`. True when it is good.
bool CheckSoundRecipe(const nlohmann::json& recipe, const std::string& file, const std::string& name,
                      DataErrors* errors);

// Reads a sounds file (an object of name -> recipe) and checks every recipe.
// Throws SoundRecipeError naming file, key and value for a missing or malformed file or any bad recipe.
std::map<std::string, nlohmann::json> LoadSoundRecipes(const std::string& path);

// Same, but reports problems to `errors` and leaves the bad recipes out.
std::map<std::string, nlohmann::json> LoadSoundRecipes(const std::string& path, DataErrors* errors);

}  // namespace sv
