#pragma once

#include <functional>

class QWidget;

namespace corvale {

// Calls `then` once, on the first turn of the event loop after `widget` was first painted: by
// then its frame has been handed to the window system. Work that need not hold up the first
// picture (the sound back end) waits for this.
void afterFirstPaint(QWidget& widget, std::function<void()> then);

// Start-up measurements only (bench/startup): the environment variable that names the file the
// first frame's time is written to. Unset, as it always is for a player, nothing is written.
inline constexpr const char* kFirstPaintFileVariable = "CORVALE_FIRST_PAINT_FILE";

// When the variable names a file, writes the monotonic clock's reading now (nanoseconds, the
// clock of std::chrono::steady_clock) to it and returns true; false when it is unset.
bool writeFirstPaintTimeIfAsked();

}  // namespace corvale
