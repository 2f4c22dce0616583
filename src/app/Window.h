#pragma once
#include <SDL.h>

#include <string>

#include "app/Letterbox.h"
#include "app/Rgba.h"
#include "platform/core/Math.h"

namespace cp {

struct WindowOptions {
  std::string title = "Catpack";
  int width = 1280;
  int height = 720;
  bool hidden = false;  // no visible window (tests, screenshots)
  bool vsync = true;
  bool software = false;  // the software renderer: works under the dummy video driver
};

// The desktop window. Everything is drawn on a fixed 1920x1080 reference canvas (an offscreen texture)
// that Present() scales into the window with letterbox bars, so the game and its input always work in
// reference pixels whatever the window's size.
class Window {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  // Throws std::runtime_error naming the failed step and SDL's message.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  SDL_Window* Handle() const { return window; }
  // The canvas texture every frame is drawn on.
  SDL_Texture* Canvas() const { return canvas; }

  // Targets the canvas and fills it with `clear`.
  void BeginFrame(Rgba clear);
  // Copies the canvas into the window (black bars around it) and shows it.
  void Present();

  // Window pixels (the coordinates of mouse events) <-> reference pixels.
  Letterbox WindowLetterbox() const;
  Vec2 WindowToReference(Vec2 windowPx) const { return WindowLetterbox().ToReference(windowPx); }
  Vec2 ReferenceToWindow(Vec2 referencePx) const { return WindowLetterbox().ToWindow(referencePx); }
  // Touch events carry positions normalised to 0..1 of the window.
  Vec2 TouchToReference(float normalizedX, float normalizedY) const;

 private:
  void Release();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;
};

}  // namespace cp
