#pragma once
#include <memory>

namespace zelko {

// The base of observer interfaces: a token that lives exactly as long as the observer. Observer
// lists keep plain pointers together with a watch on this token, so an observer destroyed
// without unregistering is skipped instead of called. A copy gets a token of its own.
class ObserverLifetime {
public:
    ObserverLifetime() : token_(std::make_shared<char>(0)) {}
    ObserverLifetime(const ObserverLifetime&) : ObserverLifetime() {}
    ObserverLifetime& operator=(const ObserverLifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const char> token_;
};

}  // namespace zelko
