#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/timers.h"
#include "services/ads/ad_ng.h"
#include "services/app_server/app_server_client.h"
#include "services/app_server/server_address.h"

namespace zelko {

class MyFileObject;

// The link rule list: address fragments of ad-page links that stay in the ad's web view. The
// list lives under `ngArray` in its own store (never flushed here), and is fetched once per
// run from creation on: each attempt has 10 seconds; a failed one arms a retry that the
// repeating 15-second timer (started at the first failure, never stopped) runs at its next
// tick, until one attempt completes.
class LinkRuleList final : public AD_NG {
public:
    static constexpr const char* kStoreName = "ng_ad_string";
    static constexpr const char* kListKey = "ngArray";
    static constexpr const char* kPath = "/api_v1/ad_ng_list.php";
    static constexpr double kTimeoutMs = 10'000;
    static constexpr double kRetryMs = 15'000;

    // Makes sure the store holds a list and starts the first attempt.
    LinkRuleList(AppServerClient& server, rt::Timers& timers, const ServerAddress& domain, MyFileObject& store);
    ~LinkRuleList() override;
    LinkRuleList(const LinkRuleList&) = delete;
    LinkRuleList& operator=(const LinkRuleList&) = delete;

    // The list held under `ngArray`; empty when the store holds none.
    std::vector<std::string> get_ng_list() const override;
    // Whether a fragment of the list, trimmed of spaces and line ends and not empty, occurs in
    // the address.
    bool isNgLink(const std::string& url) const override;

    // The request address without its random part.
    const std::string& url() const { return url_; }
    // A reply has been read; no more attempts this run.
    bool done() const { return done_; }

    // The fragments of a reply body, or none when it leaves the list as it is.
    static std::optional<std::vector<std::string>> parseReply(std::string_view body);

private:
    void attempt();
    void onReply(const HttpReply& reply);
    void armRetry();

    AppServerClient& server_;
    MyFileObject& store_;
    std::string url_;
    AppServerClient::RequestId request_ = 0;
    rt::Timer retryTimer_;
    bool retryArmed_ = false;
    bool done_ = false;
};

}  // namespace zelko
