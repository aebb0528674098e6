/*
 * Leaves the popup hand-over to subclasses by throwing from both operations, and broadcasts
 * changes by passing the holder itself to each observer.
 */
#include "scene/popup/thread_capture.h"

#include "platform/base/game_error.h"

namespace zelko {

void ThreadCapture::registThread() { throw rt::GameError("Abstract Method! please override"); }
void ThreadCapture::threadEnd() { throw rt::GameError("Abstract Method! please override"); }

void ThreadCapture::notifyObservers() {
    observers.forEach([this](IThreadObject& popup) { popup.update(*this); });
}

}  // namespace zelko
