#pragma once
#include <memory>

#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class FieldContainer;

// A coin on the field: hidden and inactive when made; once out, a touch that lands on it or
// slides onto it collects it for its field.
class CoinMC final : public rt::Clip {
public:
    explicit CoinMC(FieldContainer& container);

    void toActive();
    void toNonActive();
    bool isActive() const { return activeFlg; }
    // Drops the roll-over listener.
    void _remove();

private:
    void _touch();

    FieldContainer& container;
    bool activeFlg = false;
    rt::Subscription rollOver_;
};

}  // namespace zelko
