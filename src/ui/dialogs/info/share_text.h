#pragma once
#include <string>

namespace zelko {

class Main;

// A text to share: the body, " - " and the game's title, then the app page link on a line of its
// own followed by three line feeds.
std::string shareText(const std::string& body, const Main& main);

}  // namespace zelko
