#pragma once
#include <memory>
#include <string_view>

namespace rt {
class Clip;
}  // namespace rt

namespace zelko {

// A new clip of the art by linkage name that takes no pointer input, nor do its children.
std::shared_ptr<rt::Clip> inputlessClip(std::string_view linkage);

}  // namespace zelko
