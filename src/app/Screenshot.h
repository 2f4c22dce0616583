#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/Rgba.h"
#include "app/Window.h"

namespace cp {

// The frame as drawn so far (before Present), 1920x1080 whatever the window's size.
class Screenshot {
 public:
  // Reads the canvas back. Empty pixels with a message in `error` when the renderer refuses.
  static bool Capture(Window& window, std::vector<Rgba>& pixels, std::string* error = nullptr);
  // Saves the canvas as a PNG file. False with a message naming the file when it cannot be written.
  static bool SavePng(Window& window, const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace cp
