#pragma once

namespace corvale {

class Audio;

// The game's sound back end (QtAudio) is a module of its own, beside the executable, so that
// Qt Multimedia and what it brings (the sound server's library, the codecs, Qt Network) are
// loaded only once the title is on the screen (platform/deferred_audio.h loads it).
inline constexpr const char* kAudioModuleFile = "corvale_audio.so";

// The module's one entry point, by this name: makes its Audio for the game's data folder
// (UTF-8); the caller owns it.
inline constexpr const char* kAudioModuleEntry = "corvale_make_audio";
using MakeAudioEntry = Audio* (*)(const char* dataFolder);

}  // namespace corvale
