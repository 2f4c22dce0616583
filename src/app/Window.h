#pragma once
#include <SDL.h>

#include <string>

#include "app/Affine2.h"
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
  // The software renderer: works under the dummy video driver. Without it, an OpenGL driver that is itself
  // a software rasterizer (Mesa's llvmpipe, softpipe, swrast) is passed over for it too: drawing through it
  // costs far more CPU and memory than SDL's own software renderer.
  bool software = false;
};

// The desktop window. Everything is drawn on a fixed 1920x1080 reference canvas that Present() scales
// into the window with letterbox bars, so the game and its input always work in reference pixels whatever
// the window's size. When the window's drawable is exactly the reference size the frame is drawn straight
// into it: no offscreen texture, no full-screen copy. On the software renderer a frame may also be drawn
// straight into a smaller window, fitted to it (FrameOn::Window): scaling every shape as it is drawn costs
// nothing, where drawing the larger canvas and then scaling it down costs twice over.
class Window {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  // Where a frame is drawn: on the reference canvas (what a screenshot of the canvas reads), or wherever
  // shows it at least cost (which the window's pixels then hold).
  enum class FrameOn { Canvas, Window };

  // Throws std::runtime_error naming the failed step and SDL's message.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  // Whether frames are drawn by SDL's software renderer, and why when it was not asked for.
  bool Software() const { return software; }
  const std::string& SoftwareReason() const { return softwareReason; }
  SDL_Window* Handle() const { return window; }
  // The render target this frame is drawn on: the canvas texture, or null for the window itself.
  SDL_Texture* FrameTarget() const { return direct || fitted || composed ? nullptr : canvas; }
  // True when frames go straight into the window (its drawable is the reference size).
  bool DrawsDirect() const { return direct; }
  // This frame's map from reference pixels to the pixels of its target (VectorRenderer::SetFit).
  Affine2 FrameFit() const { return fit; }

  // Targets the canvas (or the window, see FrameOn) and fills it with `clear`.
  void BeginFrame(Rgba clear, FrameOn on = FrameOn::Canvas);
  // Copies the canvas into the window (letterboxed) and shows it.
  void Present();
  // The first half of Present: the canvas scaled into the window, letterboxed, not yet shown. Afterwards
  // the frame is read from the window's own pixels.
  void Compose();

  // Window pixels (the coordinates of mouse events) <-> reference pixels.
  Letterbox WindowLetterbox() const;
  // Fullscreen on the desktop's own mode, or back to a window.
  void ToggleFullscreen();
  Vec2 WindowToReference(Vec2 windowPx) const { return WindowLetterbox().ToReference(windowPx); }
  Vec2 ReferenceToWindow(Vec2 referencePx) const { return WindowLetterbox().ToWindow(referencePx); }
  // Touch events carry positions normalised to 0..1 of the window.
  Vec2 TouchToReference(float normalizedX, float normalizedY) const;

 private:
  void Open(const WindowOptions& options);
  void Release();
  bool OutputIsReferenceSize() const;
  SDL_Texture* EnsureCanvas();
  Letterbox OutputLetterbox() const;
  void FillBars(int outputHeight);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;
  bool direct = false;
  bool fitted = false;    // this frame is drawn into the window at the window's size
  Affine2 fit;            // reference pixels -> this frame's target pixels
  bool composed = false;  // this frame is already in the window
  bool software = false;
  std::string softwareReason;
};

}  // namespace cp
