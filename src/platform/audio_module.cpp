// The audio module's entry point (see audio_module.h): the only symbol the module exports.
#include "platform/audio_module.h"

#include "platform/qt_audio.h"
#include "platform/text.h"

extern "C" __attribute__((visibility("default"))) corvale::Audio* corvale_make_audio(
    const char* dataFolder)
{
    return new corvale::QtAudio(corvale::toQString(dataFolder));
}
