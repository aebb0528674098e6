#pragma once
#include <string>

namespace rt {
class DisplayObject;
}

namespace zelko {

// What the title asks of the tutorial overlay: its opening pages.
class OpeningTutorial {
public:
    virtual ~OpeningTutorial() = default;
    virtual rt::DisplayObject& view() = 0;
    // True when the pages of this scenario key are due (it also shows the dark backdrop).
    virtual bool setMasta(const std::string& key) = 0;
    virtual void run() = 0;
    virtual void _remove() = 0;
};

}  // namespace zelko
