#pragma once

namespace rt {
class DisplayObject;
}

namespace zelko {

// Gives the editor's helper clips under `root` their first-frame behaviour, by class name:
//   "TransparentHold"  turns transparent and stops (it still takes taps)
//   "LayoutGuide"      removes itself (it only aligns art in the editor)
//   "DimCover"         stops and lets taps pass through itself and its children
void attachAuxClips(rt::DisplayObject& root);

}  // namespace zelko
