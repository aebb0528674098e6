#pragma once
#include <string>

namespace zelko {

// The share object: texts shared through the maker's share page.
class MyTweet {
public:
    virtual ~MyTweet() = default;
    // Shares a text; the first line is the application's name, the title follows.
    virtual void share(const std::string& text) = 0;
};

}  // namespace zelko
