#pragma once
#include <string>

namespace zelko {

// The link-list holder: fetches the list of address fragments that ad pages may not open in
// place, from its creation on, retrying until one fetch succeeds.
class AD_NG {
public:
    virtual ~AD_NG() = default;
    // Whether an address matches a fragment of the list.
    virtual bool isNgLink(const std::string& url) const = 0;
};

}  // namespace zelko
