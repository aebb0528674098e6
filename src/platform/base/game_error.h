#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// The error a game operation raises where it fails with a message. Event dispatch catches
// it at its boundary, traces it and goes on.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rt
