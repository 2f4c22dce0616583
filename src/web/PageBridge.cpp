/*
 * Passes calls from C++ to the page's catpack JavaScript object through Emscripten's inline
 * scripts, and reads the page's query string.
 */
#include "web/PageBridge.h"

#include <emscripten.h>

namespace catpack {

bool PageBridge::WantsAnalytics() {
  // Only the parameter's presence counts, so "?analytics=0" also gives true.
  return EM_ASM_INT({ return new URLSearchParams(location.search).has("analytics") ? 1 : 0; }) != 0;
}

void PageBridge::ShowText(const std::string& text) {
  // The script runs before EM_ASM returns and UTF8ToString makes a JavaScript string, so the
  // pointer need not outlive the call.
  EM_ASM({ catpack.showText(UTF8ToString($0)); }, text.c_str());
}

void PageBridge::ShowError(const std::string& message) {
  EM_ASM({ catpack.showError(UTF8ToString($0)); }, message.c_str());
}

void PageBridge::FrameDone(long frames, double frameMs, double stepMs) {
  EM_ASM({ catpack.frameDone($0, $1, $2); }, frames, frameMs, stepMs);
}

}  // namespace catpack
