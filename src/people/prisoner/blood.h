#pragma once
#include <memory>

namespace rt {
class Clip;
}

namespace zelko {

// The blood splash of a riot hit, the editor clip "Blood": it plays once and hides itself and
// stops on its 10th frame.
std::shared_ptr<rt::Clip> makeBlood();

}  // namespace zelko
