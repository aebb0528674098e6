/*
 * Gives popups their defaults: steps that throw until replaced, and a shutdown on losing the
 * front.
 */
#include "scene/popup/i_thread_object.h"

#include "platform/base/game_error.h"
#include "scene/popup/thread_capture.h"

namespace zelko {

void IThreadObject::run() { throw rt::GameError("Abstract Method! please override"); }
void IThreadObject::finalize() { throw rt::GameError("Abstract Method! please override"); }
void IThreadObject::shutdown() { throw rt::GameError("Abstract Method! please override"); }

// Runs for observers that were not in front either, so shutdown must cope with a popup that is
// already hidden.
void IThreadObject::update(ThreadCapture& holder) {
    livingThread = holder.getStatus();
    if (livingThread != this) shutdown();
}

void IThreadObject::mirroring(TimeKeeper&) { throw rt::GameError("mirroring is abstruct Method"); }

}  // namespace zelko
