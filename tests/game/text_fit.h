#pragma once
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace zelko::testing {

// What a player would find unreadable in the shown text fields below `root`, one line each:
// a text taller or wider than its box (the box clips it), and a wrapped paragraph whose last
// line holds only one or two characters.
std::vector<std::string> textFaults(const rt::DisplayObject& root);

}  // namespace zelko::testing
