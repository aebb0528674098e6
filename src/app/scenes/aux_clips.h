#pragma once
#include "platform/events/event_dispatcher.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// Gives the editor's helper clips under `root` their first-frame behaviour, by class name:
//   "TransparentHold"  turns transparent and stops (it still takes taps)
//   "LayoutGuide"      removes itself (it only aligns art in the editor)
//   "DimCover"         stops and lets taps pass through itself and its children
// Helper clips that a timeline places later get theirs as they come on the stage, for as long
// as the returned subscription lives.
[[nodiscard]] rt::Subscription attachAuxClips(rt::DisplayObject& root);

}  // namespace zelko
