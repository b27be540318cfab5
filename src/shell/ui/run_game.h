#pragma once

#include <functional>

namespace corvale {

class App;
class Screen;

// Starts the Qt application, shows the frame and the title screen, and runs until the
// player quits. Returns the process exit code.
int runGame(int argc, char** argv);

// Opens the game on `app` as a run starts: reads the records kept between runs, shows the
// frame and switches to the title screen, holding the work on the disk (App::whenShown: the
// kept records' writes, then the title's rewrite of "hof.sav") until the title's first frame.
// On the turn of the event loop after that frame `shown` runs (the audio's start), then the
// held work; should the frame not be painted within two seconds (started on a hidden desk),
// both run all the same, once. Returns the title screen (none when it is not registered).
Screen* openTitle(App& app, std::function<void()> shown);

}  // namespace corvale
