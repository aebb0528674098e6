#pragma once
#include <string>

namespace zelko {

// A master value travelling with its meaning ("cost", "Capacity", "Stress", "Boost", ...).
class MastaObjectData {
public:
    MastaObjectData(double value, std::string key) : myValue(value), key(std::move(key)) {}

    double getData() const { return myValue; }
    const std::string& getKey() const { return key; }

private:
    double myValue;
    std::string key;
};

}  // namespace zelko
