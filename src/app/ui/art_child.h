#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/game_error.h"
#include "platform/display/container.h"

namespace zelko {

// A named child of an editor clip; an error naming the clip and the path when it is
// missing or of another kind.
template <class T = rt::DisplayObject>
T& artChild(const rt::Container& art, std::string_view path) {
    T* found = art.findAs<T>(path);
    if (!found) throw rt::GameError(art.className() + " lacks " + std::string(path));
    return *found;
}

template <class T = rt::DisplayObject>
std::shared_ptr<T> artChildPtr(const rt::Container& art, std::string_view path) {
    return std::static_pointer_cast<T>(artChild<T>(art, path).ptr());
}

}  // namespace zelko
