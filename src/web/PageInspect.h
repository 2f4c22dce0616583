#pragma once

namespace cp {
class World;
}

namespace catpack {

// The world the page's inspection functions (catpack_label_text, catpack_object_active, catpack_ui_centre,
// catpack_world_y, catpack_stored_float, catpack_scene, exported to JavaScript) look at.
struct PageInspect {
  static void Attach(cp::World* world);
};

}  // namespace catpack
