#pragma once
#include <memory>
#include <string>

#include "platform/display/container.h"

namespace rt {
class Clip;
}

namespace zelko {

// A row of the held missions: the mission's condition text. It keeps the cleared flag too.
class MissionMC final : public rt::Container {
public:
    // The editor clip "MissionMC", centred on the row's middle.
    MissionMC(bool clearedFlg, std::string jouken);

    bool clearedFlg() const { return clearedFlg_; }
    const std::string& jouken() const { return jouken_; }

private:
    bool clearedFlg_;
    std::string jouken_;
    std::shared_ptr<rt::Clip> art_;
};

}  // namespace zelko
