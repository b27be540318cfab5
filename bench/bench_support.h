#pragma once

// What every benchmark shares: the pacer that never waits, audio that plays nothing, and the
// seven lists generated with the game's item counts ("First1".."First207", ...), so no file is
// read while a benchmark runs.

#include "../tests/support/fixture_lists.h"
#include "matchday/headless_day.h"
#include "newgame/text_lists.h"

namespace corvale::bench {

using InstantPacer = NoWaitPacer;
using corvale::SilentAudio;

inline const TextLists& benchLists()
{
    static const TextLists lists = test::fixtureLists();
    return lists;
}

}  // namespace corvale::bench
