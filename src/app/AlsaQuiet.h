#pragma once

namespace cp {

// Stops the ALSA library from printing its own error lines (a machine without a sound card gets a screen
// of them while SDL looks for a device). The mixer reports a device that cannot be opened in one line of its
// own. Harmless where ALSA is not installed; call before SDL's audio starts.
void QuietAlsa();

}  // namespace cp
