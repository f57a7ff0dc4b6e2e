/*
 * Turns a JSON recipe into 16-bit mono samples in two stages. Reading fills a Recipe with layers
 * and tones and gathers problems in a DataErrors instead of stopping at the first one.
 * SynthesizeSound renders only when that list is empty, so the rendering code can rely on the
 * ranges checked while reading. Each layer sums its tones in a buffer of its own, which is
 * filtered and added to the mix; the mix then goes through low-pass, echo, gain and peak limit.
 * CheckSoundRecipe and the loaders run the reading stage alone.
 */
#include "app/sound_synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>

// [SECTION] Recipe records
// [SECTION] Reading and checking recipes
// [SECTION] Oscillators and envelopes
// [SECTION] Filters and echo
// [SECTION] Rendering
// [SECTION] Loading a sounds file

namespace sv {
namespace {

// [SECTION] Recipe records ---------------------------------------------------------------------

constexpr double kTwoPi = 6.283185307179586;
constexpr double kMaxDuration = 30.0;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  // These values are also the fallbacks ReadEnvelope uses for absent keys.
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
};

// One sounding tone: start and length in seconds from the start of the sound.
struct Tone {
  // A freq of 0 occurs only for noise and means a fresh random value on each sample. freqEnd
  // equals freq when there is no sweep.
  double at = 0, length = 0, freq = 0, freqEnd = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  // A vibratoDepth or lowpass of 0 switches that effect off.
  double gain = 0.5, duty = 0.5, vibratoRate = 0, vibratoDepth = 0, lowpass = 0;
  uint32_t seed = 1;
  Envelope envelope;
  std::vector<Tone> tones;
};

struct Recipe {
  // Zero for lowpass or echoFeedback makes LowPass or Echo return at once, so absent keys need no
  // separate flag.
  double duration = 0, gain = 1, lowpass = 0, echoDelay = 0, echoFeedback = 0;
  bool loop = false;
  std::vector<Layer> layers;
};

// [SECTION] Reading and checking recipes -----------------------------------------------------------

std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A number under `key` that must lie in [lo, hi]; out of range is an error and gives the fallback.
double Ranged(const DataReader& r, const std::string& key, double fallback, double lo, double hi) {
  const double v = r.Float(key, static_cast<float>(fallback));
  // Only a key that is present is checked, so a fallback may lie outside the range: an absent
  // "lowpass" gives 0 (off), while writing 0 is an error because its range starts at 20. NaN
  // passes both comparisons, hence the isfinite test.
  if (r.Has(key) && (v < lo || v > hi || !std::isfinite(v))) {
    r.Error(key, "must be between " + Number(lo) + " and " + Number(hi));
    return fallback;
  }
  return v;
}

// A missing key is reported but still yields lo, so reading can go on and collect further
// problems.
double Required(const DataReader& r, const std::string& key, double lo, double hi) {
  if (!r.Has(key)) {
    r.Error(key, "required");
    return lo;
  }
  return Ranged(r, key, lo, lo, hi);
}

// Frequency of a note name such as "A4", "C#5" or "Bb3"; false when it is not one.
bool NoteFrequency(const std::string& name, double* hz) {
  // Semitones above C, indexed by letter from A. Octaves therefore change at C, not at A.
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  // The second name[i++] reads the same character as the tests before it and steps past it,
  // leaving i at the octave. A flat may take the semitone below 0: "Cb4" ends as 59, the same as
  // "B3".
  if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
  if (i >= name.size()) return false;
  const std::string octaveText = name.substr(i);
  for (size_t k = 0; k < octaveText.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(octaveText[k])) && !(k == 0 && octaveText[k] == '-')) return false;
  if (octaveText == "-") return false;
  // MIDI numbering with A4 at 69: "A4" gives 12 * 5 + 9 = 69 and so 440 Hz; "Bb3" gives 12 * 4 +
  // 10 = 58, about 233 Hz.
  const int midi = 12 * (std::stoi(octaveText) + 1) + semitone;
  *hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

struct SequenceSettings {
  double start = 0, step = 0, legato = 0.9, transpose = 0, bend = 0;
};

// Adds the tones of one token ("C5", "C5+E5:2", "-:4"); returns the steps it lasts, 0 if malformed.
double AddToken(const std::string& token, const SequenceSettings& s, double stepIndex, std::vector<Tone>* tones) {
  const size_t colon = token.find(':');
  const std::string body = token.substr(0, colon);
  double hold = 1;
  if (colon != std::string::npos) {
    char* end = nullptr;
    const std::string holdText = token.substr(colon + 1);
    hold = std::strtod(holdText.c_str(), &end);
    // strtod leaves end at the terminator for an empty text too, so that is tested apart; *end
    // catches trailing characters as in "2x". Writing !(hold > 0) also rejects NaN, and the upper
    // limit rejects infinity.
    if (holdText.empty() || *end != '\0' || !(hold > 0) || hold > 1024) return 0;
  }
  // A rest adds no tone but still returns its steps, which moves the following tokens along.
  if (body == "-") return hold;
  std::stringstream parts(body);
  std::string part;
  // Notes are collected here first, so a bad note later in the chord leaves the caller's tones
  // untouched.
  std::vector<Tone> chord;
  while (std::getline(parts, part, '+')) {
    double hz = 0;
    if (!NoteFrequency(part, &hz)) return 0;
    hz *= std::pow(2.0, s.transpose / 12.0);
    // legato shortens the sound, not the time to the next token. With step 0.25, legato 0.9 and
    // stepIndex 2, a hold of 2 starts 0.5 s after s.start and sounds for 0.45 s.
    chord.push_back({s.start + stepIndex * s.step, hold * s.step * s.legato, hz, hz * std::pow(2.0, s.bend / 12.0)});
  }
  if (chord.empty()) return 0;
  tones->insert(tones->end(), chord.begin(), chord.end());
  return hold;
}

// Keeps time as a running count of steps, which AddToken turns into seconds. The first bad token
// ends the reading, so one sequence reports at most one bad note.
void ReadSequence(const DataReader& seq, double start, std::vector<Tone>* tones) {
  SequenceSettings s;
  s.start = start;
  s.step = Required(seq, "step", 0.005, 5.0);
  s.legato = Ranged(seq, "legato", 0.9, 0.01, 1.0);
  s.transpose = Ranged(seq, "transpose", 0, -48, 48);
  s.bend = Ranged(seq, "bend", 0, -48, 48);
  if (!seq.Has("notes")) seq.Error("notes", "required");
  std::stringstream words(seq.String("notes"));
  std::string token;
  double stepIndex = 0;
  while (words >> token) {
    const double steps = AddToken(token, s, stepIndex, tones);
    if (steps == 0) {
      seq.Error("notes", "bad note \"" + token + "\" (expected e.g. C5, F#4:2, Bb3+D4, -)");
      return;
    }
    stepIndex += steps;
  }
  // Each good token adds more than 0 steps, so 0 here means there were no tokens. A sequence of
  // rests alone passes.
  if (stepIndex == 0) seq.Error("notes", "no notes");
  seq.ReportUnknownKeys();
}

Envelope ReadEnvelope(const DataReader& r) {
  Envelope e;
  e.attack = Ranged(r, "attack", e.attack, 0, 10);
  e.decay = Ranged(r, "decay", e.decay, 0, 10);
  e.sustain = Ranged(r, "sustain", e.sustain, 0, 1);
  e.release = Ranged(r, "release", e.release, 0, 10);
  return e;
}

void ReadSingleTone(const DataReader& r, Layer* layer, double start, double duration) {
  Tone tone;
  tone.at = start;
  // The default runs to the end of the sound and is at least about a millisecond, because
  // ReadLayer limits start to duration - 0.001.
  tone.length = Ranged(r, "length", duration - start, 0.001, kMaxDuration);
  if (layer->wave == Wave::Noise)
    tone.freq = Ranged(r, "freq", 0, 1, 22050);
  else
    tone.freq = Required(r, "freq", 1, 22050);
  // Falling back to tone.freq gives a sweep factor of 1 in RenderTone, a steady pitch.
  tone.freqEnd = Ranged(r, "freq_end", tone.freq, 1, 22050);
  layer->tones.push_back(tone);
}

Layer ReadLayer(const DataReader& r, double duration) {
  Layer layer;
  if (!r.Has("wave")) r.Error("wave", "required");
  layer.wave = r.Enum("wave", Wave::Sine,
                      {{"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
                       {"saw", Wave::Saw}, {"noise", Wave::Noise}});
  const double start = Ranged(r, "start", 0, 0, std::max(0.0, duration - 0.001));
  layer.gain = Ranged(r, "gain", layer.gain, 0, 4);
  layer.duty = Ranged(r, "duty", layer.duty, 0.05, 0.95);
  layer.vibratoRate = Ranged(r, "vibrato_rate", 0, 0, 50);
  layer.vibratoDepth = Ranged(r, "vibrato_depth", 0, 0, 12);
  layer.lowpass = Ranged(r, "lowpass", 0, 20, 20000);
  // Zero and negative seeds become 1 without an error.
  layer.seed = static_cast<uint32_t>(std::max(1, r.Int("seed", 1)));
  layer.envelope = ReadEnvelope(r);
  if (r.Has("sequence"))
    ReadSequence(r.Child("sequence"), start, &layer.tones);
  else
    ReadSingleTone(r, &layer, start, duration);
  r.ReportUnknownKeys();
  return layer;
}

Recipe ReadRecipe(const DataReader& r) {
  Recipe recipe;
  // Read before the layers, which need it to limit their start and to work out the default tone
  // length.
  recipe.duration = Required(r, "duration", 0.001, kMaxDuration);
  recipe.gain = Ranged(r, "gain", 1, 0, 4);
  recipe.loop = r.Bool("loop", false);
  recipe.lowpass = Ranged(r, "lowpass", 0, 20, 20000);
  if (r.Has("echo")) {
    const DataReader echo = r.Child("echo");
    recipe.echoDelay = Required(echo, "delay", 0.001, 2.0);
    recipe.echoFeedback = Ranged(echo, "feedback", 0.35, 0, 0.95);
    echo.ReportUnknownKeys();
  }
  if (!r.Has("layers")) r.Error("layers", "required");
  for (const DataReader& layer : r.Children("layers")) recipe.layers.push_back(ReadLayer(layer, recipe.duration));
  // The Has test keeps a missing array from being reported twice.
  if (r.Has("layers") && recipe.layers.empty()) r.Error("layers", "needs at least one layer");
  r.ReportUnknownKeys();
  return recipe;
}

// Failure shows only in `errors`; the recipe returned may be empty or hold fallback values, so
// callers must look there before using it.
Recipe ParseRecipe(const nlohmann::json& json, const std::string& file, const std::string& name, DataErrors* errors) {
  if (!json.is_object()) {
    errors->Add({file, name, json.dump(), "expected a recipe object"});
    return {};
  }
  return ReadRecipe(DataReader(json, file, name, errors));
}

// [SECTION] Oscillators and envelopes --------------------------------------------------------------

// One cycle of sine in a table: std::sin per sample would dominate start-up time.
const std::array<float, 4097>& SineTable() {
  // Built once, on the first call. The extra last entry repeats the start of the cycle, so
  // FastSine can read the entry after index 4095 without wrapping.
  static const std::array<float, 4097> table = [] {
    std::array<float, 4097> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / 4096.0));
    return t;
  }();
  return table;
}

// Sine of a phase given in cycles (0..1).
double FastSine(double phase) {
  const auto& table = SineTable();
  const double x = phase * 4096.0;
  const int i = static_cast<int>(x);
  const double f = x - i;
  // Straight-line interpolation between neighbouring entries: phase 0.25 gives x = 1024 and f = 0,
  // so the result is 1. The mask maps a phase of exactly 1 back to entry 0.
  return table[i & 4095] + (table[(i & 4095) + 1] - table[i & 4095]) * f;
}

// xorshift32: small, fast and the same on every machine.
struct Noise {
  // Must not be 0: the shifts and xors would then give 0 for ever. MixLayer sets the lowest bit to
  // ensure this.
  uint32_t state;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the state to a range from just above -1 up to 1.
    return state / 2147483647.5 - 1.0;
  }
};

// Expects a phase from 0 up to but not including 1, and gives values from -1 to 1.
double Oscillator(Wave wave, double phase, double duty) {
  switch (wave) {
    case Wave::Sine: return FastSine(phase);
    case Wave::Square: return phase < duty ? 1.0 : -1.0;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back, crossing 0 at 0.25 and 0.75.
    case Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw: return 2.0 * phase - 1.0;
    // RenderTone makes noise itself, since it needs a held value between samples.
    case Wave::Noise: return 0.0;
  }
  return 0.0;
}

// Envelope of one tone, stepped sample by sample: linear attack, exponential decay towards the
// sustain level, and a release that ends exactly at the end of the tone.
class EnvelopeRun {
 public:
  // Converts times to samples. The decay factor leaves e^-5, about 0.7%, of the gap to the sustain
  // level after the decay time; a decay of 0 drops to sustain after one sample. The release is cut
  // to the tone's length, so releaseStart_ cannot be negative.
  EnvelopeRun(const Envelope& e, long count, int sampleRate)
      : sustain_(e.sustain),
        attack_(e.attack * sampleRate),
        decayStep_(e.decay > 0 ? std::exp(-5.0 / (e.decay * sampleRate)) : 0.0),
        release_(std::min(e.release * sampleRate, static_cast<double>(count))),
        releaseStart_(count - release_) {}

  double Next() {
    double level;
    // With an attack of 0 this is false from the first sample, which also avoids dividing by zero.
    if (k_ < attack_) {
      level = k_ / attack_;
    } else {
      level = sustain_ + (1.0 - sustain_) * decay_;
      decay_ *= decayStep_;
    }
    // The release scales whatever level the attack or decay has reached, so short tones fade out
    // too. A 1 s tone at 48000 Hz with a 0.05 s release starts fading at sample 45600; halfway, at
    // 46800, the factor is 0.5 squared, 0.25.
    if (k_ > releaseStart_ && release_ > 0) {
      const double x = std::min(1.0, (k_ - releaseStart_) / release_);
      level *= (1.0 - x) * (1.0 - x);
    }
    ++k_;
    return level;
  }

 private:
  // The order matters: members are initialised as declared, and releaseStart_ is computed from
  // release_.
  double sustain_, attack_, decayStep_, release_, releaseStart_;
  double decay_ = 1.0, k_ = 0;
};

// [SECTION] Filters and echo -----------------------------------------------------------------------

// One-pole low-pass. On a loop the filter first runs once round to settle, so the seam is smooth.
void LowPass(std::vector<float>* buffer, double cutoff, int sampleRate, bool loop) {
  if (cutoff <= 0 || buffer->empty()) return;
  // The share of the gap to the input that is closed on each sample: 1000 Hz at 48000 Hz gives
  // about 0.123.
  const double a = 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
  double y = 0;
  if (loop)
    for (float x : *buffer) y += a * (x - y);
  for (float& x : *buffer) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

// Feedback echo. On a loop the delayed signal wraps round, repeated until the wrapped tail has died away.
void Echo(std::vector<float>* buffer, double delay, double feedback, int sampleRate, bool loop) {
  const size_t n = buffer->size();
  const size_t d = static_cast<size_t>(std::lround(delay * sampleRate));
  // A delay as long as the buffer or longer gives no echo, on a loop as well.
  if (feedback <= 0 || d == 0 || d >= n) return;
  std::vector<float>& y = *buffer;
  if (!loop) {
    // Works in place from front to back, so y[i - d] already holds earlier echoes. One pass thus
    // gives the whole series: with feedback 0.5, echoes at 0.5, 0.25, 0.125.
    for (size_t i = d; i < n; ++i) y[i] += static_cast<float>(feedback * y[i - d]);
    return;
  }
  // Each pass rebuilds y from the dry sound plus echoes; adding to y itself would count the same
  // echoes again.
  const std::vector<float> dry = y;
  const double echoesPerPass = static_cast<double>(n) / d;
  // One trip round the loop scales an echo by feedback^(n/d), and passes are added until that
  // falls below 1e-4. With feedback 0.5 and n/d = 4 the quotient is 3.32, so 4 + 1 = 5 passes. The
  // cap of 32 bounds the work when feedback is near 1.
  const int passes = std::clamp(static_cast<int>(std::ceil(std::log(1e-4) / (std::log(feedback) * echoesPerPass))) + 1, 1, 32);
  for (int pass = 0; pass < passes; ++pass) {
    // The first d samples hear the end of the buffer as the previous pass left it, or the dry end
    // on the first pass.
    for (size_t i = 0; i < d; ++i) y[i] = dry[i] + static_cast<float>(feedback * y[i + n - d]);
    for (size_t i = d; i < n; ++i) y[i] = dry[i] + static_cast<float>(feedback * y[i - d]);
  }
}

// [SECTION] Rendering ------------------------------------------------------------------------------

// Vibrato is a slow wobble: working it out every 16th sample is inaudible and much cheaper.
constexpr long kVibratoStride = 16;

void RenderTone(const Layer& layer, const Tone& tone, int sampleRate, bool loop, Noise* noise,
                std::vector<float>* out) {
  const size_t n = out->size();
  const long count = std::lround(tone.length * sampleRate);
  const long first = std::lround(tone.at * sampleRate);
  if (count <= 0) return;
  // Factor per sample that takes freq to freqEnd over count samples. 440 to 880 Hz passes about
  // 622 Hz at the midpoint, equal steps in pitch rather than in Hz. The max avoids dividing by
  // zero for noise without a rate.
  const double sweep = std::pow(tone.freqEnd / std::max(1.0, tone.freq), 1.0 / count);
  double freq = tone.freq, phase = 0, vibratoPhase = 0, vibrato = 1, held = noise->Next();
  EnvelopeRun envelope(layer.envelope, count, sampleRate);
  for (long k = 0; k < count; ++k) {
    size_t index = static_cast<size_t>(first + k);
    // A one-shot drops what runs past its end. A loop adds it at the start, so a tone longer than
    // the loop overlaps itself.
    if (index >= n) {
      if (!loop) break;
      index %= n;
    }
    if (layer.vibratoDepth > 0 && k % kVibratoStride == 0) {
      // The depth is in semitones either way: 12 swings the frequency between half and double.
      vibrato = std::exp2(layer.vibratoDepth * FastSine(vibratoPhase) / 12.0);
      vibratoPhase = std::fmod(vibratoPhase + kVibratoStride * layer.vibratoRate / sampleRate, 1.0);
    }
    phase += freq * vibrato / sampleRate;
    const bool wrapped = phase >= 1.0;
    // floor rather than subtracting 1, because one step can exceed a whole cycle: 22050 Hz at a
    // sample rate of 8000 advances about 2.76 cycles.
    phase -= std::floor(phase);
    double sample;
    if (layer.wave == Wave::Noise) {
      // With a frequency, the value is held for one cycle: 1000 Hz at 48000 Hz changes it about
      // every 48 samples.
      if (tone.freq <= 0 || wrapped) held = noise->Next();
      sample = held;
    } else {
      sample = Oscillator(layer.wave, phase, layer.duty);
    }
    (*out)[index] += static_cast<float>(sample * envelope.Next());
    freq *= sweep;
  }
}

void MixLayer(const Layer& layer, int sampleRate, bool loop, std::vector<float>* mix) {
  // A separate buffer lets the layer's low-pass act on this layer alone.
  std::vector<float> buffer(mix->size(), 0.0f);
  // One generator serves all tones of the layer, so repeated noise notes differ from each other,
  // yet the same seed gives the same sound again.
  Noise noise{layer.seed * 2654435761u | 1u};
  for (const Tone& tone : layer.tones) RenderTone(layer, tone, sampleRate, loop, &noise, &buffer);
  LowPass(&buffer, layer.lowpass, sampleRate, loop);
  for (size_t i = 0; i < buffer.size(); ++i) (*mix)[i] += static_cast<float>(buffer[i] * layer.gain);
}

// Scales the mix down if it would clip, fades the end of a one-shot and converts to 16 bits.
std::vector<int16_t> Finish(std::vector<float> mix, const Recipe& recipe, int sampleRate) {
  float peak = 0;
  for (float& x : mix) {
    x = static_cast<float>(x * recipe.gain);
    peak = std::max(peak, std::fabs(x));
  }
  // Only ever lowers the level: a peak of 1.96 gives 0.5, while a mix peaking at 0.98 or less is
  // left as it is.
  const float scale = peak > 0.98f ? 0.98f / peak : 1.0f;
  // The fade lasts 5 ms, 240 samples at 48000 Hz. A loop gets none, as it would leave a dip at the
  // seam.
  const size_t fade = recipe.loop ? 0 : std::min(mix.size(), static_cast<size_t>(sampleRate / 200));
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    double x = mix[i] * scale;
    const size_t fromEnd = mix.size() - i;
    // fromEnd is 1 at the last sample, which becomes exactly 0. With a fade of 0 the test fails
    // for every sample, so nothing is divided by zero.
    if (fromEnd <= fade) x *= static_cast<double>(fromEnd - 1) / fade;
    out[i] = static_cast<int16_t>(std::clamp(std::lround(x * 32767.0), -32767L, 32767L));
  }
  return out;
}

// Finish comes last so that the peak it measures includes the filter and the added echoes.
std::vector<int16_t> Render(const Recipe& recipe, int sampleRate) {
  std::vector<float> mix(static_cast<size_t>(std::lround(recipe.duration * sampleRate)), 0.0f);
  for (const Layer& layer : recipe.layers) MixLayer(layer, sampleRate, recipe.loop, &mix);
  LowPass(&mix, recipe.lowpass, sampleRate, recipe.loop);
  Echo(&mix, recipe.echoDelay, recipe.echoFeedback, sampleRate, recipe.loop);
  return Finish(std::move(mix), recipe, sampleRate);
}

std::string JoinErrors(const std::vector<DataError>& errors) {
  std::string out;
  for (const DataError& e : errors) out += (out.empty() ? "" : "\n") + e.ToString();
  return out;
}

}  // namespace

// The base class is initialised before errors_, so the message is built before the list is moved
// away.
SoundRecipeError::SoundRecipeError(std::vector<DataError> errors)
    : std::runtime_error(JoinErrors(errors)), errors_(std::move(errors)) {}

bool CheckSoundRecipe(const nlohmann::json& recipe, const std::string& file, const std::string& name,
                      DataErrors* errors) {
  // `errors` may already hold problems from other recipes, so success means that the count did not
  // grow.
  const size_t before = errors->all().size();
  ParseRecipe(recipe, file, name, errors);
  return errors->all().size() == before;
}

std::vector<int16_t> SynthesizeSound(const nlohmann::json& recipe, int sampleRate, const std::string& file,
                                     const std::string& name) {
  DataErrors errors;
  // Added to the list rather than thrown at once, so a bad rate and a bad recipe are reported
  // together.
  if (sampleRate < 8000 || sampleRate > 192000)
    errors.Add({file, "sample rate", std::to_string(sampleRate), "must be between 8000 and 192000"});
  const Recipe parsed = ParseRecipe(recipe, file, name, &errors);
  if (!errors.empty()) throw SoundRecipeError(errors.all());
  return Render(parsed, sampleRate);
}

// [SECTION] Loading a sounds file ------------------------------------------------------------------

std::map<std::string, nlohmann::json> LoadSoundRecipes(const std::string& path, DataErrors* errors) {
  std::map<std::string, nlohmann::json> recipes;
  const nlohmann::json data = ReadJsonFile(path, errors);
  if (!data.is_object()) {
    errors->Add({path, "", data.dump().substr(0, 80), "expected an object of name -> recipe"});
    return recipes;
  }
  for (auto it = data.begin(); it != data.end(); ++it)
    if (CheckSoundRecipe(it.value(), path, it.key(), errors)) recipes[it.key()] = it.value();
  return recipes;
}

std::map<std::string, nlohmann::json> LoadSoundRecipes(const std::string& path) {
  DataErrors errors;
  auto recipes = LoadSoundRecipes(path, &errors);
  // Tested after the whole file has been checked, so the exception carries the problems of all
  // recipes.
  if (!errors.empty()) throw SoundRecipeError(errors.all());
  return recipes;
}

}  // namespace sv
