#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/clip.h"

namespace zelko {

class Human;

// A meal tray, hidden when made. Its user is set by the character that takes it and cleared
// when it hands it back or is removed.
class KyushokuMC : public rt::Clip {
public:
    // Shows meal n (0 the empty tray) centred on the tray's point (15, 15).
    virtual void setFoodNo(int32_t n) = 0;
    bool isUsing() const { return myUser != nullptr; }

    Human* myUser = nullptr;
};

}  // namespace zelko
