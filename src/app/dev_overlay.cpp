/*
 * Draws a developer window with frame times, the object tree with an inspector, and the log. The
 * constructor hooks Draw into the Gui, which then calls it while the overlay is visible.
 * Everything is read afresh from the engine at each draw; the state that carries over is the
 * selection, set by a click in the tree and read by the inspector.
 */
#include "app/dev_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/field_access.h"

namespace sv {
namespace {

constexpr float kMargin = 6;
constexpr size_t kLogLinesShown = 400;

bool Shown(const GameObject& o) { return !o.destroyed() && o.ActiveInHierarchy(); }

}  // namespace

// Turns each component's fields into text through RecordView. It makes no ImGui calls, so it can
// be used outside a frame and without the overlay.
std::vector<InspectedComponent> InspectObject(GameObject& object) {
  std::vector<InspectedComponent> out;
  for (const auto& component : object.components()) {
    RecordView<Component> fields(*component);
    out.push_back({component->TypeName(), component->enabled, ListFields(fields)});
  }
  return out;
}

DevOverlay::DevOverlay(Engine& engine, Gui& gui) : engine_(engine), gui_(gui) {
  // The callback captures this, so the destructor has to unhook it, and the Gui must outlive the
  // overlay.
  gui_.SetOverlay([this] {
    if (visible_) Draw();
  });
}

DevOverlay::~DevOverlay() { gui_.SetOverlay(nullptr); }

// Keeps a Ref instead of the pointer; DrawInspector asks it for the object at each draw and
// handles null.
void DevOverlay::Select(GameObject* object) { selected_ = object ? object->ref() : Ref<GameObject>(); }

void DevOverlay::Draw() {
  const Vec2 screen = gui_.ScreenSize();
  ImGui::SetNextWindowPos(ImVec2(kMargin, kMargin), ImGuiCond_Always);
  // Set on every draw so that the window follows the screen: at 1280 x 720 it is 1268 x 432.
  // Neither side goes below 200.
  ImGui::SetNextWindowSize(ImVec2(std::max(200.0f, screen.x - 2 * kMargin), std::max(200.0f, screen.y * 0.6f)),
                           ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.88f);
  if (ImGui::Begin("Developer", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
    DrawFrameTimes();
    if (ImGui::BeginTabBar("tabs")) {
      if (ImGui::BeginTabItem("Objects")) {
        DrawObjectTree();
        DrawInspector();
        ImGui::EndTabItem();
      }
      if (ImGui::BeginTabItem("Log")) {
        DrawLog();
        ImGui::EndTabItem();
      }
      ImGui::EndTabBar();
    }
  }
  // ImGui wants End after Begin even when Begin returns false, and EndChild likewise. The tab
  // calls differ: they are closed only if their begin call returned true.
  ImGui::End();
}

void DevOverlay::DrawFrameTimes() {
  const FrameTimes::Summary s = frames_.Summarise();
  ImGui::Text("scene %s   frame %lld", engine_.sceneName().c_str(), static_cast<long long>(engine_.frame()));
  ImGui::Text("last %zu frames: min %.1f  avg %.1f  max %.1f ms", s.frames, s.min * 1000, s.mean * 1000,
              s.max * 1000);
}

void DevOverlay::DrawObjectTree() {
  ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.5f), true);
  // Starts from objects without a parent; DrawObjectNode reaches the rest. The tree takes half the
  // remaining height, and the inspector fills what is left.
  for (GameObject* o : engine_.Objects())
    if (!o->parent() && Shown(*o)) DrawObjectNode(*o);
  ImGui::EndChild();
}

void DevOverlay::DrawObjectNode(GameObject& object) {
  bool hasShownChild = false;
  for (GameObject* child : object.children()) hasShownChild |= Shown(*child);
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  // A leaf pushes nothing on ImGui's tree stack, so TreePop must be skipped for it even though it
  // reports itself open. The early return below does that.
  if (!hasShownChild) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (selected_ == &object) flags |= ImGuiTreeNodeFlags_Selected;
  // The object's address serves as the ImGui id, so objects with equal names keep separate open
  // states.
  const bool open = ImGui::TreeNodeEx(static_cast<void*>(&object), flags, "%s", object.name().c_str());
  // Tests the item drawn last, so it has to come straight after the node and before any child.
  if (ImGui::IsItemClicked()) Select(&object);
  if (!open || !hasShownChild) return;
  for (GameObject* child : object.children())
    if (Shown(*child)) DrawObjectNode(*child);
  ImGui::TreePop();
}

void DevOverlay::DrawInspector() {
  ImGui::BeginChild("inspector", ImVec2(0, 0), true);
  GameObject* object = selected_.get();
  if (!object) {
    ImGui::TextUnformatted("Click an object to inspect it.");
    ImGui::EndChild();
    return;
  }
  ImGui::Text("%s  (tag %s)", object->name().c_str(), object->tag().c_str());
  const Vec3 p = object->position();
  ImGui::Text("position %.2f, %.2f, %.2f", p.x, p.y, p.z);
  for (const InspectedComponent& c : InspectObject(*object)) {
    ImGui::Separator();
    ImGui::Text("%s%s", c.type.c_str(), c.enabled ? "" : "  (disabled)");
    for (const auto& [name, value] : c.fields) ImGui::BulletText("%s = %s", name.c_str(), value.c_str());
  }
  ImGui::EndChild();
}

void DevOverlay::DrawLog() {
  ImGui::BeginChild("log", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
  const auto& history = engine_.log().History();
  // With 1000 lines in the history, drawing starts at index 600.
  const size_t first = history.size() > kLogLinesShown ? history.size() - kLogLinesShown : 0;
  for (size_t i = first; i < history.size(); ++i) ImGui::TextUnformatted(history[i].c_str());
  // Follows new lines only when the view is already at the bottom, so scrolling up to read is not
  // undone.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace sv
