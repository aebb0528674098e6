#pragma once
#include "platform/display/container.h"

namespace zelko {

class FieldContainer;

// The field's empty effect layer.
class EffectContainer : public rt::Container {
public:
    explicit EffectContainer(FieldContainer&) {}
};

}  // namespace zelko
