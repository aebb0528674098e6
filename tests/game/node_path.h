#pragma once
#include <string>

#include "platform/display/container.h"

namespace zelko::testing {

// The node's instance names from the stage down, "main.game.menu_btn".
inline std::string nodePath(const rt::DisplayObject& node) {
    std::string path;
    for (const rt::DisplayObject* n = &node; n && n->parent(); n = n->parent())
        path = (n->name.empty() ? "(unnamed)" : n->name) + (path.empty() ? "" : "." + path);
    return path;
}

}  // namespace zelko::testing
