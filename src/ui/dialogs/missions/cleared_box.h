#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/container.h"

namespace rt {
class Clip;
}

namespace zelko {

// A row of the cleared missions: the condition text and how often it was cleared ("3回").
class ClearedBox final : public rt::Container {
public:
    // The editor clip "ClearedBox", centred on the row's middle.
    ClearedBox(const std::string& joken, int32_t count);

private:
    std::shared_ptr<rt::Clip> art_;
};

}  // namespace zelko
