/*
 * Gives access to the `Audio` kept in the process state.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Process.h"

namespace Vantor {

Audio& Audio::Current() {
    return Process::State<Audio>();
}

} // namespace Vantor
