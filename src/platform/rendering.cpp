/*
 * Gives the drawing and sound components their behaviour: field listing for data and tools, word
 * wrapping, mesh normals and bounds, particle simulation, camera projection, keyframed motion and
 * sound control. Particles and animations advance once per OnFrame call by the engine's delta
 * time. An animation goes from Play through Sample to Apply, which writes onto the object and onto
 * its sprite and text if it has them. A sound source talks to the engine's audio sink through a
 * voice number and works out by itself, from the engine's time, whether its clip is still running.
 */
#include "platform/rendering.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {

// --- Inspection -----------------------------------------------------------------------------------

void SpriteRenderer::Inspect(FieldVisitor& v) {
  v.Field("sprite", sprite);
  v.Field("color", color);
  // This reaches through to the material, so material must not be null, and a visitor that writes
  // the colour changes it for other renderers holding the same material.
  v.Field("materialColor", material->color);
  v.Field("alpha", color.a, kState);
  v.Field("sortingOrder", sortingOrder);
  v.Field("flipX", flipX);
  v.Field("enabled", enabled);
}

void Material::Inspect(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("texture", texture);
  v.Field("lit", lit);
  v.Field("shader", shader);
  v.Field("cullBackFaces", cullBackFaces);
}

void MeshRenderer::Inspect(FieldVisitor& v) {
  v.Field("materials", materials);
  v.Field("sortingOrder", sortingOrder);
  v.Field("depthSortTriangles", depthSortTriangles);
}

void LineRenderer::Inspect(FieldVisitor& v) {
  v.Field("startWidth", startWidth);
  v.Field("endWidth", endWidth);
  v.Field("color", material->color);
  v.Field("sortingOrder", sortingOrder);
  v.Field("positions", positions);
}

void TextMesh::Inspect(FieldVisitor& v) {
  v.Field("text", text);
  v.Field("characterSize", characterSize);
  v.Field("anchor", anchor);
  v.Field("color", color);
  v.Field("bold", bold);
  v.Field("sortingOrder", sortingOrder);
  v.Field("wrapColumns", wrapColumns);
}

// Splits at spaces and line breaks and puts each word on the current line if it still fits. With 7
// columns, "one two three" gives "one two" (3 + 1 + 3 = 7 fits) and then "three" (7 + 1 + 5 = 13
// does not). Runs of spaces shrink to one, because the empty words between them are skipped.
std::string WrapWords(const std::string& text, int columns) {
  if (columns <= 0) return text;
  std::string out;
  size_t lineLength = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find_first_of(" \n", at);
    const std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!word.empty()) {
      // The test for a line already begun lets a word longer than the limit stand alone without an
      // empty line before it.
      if (lineLength > 0 && lineLength + 1 + word.size() > static_cast<size_t>(columns)) {
        out += '\n';
        lineLength = 0;
      } else if (lineLength > 0) {
        out += ' ';
        ++lineLength;
      }
      out += word;
      lineLength += word.size();
    }
    if (end == std::string::npos) break;
    // A line break in the text restarts the count, so the next word is measured against a full
    // line.
    if (text[end] == '\n') {
      out += '\n';
      lineLength = 0;
    }
    at = end + 1;
  }
  return out;
}

void ParticleEmitter::Inspect(FieldVisitor& v) {
  v.Field("emitting", emitting);
  v.Field("rate", rate, AtLeast(0));
  v.Field("lifetime", lifetime, AtLeast(0));
  v.Field("areaSize", areaSize);
  v.Field("velocityMin", velocityMin);
  v.Field("velocityMax", velocityMax);
  v.Field("gravity", gravity);
  v.Field("sizeMin", sizeMin);
  v.Field("sizeMax", sizeMax);
  v.Field("sprite", sprite);
  v.Field("sortingOrder", sortingOrder);
}

void ClipArea::Inspect(FieldVisitor& v) {
  v.Field("center", center);
  v.Field("size", size);
}

void Light::Inspect(FieldVisitor& v) {
  // The key is lightType because "type" in a component's data entry already names the component
  // itself.
  v.Field("lightType", type);
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("range", range);
  v.Field("shadowStrength", shadowStrength, Range(0, 1));
  v.Field("shadowHeight", shadowHeight);
  v.Field("spotAngle", spotAngle, Range(0, 180));
}

void Camera::Inspect(FieldVisitor& v) {
  // A view of size 0 (or a flat or inside-out one) divides by zero when it projects.
  v.Field("orthographicSize", orthographicSize, Range(0.01, 1e4));
  v.Field("aspect", aspect, Range(0.01, 100));
  v.Field("nearClip", nearClip, Range(0.001, 1e4));
  v.Field("farClip", farClip, Range(0.01, 1e6));
  v.Field("depth", depth);
  v.Field("background", background);
  v.Field("clearBackground", clearBackground);
  v.Field("enabled", enabled);
  v.Field("orthographic", orthographic);
  // Half of this angle goes through a tangent, which is 0 at 0 degrees and grows without bound
  // towards 180, so both ends are kept out.
  v.Field("fieldOfView", fieldOfView, Range(1, 179));
  v.Field("transparencySort", transparencySort);
}

void AnimationClip::Key::Inspect(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("scale", scale);
  v.Field("offset", offset);
  v.Field("rotationZ", rotationZ);
  v.Field("alpha", alpha);
}

void AnimationClip::Inspect(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("length", length);
  v.Field("loop", loop);
  v.Field("keys", keys);
}

void Animation::Inspect(FieldVisitor& v) {
  // The clips are a list in data and text, a map by name here.
  std::vector<AnimationClip> list;
  for (const auto& [name, clip] : clips) list.push_back(clip);
  v.Field("clips", list);
  // The map is rebuilt from what the visitor left in the list, keyed by each clip's own name. A
  // renamed clip moves to its new key, and of two clips with one name the later wins.
  clips.clear();
  for (AnimationClip& clip : list) clips[clip.name] = std::move(clip);
  v.Field("speed", speed);
  v.Field("playing", playing_, kReadOnly);
}

void AudioSource::Inspect(FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("volume", volume, Range(0, 1));
  v.Field("loop", loop);
  v.Field("mute", mute);
  v.Field("playOnCreate", playOnCreate);
  // A computed value, so the visitor gets a local copy and nothing is written back.
  bool playing = isPlaying();
  v.Field("isPlaying", playing, kReadOnly);
}

// --- Mesh -----------------------------------------------------------------------------------------

void Mesh::RecalculateNormals() {
  // Starting from zero lets the triangles add up their share below; a vertex shared by several
  // triangles ends with a blend of their normals. Indices must be valid positions in vertices, as
  // they are not checked here.
  normals.assign(vertices.size(), Vec3{});
  for (const auto& tris : subMeshes)
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const auto a = tris[i], b = tris[i + 1], c = tris[i + 2];
      // The cross product is left at its full length, twice the triangle's area, so large
      // triangles weigh more in the blend than small ones.
      const Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (auto& n : normals) n = Normalized(n);
}

std::pair<Vec3, Vec3> Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starting from the first vertex rather than from zero keeps the origin out of the box of a mesh
  // that lies away from it.
  Vec3 lo = vertices[0], hi = vertices[0];
  for (const Vec3& p : vertices) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {lo, hi};
}

// --- Particles ------------------------------------------------------------------------------------

void ParticleEmitter::OnFrame() {
  const float dt = engine().deltaTime();
  for (auto& p : particles_) {
    // Velocity changes before position, so gravity already counts in this frame's movement.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
  }
  // Removal comes before spawning, so the places of expired particles are free again in the same
  // frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting) {
    spawnDebt_ = 0;
    return;
  }
  // Fractions of a particle carry over between frames: at rate 30 and 1/60 second per frame the
  // debt grows by 0.5, which spawns one particle every second frame.
  spawnDebt_ += rate * dt;
  const Vec3 origin = gameObject().position();
  while (spawnDebt_ >= 1 && particles_.size() < maxParticles) {
    spawnDebt_ -= 1;
    Particle p;
    // Positions are in world space, so particles in flight do not follow the object when it moves.
    p.position = origin + Vec3{random_.Range(-0.5f, 0.5f) * areaSize.x, random_.Range(-0.5f, 0.5f) * areaSize.y,
                               random_.Range(-0.5f, 0.5f) * areaSize.z};
    p.velocity = {random_.Range(velocityMin.x, velocityMax.x), random_.Range(velocityMin.y, velocityMax.y),
                  random_.Range(velocityMin.z, velocityMax.z)};
    // Lifetimes vary by a fifth either way: a lifetime of 2 gives 1.6 to 2.4 seconds.
    p.life = lifetime * random_.Range(0.8f, 1.2f);
    p.size = random_.Range(sizeMin, sizeMax);
    p.rotation = random_.Range(0.f, 360.f);
    p.spin = random_.Range(-180.f, 180.f);
    particles_.push_back(p);
  }
  // Debt above 1 is left only when maxParticles stopped the loop. Cutting it to 1 prevents a burst
  // of overdue particles once there is room again.
  if (spawnDebt_ > 1) spawnDebt_ = 1;
}

// --- Camera ---------------------------------------------------------------------------------------

Rect Camera::PixelRect() const {
  const Vec2 screen = engine().screenSize();
  // The viewport counts y upwards and the screen counts it downwards. The upper half, y 0.5 and h
  // 0.5, therefore starts at (1 - 0.5 - 0.5) = 0, the top row.
  return {viewport.x * screen.x, (1 - viewport.y - viewport.h) * screen.y, viewport.w * screen.x,
          viewport.h * screen.y};
}

// Dividing by 360 instead of 180 turns degrees into radians and halves the angle in one step: 60
// degrees gives tan(30), about 0.577.
float Camera::TanHalfFov() const { return std::tan(fieldOfView * 3.14159265f / 360); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const GameObject& o = gameObject();
  const Quat rot = o.rotation();
  const Vec3 rel = world - o.position();
  // The dot products with the camera's own right, up and forward axes express the point in camera
  // space.
  const float x = Dot(rel, rot.Rotate({1, 0, 0}));
  const float y = Dot(rel, rot.Rotate({0, 1, 0}));
  const float z = Dot(rel, rot.Rotate({0, 0, 1}));
  const Rect px = PixelRect();
  // The visible half-height at this distance: fixed for orthographic, growing with z otherwise.
  const float halfH = orthographic ? orthographicSize : std::max(z, 1e-4f) * TanHalfFov();
  const float halfW = halfH * aspect;
  // The view's centre maps to 0.5 of the rectangle and its edges to 0 and 1. With orthographicSize
  // 5, a point 5 units up gives 0.5 - 0.5 = 0, the top edge. The returned z is not raised to the
  // small minimum used above, so it stays negative for a point behind a camera.
  return {px.x + (x / halfW * 0.5f + 0.5f) * px.w, px.y + (0.5f - y / halfH * 0.5f) * px.h, z};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  const Rect px = PixelRect();
  return {(screen.x - px.x) / px.w, 1 - (screen.y - px.y) / px.h};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const GameObject& o = gameObject();
  const Quat rot = o.rotation();
  const Vec2 v = ScreenToViewportPoint(screen);
  const Vec3 right = rot.Rotate({1, 0, 0}), up = rot.Rotate({0, 1, 0}), forward = rot.Rotate({0, 0, 1});
  if (!orthographic) {
    const float tanH = TanHalfFov();
    // The step along forward is exactly 1, so scaling this vector by nearClip lands on the near
    // plane. It must not be normalized before that.
    const Vec3 through = forward + right * ((v.x - 0.5f) * 2 * tanH * aspect) + up * ((v.y - 0.5f) * 2 * tanH);
    return {o.position() + through * nearClip, Normalized(through)};
  }
  const float halfH = orthographicSize, halfW = orthographicSize * aspect;
  // Orthographic rays all run parallel to forward; only their origin shifts with the screen point.
  const Vec3 origin = o.position() + right * ((v.x - 0.5f) * 2 * halfW) + up * ((v.y - 0.5f) * 2 * halfH) +
                      forward * nearClip;
  return {origin, forward};
}

// --- Animation ------------------------------------------------------------------------------------

AnimationClip::Key AnimationClip::Sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  // Keys must be sorted by time for this search. It finds the first key later than t, and the two
  // returns above ensure that this key exists and has one before it. Between alpha 0 at time 0 and
  // alpha 1 at 0.5, t = 0.25 gives f = 0.5 and alpha 0.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0 ? (t - a.time) / span : 1;
  auto lerp = [f](float x, float y) { return x + (y - x) * f; };
  Key k;
  k.time = t;
  k.scale = {lerp(a.scale.x, b.scale.x), lerp(a.scale.y, b.scale.y), lerp(a.scale.z, b.scale.z)};
  k.offset = {lerp(a.offset.x, b.offset.x), lerp(a.offset.y, b.offset.y), lerp(a.offset.z, b.offset.z)};
  // The angle is blended as a plain number, so keys of 0 and 360 make a full turn.
  k.rotationZ = lerp(a.rotationZ, b.rotationZ);
  k.alpha = lerp(a.alpha, b.alpha);
  return k;
}

float PlayAnimationClip(GameObject& object, const std::string& clip) {
  auto* animation = object.GetComponent<Animation>();
  if (!animation || !animation->Play(clip)) return 0;
  return animation->clips.at(clip).length;
}

bool Animation::Play(const std::string& name) {
  auto it = clips.find(name);
  if (it == clips.end()) return false;
  // The resting pose is taken once, at the first successful Play and before any key is applied.
  // Taking it again in mid-motion would make the offsets and scales pile up.
  if (!hasBase_) {
    basePosition_ = gameObject().transform.localPosition;
    baseScale_ = gameObject().transform.localScale;
    hasBase_ = true;
  }
  playing_ = name;
  time_ = 0;
  Apply(it->second.Sample(0));
  return true;
}

// The object keeps the pose of the last applied key; nothing returns it to its base.
void Animation::Stop() { playing_.clear(); }

void Animation::OnFrame() {
  if (playing_.empty()) return;
  // The lookup throws when the name is gone, so a clip must stay in the map while it plays.
  const AnimationClip& clip = clips.at(playing_);
  time_ += engine().deltaTime() * speed;
  if (time_ >= clip.length) {
    if (clip.loop && clip.length > 0) {
      // The overshoot is kept, so a loop of length 1 that reaches 1.05 goes on from 0.05.
      time_ = std::fmod(time_, clip.length);
    } else {
      // The end pose is applied exactly, however far the frame ran past the end.
      Apply(clip.Sample(clip.length));
      playing_.clear();
      return;
    }
  }
  Apply(clip.Sample(time_));
}

void Animation::Apply(const AnimationClip::Key& key) {
  GameObject& o = gameObject();
  o.transform.localPosition = basePosition_ + key.offset;
  o.transform.localScale = Scale(baseScale_, key.scale);
  // Position and scale build on the base, but rotation and the alphas below replace whatever the
  // object had.
  o.transform.localRotation = Quat::Euler(0, 0, key.rotationZ);
  if (auto* sprite = o.GetComponent<SpriteRenderer>()) sprite->color.a = key.alpha;
  if (auto* text = o.GetComponent<TextMesh>()) text->color.a = key.alpha;
}

// --- Audio ----------------------------------------------------------------------------------------

namespace {
uint64_t NextVoice() {
  // Counting starts at 1 because a voice_ of 0 means that no voice has been given yet.
  static uint64_t next = 1;
  return next++;
}
}  // namespace

void AudioSource::OnCreate() {
  voice_ = NextVoice();
  if (playOnCreate) Play();
}

void AudioSource::OnDestroy() {
  // playing_ stays set when a clip simply runs out, so a finished clip still gets this call, while
  // a source that only played one-shots makes none.
  if (playing_) engine().audio().Stop(voice_);
  playing_ = false;
}

void AudioSource::Play() {
  if (!voice_) voice_ = NextVoice();
  // An invalid clip changes nothing: a sound already running goes on, and its end time stays.
  if (!clip.valid()) return;
  engine().audio().Play(voice_, clip, Effective(volume), loop);
  playing_ = true;
  endTime_ = engine().time() + clip.length;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!voice_) voice_ = NextVoice();
  if (!oneShot.valid()) return;
  // One-shots leave playing_ and endTime_ alone, so isPlaying speaks for the main clip only.
  engine().audio().PlayOneShot(voice_, oneShot, Effective(volume * volumeScale));
}

void AudioSource::Stop() {
  if (!voice_) return;
  engine().audio().Stop(voice_);
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  return loop || engine().time() < endTime_;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  // The wanted volume is stored even while muted and the sink then gets 0, so unmuting through
  // SetMute brings the latest value back.
  if (voice_) engine().audio().SetVolume(voice_, Effective(volume));
}

void AudioSource::SetMute(bool m) {
  mute = m;
  if (voice_) engine().audio().SetVolume(voice_, Effective(volume));
}

}  // namespace sv
