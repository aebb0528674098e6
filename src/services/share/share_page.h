#pragma once
#include <string>
#include <utility>

#include "services/app_server/server_address.h"
#include "services/online/my_tweet.h"

namespace zelko {

// Sharing through the maker's share page: the text, escaped, goes in the page's address, which
// opens in the system browser; the page does the rest. The platforms' native share components
// have no side on the desktop, so none is opened.
class SharePage final : public MyTweet {
public:
    explicit SharePage(ServerAddress domain) : domain_(std::move(domain)) {}

    // Opens the share page for the text; a browser that does not open is ignored.
    void _tw(const std::string& text) override;

    // "/api_v1/tw_common.php?in_msg=" on the app server, then the text as UTF-8 with every byte
    // outside the ASCII letters, the digits and "@*_+-./" written as "%" and two upper-case hex
    // digits. Nothing is cut.
    std::string pageUrl(const std::string& text) const;

private:
    ServerAddress domain_;
};

}  // namespace zelko
