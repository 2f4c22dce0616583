#include "app/Window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace cp {
namespace {

[[noreturn]] void Fail(const char* step) {
  throw std::runtime_error(std::string("window: ") + step + " failed: " + SDL_GetError());
}

Vec2 WindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {float(w), float(h)};
}

// The OpenGL driver's own name ("llvmpipe (LLVM 15.0.6, 256 bits)"), when the renderer draws through
// OpenGL; empty otherwise.
std::string GlDriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl")
    return "";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasterizer(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (std::string_view mark : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(mark) != std::string::npos) return true;
  return false;
}

// Whether the machine has a graphics device its OpenGL driver could use (Linux: a DRM node). Without one,
// Mesa falls back to a software rasterizer, and merely loading it to ask costs tens of megabytes.
bool HasGraphicsDevice() {
#ifdef __linux__
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (!options.software && !HasGraphicsDevice()) {
    WindowOptions soft = options;
    soft.software = true;
    Open(soft);
    softwareReason = "no graphics device for OpenGL";
    return;
  }
  Open(options);
  if (options.software) return;
  const std::string driver = GlDriverName(renderer);
  if (!IsSoftwareRasterizer(driver)) return;
  Release();
  WindowOptions soft = options;
  soft.software = true;
  Open(soft);
  softwareReason = "the OpenGL driver \"" + driver + "\" is a software rasterizer";
}

void Window::Open(const WindowOptions& options) {
  software = options.software;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video init");
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  windowFlags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, windowFlags);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("creating the window");
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  // The software renderer draws into the window's own pixels: left to its default, SDL would show those
  // through an OpenGL texture, which loads the GL driver (tens of megabytes) and costs a copy a frame.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
  rendererFlags |= options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options.vsync && !options.software) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  if (!renderer) {
    Release();
    Fail("creating the renderer");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!OutputIsReferenceSize() && !EnsureCanvas()) {
    Release();
    Fail("creating the canvas texture");
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

bool Window::OutputIsReferenceSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return w == kReferenceWidth && h == kReferenceHeight;
}

SDL_Texture* Window::EnsureCanvas() {
  if (canvas) return canvas;
  canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kReferenceWidth,
                             kReferenceHeight);
  // Every pixel of a frame is opaque: copying it need not blend.
  if (canvas) SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  // SDL's software renderer filters a linear scale pixel by pixel, several milliseconds a frame at the
  // default window size; its nearest-pixel scale is a plain stretch.
  if (canvas && software) SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
  return canvas;
}

Window::~Window() {
  Release();
}

void Window::Release() {
  if (canvas) SDL_DestroyTexture(canvas);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  canvas = nullptr;
  renderer = nullptr;
  window = nullptr;
}

void Window::BeginFrame(Rgba clear, FrameOn on) {
  // The window's own size: with a texture targeted SDL reports the texture's.
  SDL_SetRenderTarget(renderer, nullptr);
  direct = OutputIsReferenceSize();
  composed = false;
  // Only the software renderer, and only when the window is the smaller: an accelerated renderer scales
  // the canvas for free, and a larger window would take more drawing than the canvas and its copy.
  Letterbox box = OutputLetterbox();
  fitted = !direct && software && on == FrameOn::Window && box.Scale() < 1;
  fit = {};
  if (fitted) {
    // Whole-pixel offsets: the shapes' whole-pixel edges stay whole.
    Vec2 offset{std::round(box.Offset().x), std::round(box.Offset().y)};
    fit = Affine2::Translate(offset) * Affine2::Scale(box.Scale(), box.Scale());
    bool bars = offset.x >= 1 || offset.y >= 1;
    if (bars) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    const SDL_FRect frame{offset.x, offset.y, box.Size().x, box.Size().y};
    // The frame's shapes stay out of the bars, as they stay inside the canvas.
    const SDL_Rect clip{int(offset.x), int(offset.y), int(std::round(frame.w)), int(std::round(frame.h))};
    SDL_RenderSetClipRect(renderer, bars ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    if (bars)
      SDL_RenderFillRectF(renderer, &frame);
    else
      SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Texture* target = direct ? nullptr : EnsureCanvas();
  if (!direct && !target) Fail("creating the canvas texture");
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
}

void Window::Present() {
  Compose();
  SDL_RenderPresent(renderer);
}

// Drawing happens in output pixels, which differ from window pixels on high-density screens.
Letterbox Window::OutputLetterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return Letterbox({float(kReferenceWidth), float(kReferenceHeight)}, {float(w), float(h)});
}

void Window::Compose() {
  if (direct || composed) return;
  composed = true;
  SDL_SetRenderTarget(renderer, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (fitted) return FillBars(h);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  Letterbox box = OutputLetterbox();
  SDL_FRect dst{box.Offset().x, box.Offset().y, box.Size().x, box.Size().y};
  SDL_RenderCopyF(renderer, canvas, nullptr, &dst);
  // A window taller than the game (a phone held upright) fills above it with the frame's top-left colour
  // (the sky) and below with its bottom-left one (the ground), rather than black; bars at the sides stay
  // black.
  if (dst.y >= 1) {
    const SDL_Rect top{0, 0, 1, 1}, bottom{0, kReferenceHeight - 1, 1, 1};
    const SDL_FRect above{dst.x, 0, dst.w, dst.y},
        below{dst.x, dst.y + dst.h, dst.w, float(h) - dst.y - dst.h};
    SDL_RenderCopyF(renderer, canvas, &top, &above);
    SDL_RenderCopyF(renderer, canvas, &bottom, &below);
  }
}

// The bars above and below a fitted frame, in the colours of its own top-left and bottom-left pixels.
void Window::FillBars(int outputHeight) {
  const SDL_Rect frame{int(fit.tx), int(fit.ty), int(std::round(float(kReferenceWidth) * fit.a)),
                       int(std::round(float(kReferenceHeight) * fit.d))};
  SDL_RenderSetClipRect(renderer, nullptr);
  if (frame.y < 1) return;
  const SDL_Rect pixels[] = {{frame.x, frame.y, 1, 1}, {frame.x, frame.y + frame.h - 1, 1, 1}};
  const SDL_Rect bars[] = {{frame.x, 0, frame.w, frame.y},
                           {frame.x, frame.y + frame.h, frame.w, outputHeight - frame.y - frame.h}};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (int i = 0; i < 2; ++i) {
    Rgba colour{};
    SDL_RenderReadPixels(renderer, &pixels[i], SDL_PIXELFORMAT_RGBA32, &colour, int(sizeof colour));
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(renderer, &bars[i]);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Window::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Letterbox Window::WindowLetterbox() const {
  return Letterbox({float(kReferenceWidth), float(kReferenceHeight)}, WindowSize(window));
}

Vec2 Window::TouchToReference(float normalizedX, float normalizedY) const {
  Vec2 size = WindowSize(window);
  return WindowToReference({normalizedX * size.x, normalizedY * size.y});
}

}  // namespace cp
