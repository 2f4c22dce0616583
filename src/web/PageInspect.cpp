// What the page's tests may ask the running game: the text of a label, whether an object is active, a
// stored setting, the scene. Read-only; JSON-free so nothing is parsed on either side.
#include "web/PageInspect.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace catpack {
namespace {

cp::World* inspected = nullptr;

}  // namespace

void PageInspect::Attach(cp::World* world) {
  inspected = world;
}

}  // namespace catpack

extern "C" {

// The text of the active object `name`'s label, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* catpack_label_text(const char* name) {
  static std::string text;
  const cp::Text* label = catpack::inspected ? catpack::inspected->FindComponent<cp::Text>(name) : nullptr;
  text = label ? label->text : "";
  return text.c_str();
}

// 1 when an active object of that name exists.
EMSCRIPTEN_KEEPALIVE int catpack_object_active(const char* name) {
  return catpack::inspected && catpack::inspected->Find(name) ? 1 : 0;
}

// The centre of the active UI object `name` on the 1920x1080 reference screen (axis 0: x, 1: y; y down),
// or -1 when there is none.
EMSCRIPTEN_KEEPALIVE float catpack_ui_centre(const char* name, int axis) {
  const auto* rect =
      catpack::inspected ? catpack::inspected->FindComponent<cp::RectTransform>(name) : nullptr;
  if (!rect) return -1;
  const cp::Vec2 centre = rect->ScreenRect().Centre();
  return axis == 0 ? centre.x : centre.y;
}

// The world y of the active object `name`, or -1000 when there is none.
EMSCRIPTEN_KEEPALIVE float catpack_world_y(const char* name) {
  const cp::Object* object = catpack::inspected ? catpack::inspected->Find(name) : nullptr;
  return object ? object->Position().y : -1000;
}

EMSCRIPTEN_KEEPALIVE float catpack_stored_float(const char* key) {
  const auto* stored = catpack::inspected ? catpack::inspected->TryService<cp::StoredSettings>() : nullptr;
  return stored ? stored->GetFloat(key) : 0;
}

EMSCRIPTEN_KEEPALIVE int catpack_scene() {
  return catpack::inspected ? catpack::inspected->SceneIndex() : -1;
}
}
