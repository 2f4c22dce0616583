/*
 * Reads the current frame back from the renderer into memory, and from there into a PNG file.
 * SavePng goes through Capture, so both report failure the same way, with SDL's own error text
 * added to the message. Capture borrows the render target and puts the previous one back, whether
 * or not the read worked.
 */
#include "app/Screenshot.h"

#include <SDL_image.h>

namespace cp {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text) + ": " + SDL_GetError();
  return false;
}

}  // namespace

bool Screenshot::Capture(Window& window, std::vector<Rgba>& pixels, std::string* error, int* width,
                         int* height) {
  SDL_Renderer* renderer = window.Renderer();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, window.FrameTarget());
  int w = Window::kReferenceWidth, h = Window::kReferenceHeight;
  // Without a canvas the null target is the window itself, whose size varies.
  if (!window.FrameTarget()) SDL_GetRendererOutputSize(renderer, &w, &h);
  if (width) *width = w;
  if (height) *height = h;
  pixels.assign(std::size_t(w) * std::size_t(h), Rgba{});
  // RGBA32 is byte order R, G, B, A on every machine: the layout of Rgba.
  int status =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * int(sizeof(Rgba)));
  SDL_SetRenderTarget(renderer, previous);
  if (status == 0) return true;
  pixels.clear();
  return Fail(error, "screenshot: reading the canvas failed");
}

bool Screenshot::SavePng(Window& window, const std::filesystem::path& file, std::string* error) {
  std::vector<Rgba> pixels;
  int w = 0, h = 0;
  if (!Capture(window, pixels, error, &w, &h)) return false;
  // The surface only borrows `pixels`, so the vector must outlive it; freeing the surface leaves
  // the vector's memory alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * int(sizeof(Rgba)),
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Fail(error, "screenshot: " + file.string());
  int status = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return status == 0 || Fail(error, "screenshot: cannot write " + file.string());
}

}  // namespace cp
