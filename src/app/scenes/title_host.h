#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zelko {

class MainSound;
class OpeningTutorial;

// What the title scene needs of the entry object.
class TitleHost {
public:
    virtual ~TitleHost() = default;
    virtual MainSound& sounds() = 0;
    virtual void toGame(int32_t unused = 0) = 0;
    // The privacy page's address on the maker's web host.
    virtual std::string privacyPageUrl() const = 0;
    // The tutorial overlay initialised with the entry object, or none while there is none.
    virtual std::unique_ptr<OpeningTutorial> createOpeningTutorial() = 0;
};

}  // namespace zelko
