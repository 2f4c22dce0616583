#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/Rgba.h"
#include "app/Window.h"

namespace cp {

// The frame as drawn so far: before Present, the 1920x1080 canvas whatever the window's size; after the
// window's Compose, what the window shows (its own size, letterbox bars and all).
class Screenshot {
 public:
  // Reads the frame back, and its size when asked. Empty pixels with a message in `error` when the
  // renderer refuses.
  static bool Capture(Window& window, std::vector<Rgba>& pixels, std::string* error = nullptr,
                      int* width = nullptr, int* height = nullptr);
  // Saves the frame as a PNG file. False with a message naming the file when it cannot be written.
  static bool SavePng(Window& window, const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace cp
