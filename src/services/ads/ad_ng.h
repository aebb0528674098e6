#pragma once
#include <string>
#include <vector>

namespace zelko {

// The link-list holder: fetches the list of address fragments that ad pages may not open in
// place, from its creation on, retrying until one fetch succeeds.
class AD_NG {
public:
    virtual ~AD_NG() = default;
    // Whether an address matches a fragment of the list.
    virtual bool isNgLink(const std::string& url) const = 0;
    // The fragments in list order, untrimmed; a holder without a list has none.
    virtual std::vector<std::string> get_ng_list() const { return {}; }
};

}  // namespace zelko
