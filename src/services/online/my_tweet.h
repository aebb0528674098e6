#pragma once
#include <string>

namespace zelko {

// The share object: texts shared through the maker's share page.
class MyTweet {
public:
    virtual ~MyTweet() = default;
    // Shares a whole share text (body, " - ", the title and the link section); failures are
    // ignored.
    virtual void _tw(const std::string& text) = 0;
};

}  // namespace zelko
