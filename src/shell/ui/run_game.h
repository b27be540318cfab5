#pragma once

namespace corvale {

// Starts the Qt application, shows the frame and the title screen, and runs until the
// player quits. Returns the process exit code.
int runGame(int argc, char** argv);

}  // namespace corvale
