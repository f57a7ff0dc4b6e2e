#pragma once
// Rendering data: components that describe what to draw and hear. The game sets them; only the
// window front end turns them into pixels and sound, and headless runs keep the same data.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/random.h"

namespace sv {

class SpriteRenderer final : public Component {
  SV_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() : material(MakeMaterial()) {}
  Sprite sprite;
  Color color;               // tint of this renderer
  MaterialPtr material;      // shared surface colour (the buttons' dimming sets it)
  int sortingOrder = 0;
  bool flipX = false;
  // World units of vertical streak while the sprite moves fast (a running reel); 0 draws it sharp.
  float motionBlur = 0;
  void Inspect(FieldVisitor& v) override;
};

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<Vec3> normals;
  std::vector<std::vector<int32_t>> subMeshes;  // triangles, three indices each
  Vec3 boundsMin, boundsMax;  // set by RecalculateBounds
  void RecalculateNormals();
  void RecalculateBounds() { std::tie(boundsMin, boundsMax) = Bounds(); }
  // Axis-aligned bounds of the vertices: min and max corners.
  std::pair<Vec3, Vec3> Bounds() const;
};

class MeshRenderer final : public Component {
  SV_COMPONENT(MeshRenderer)
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<MaterialPtr> materials;  // material i draws sub-mesh i
  int sortingOrder = 0;
  // false: triangles are drawn in their own order, not far to near (flat layered meshes such as
  // cards, whose layers lie a hair apart and would mix when sorted).
  bool depthSortTriangles = true;
  void Inspect(FieldVisitor& v) override;
};

class LineRenderer final : public Component {
  SV_COMPONENT(LineRenderer)
 public:
  LineRenderer() : material(MakeMaterial()) {}
  std::vector<Vec3> positions;  // world space
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  MaterialPtr material;
  int sortingOrder = 10;
  void SetPosition(size_t index, Vec3 p) {
    if (positions.size() <= index) positions.resize(index + 1);
    positions[index] = p;
  }
  void Inspect(FieldVisitor& v) override;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
SV_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
              "LowerLeft", "LowerCenter", "LowerRight")

// Text shown in the world, such as the numeric displays.
class TextMesh final : public Component {
  SV_COMPONENT(TextMesh)
 public:
  std::string text;
  float characterSize = 0.5f;  // world units of a line of text
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color;
  bool bold = true;
  int sortingOrder = 20;
  // Lines longer than this many characters are broken between words when drawn (0: never);
  // `text` itself keeps its own line breaks only.
  int wrapColumns = 0;
  void Inspect(FieldVisitor& v) override;
};

// `text` with its lines broken between words so that none is longer than `columns` characters
// (a longer word stands on a line of its own). Existing line breaks are kept.
std::string WrapWords(const std::string& text, int columns);

// Emits sprite particles while `emitting` is on; the particles are simulated here so headless
// runs and tests see them too.
class ParticleEmitter final : public Component {
  SV_COMPONENT(ParticleEmitter)
 public:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, life = 1, rotation = 0, spin = 0, size = 1;
  };
  bool emitting = false;
  float rate = 30;             // particles per second
  float lifetime = 2;
  Vec3 areaSize{1, 0, 0};      // spawn box around the object
  Vec3 velocityMin{-1, -4, 0}, velocityMax{1, -2, 0};
  Vec3 gravity{0, -6, 0};
  float sizeMin = 0.4f, sizeMax = 0.7f;
  size_t maxParticles = 300;
  Sprite sprite;
  int sortingOrder = 30;
  const std::vector<Particle>& particles() const { return particles_; }
  // Removes every particle in flight at once (a moment that needs the screen clear).
  void Clear() {
    particles_.clear();
    spawnDebt_ = 0;
  }
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  std::vector<Particle> particles_;
  float spawnDebt_ = 0;
  Random random_{0xC01};
};

// Clips what the object's descendants draw to a world-space rectangle (the reel window: the long
// reel strips above and below it stay hidden).
class ClipArea final : public Component {
  SV_COMPONENT(ClipArea)
 public:
  Vec2 center;  // world units, relative to the object's position
  Vec2 size{1, 1};
  void Inspect(FieldVisitor& v) override;
};

enum class LightType { Directional, Point, Spot };
SV_ENUM_NAMES(LightType, "Directional", "Point", "Spot")

class Light final : public Component {
  SV_COMPONENT(Light)
 public:
  LightType type = LightType::Point;
  Color color;
  float intensity = 1;
  float range = 10;
  // Directional lights shade lit meshes; with a shadow strength (0..1) they also darken the
  // horizontal plane y = shadowHeight under them (a table top).
  float shadowStrength = 0;
  float shadowHeight = 0;
  float spotAngle = 30;  // degrees of a spot light's cone
  void Inspect(FieldVisitor& v) override;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// How a camera orders transparent objects: by distance from its position (the default for a
// perspective camera) or by distance along its view direction (always so for orthographic ones).
enum class TransparencySort { Default, Perspective, Orthographic };
SV_ENUM_NAMES(TransparencySort, "Default", "Perspective", "Orthographic")

// An orthographic or perspective camera. Screen points are pixels of the render target, top-left
// origin.
class Camera final : public Component {
  SV_COMPONENT(Camera)
 public:
  bool orthographic = true;
  float fieldOfView = 60;      // perspective: vertical angle of view, degrees
  TransparencySort transparencySort = TransparencySort::Default;
  float orthographicSize = 5;  // half of the visible height, world units
  float aspect = 0.6f;         // width / height
  float nearClip = 0.3f, farClip = 1000;
  float depth = 0;             // cameras draw in increasing depth
  Color background{0, 0, 0, 1};
  bool clearBackground = true;
  Rect viewport{0, 0, 1, 1};   // fraction of the screen

  // Screen position (pixels, y down) and distance along the view direction.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Viewport position (0..1, y up as in the camera's own view) of a screen point.
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Rect PixelRect() const;
  // Perspective: half the visible height one unit in front of the camera.
  float TanHalfFov() const;
  void Inspect(FieldVisitor& v) override;
};

// Keyframed motion of an object: scale, position offset, z rotation and opacity.
struct AnimationClip {
  struct Key {
    float time = 0;
    Vec3 scale{1, 1, 1};
    Vec3 offset;
    float rotationZ = 0;
    float alpha = 1;
    void Inspect(FieldVisitor& v);
  };
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Key> keys;
  Key Sample(float t) const;
  void Inspect(FieldVisitor& v);
};

class Animation final : public Component {
  SV_COMPONENT(Animation)
 public:
  std::map<std::string, AnimationClip> clips;
  float speed = 1;
  bool HasClip(const std::string& name) const { return clips.count(name) != 0; }
  // Starts `name` from its beginning; returns false when there is no such clip.
  bool Play(const std::string& name);
  void Stop();
  bool IsPlaying() const { return !playing_.empty(); }
  bool IsPlaying(const std::string& name) const { return playing_ == name; }
  const std::string& current() const { return playing_; }
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  void Apply(const AnimationClip::Key& key);
  std::string playing_;
  float time_ = 0;
  Vec3 basePosition_, baseScale_;
  bool hasBase_ = false;
};

// Starts `clip` on the object's Animation; returns the clip's length, 0 when the object has no
// such clip (nothing plays then).
float PlayAnimationClip(GameObject& object, const std::string& clip);

// Sound output; the window plays, headless records.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Starts `clip` on voice `voice` (replacing what it played); `loop` repeats it.
  virtual void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
  // A fire-and-forget sound on voice `voice`'s behalf.
  virtual void PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual void SetVolume(uint64_t voice, float volume) = 0;
};

// Keeps every call, for tests and headless runs.
class RecordingAudioSink final : public AudioSink {
 public:
  struct Event {
    std::string kind;  // "play", "oneshot", "stop", "volume"
    uint64_t voice;
    std::string clip;
    float volume;
    bool loop;
  };
  void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override {
    events.push_back({"play", voice, clip.name, volume, loop});
  }
  void PlayOneShot(uint64_t voice, const AudioClip& clip, float volume) override {
    events.push_back({"oneshot", voice, clip.name, volume, false});
  }
  void Stop(uint64_t voice) override { events.push_back({"stop", voice, "", 0, false}); }
  void SetVolume(uint64_t voice, float volume) override { events.push_back({"volume", voice, "", volume, false}); }
  std::vector<Event> events;
};

enum class Rolloff { Logarithmic, Linear };

class AudioSource final : public Component {
  SV_COMPONENT(AudioSource)
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnCreate = false;
  float spatialBlend = 0;  // 0 = plain 2D sound
  Rolloff rolloff = Rolloff::Logarithmic;

  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();
  // The main clip is playing (looping until stopped, else until its length has passed).
  bool isPlaying() const;
  void SetVolume(float v);
  void SetMute(bool m);
  void OnCreate() override;
  void OnDestroy() override;
  void Inspect(FieldVisitor& v) override;
  uint64_t voice() const { return voice_; }

 private:
  float Effective(float v) const { return mute ? 0.0f : v; }
  uint64_t voice_ = 0;
  bool playing_ = false;
  double endTime_ = 0;
};

}  // namespace sv
