// Feeds arbitrary text to the scene/template loader: it must either accept it or throw a ContentError.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/content/ContentLibrary.h"

namespace {

// Text from the fuzzer is checked by a fresh library over a small temporary folder, with Probe
// offering it number, object, component, template-list and action fields to fill.
struct Probe : cp::Component {
  int count = 0;
  float speed = 0;
  cp::Object* other = nullptr;
  Probe* peer = nullptr;
  std::vector<const cp::Template*> parts;
  cp::Action onClick;
  void Press() {}
  static void Describe(cp::Fields& f) {
    f.Add("count", &Probe::count);
    f.Add("speed", &Probe::speed);
    f.Add("other", &Probe::other);
    f.Add("peer", &Probe::peer);
    // The Part template written by MakeRoot has a child of this name, so an input has one template
    // that can meet the requirement.
    f.Add("parts", &Probe::parts).RequireChild("EndPosition");
    f.Add("onClick", &Probe::onClick);
    f.Method("Press", &Probe::Press);
  }
};

std::filesystem::path MakeRoot() {
  auto root = std::filesystem::temp_directory_path() / "catpack_fuzz_content";
  std::filesystem::create_directories(root / "templates");
  // The temporary stream closes at the end of this statement, so the file is complete before any
  // library opens the folder.
  std::ofstream(root / "templates" / "Part.json")
      << R"({"root": {"name": "Part", "components": [{"type": "Probe"}], "children": [{"name": "EndPosition"}]}})";
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Static, so the folder is written once per process, on the first input.
  static const std::filesystem::path root = MakeRoot();
  cp::ComponentRegistry::Instance().Register<Probe>("Probe");
  cp::ContentLibrary library(root);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    // Any other exception type escapes and ends the run as a finding.
    library.CheckText(text, "fuzz.json");
  } catch (const cp::ContentError&) {
  }
  return 0;
}
