#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace zelko::testing {

// Calls in the order they were made, as "object.operation" lines, shared by the fakes of one
// test so that the order across objects can be checked.
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string c) { calls.push_back(std::move(c)); }
    int count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
    bool has(const std::string& c) const { return count(c) > 0; }
    // Index of the first such call, or -1.
    int indexOf(const std::string& c) const {
        auto it = std::find(calls.begin(), calls.end(), c);
        return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
    }
    void clear() { calls.clear(); }
};

}  // namespace zelko::testing
