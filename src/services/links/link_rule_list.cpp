/*
 * Keeps the link fragments in the store up to date from the server and matches addresses against
 * them. The constructor sends the first request; a failed reply arms a retry for the timer's next
 * tick, and a successful one ends the attempts. Matching reads the store on each call, so the
 * stored list serves until a reply replaces it.
 */
#include "services/links/link_rule_list.h"

#include "app/util/my_util.h"
#include "data/store/my_file_object.h"
#include "platform/value/value.h"

namespace zelko {
namespace {

constexpr std::string_view kTrimmed = " \r\n";

std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kTrimmed) - first + 1);
}

}  // namespace

LinkRuleList::LinkRuleList(AppServerClient& server, rt::Timers& timers, const ServerAddress& domain, MyFileObject& store)
    : server_(server), store_(store), url_(domain.url(kPath)), retryTimer_(timers, kRetryMs) {
    if (!store_.data.contains(kListKey)) store_.data.set(kListKey, rt::Array{});
    retryTimer_.onTimer = [this] {
        // The timer goes on ticking after success or during an attempt; the flag makes those ticks
        // do nothing.
        if (!retryArmed_) return;
        retryArmed_ = false;
        attempt();
    };
    attempt();
}

// With no request open the id is 0, which no request has, so the cancel is ignored.
LinkRuleList::~LinkRuleList() { server_.cancel(request_); }

std::vector<std::string> LinkRuleList::get_ng_list() const {
    std::vector<std::string> list;
    const rt::Value* v = store_.data.get(kListKey);
    if (!v || !v->isArray()) return list;
    const rt::Array& a = v->asArray();
    for (size_t i = 0; i < a.size(); ++i) {
        const rt::Value* item = a.at(i);
        // An item that is not text becomes an empty string, so the other items keep their
        // positions.
        list.push_back(item && item->isText() ? item->asText() : std::string());
    }
    return list;
}

bool LinkRuleList::isNgLink(const std::string& url) const {
    for (const std::string& entry : get_ng_list()) {
        std::string_view fragment = trim(entry);
        // An empty fragment would be found in any address and make every link match, so blank
        // entries are skipped.
        if (!fragment.empty() && url.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::optional<std::vector<std::string>> LinkRuleList::parseReply(std::string_view body) {
    std::string_view text = trim(body);
    if (text.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    // Splits at each "\r\n" and keeps empty pieces: "a\r\n\r\nb" gives "a", "" and "b". A lone
    // "\n" does not split.
    for (size_t from = 0;;) {
        const size_t at = text.find("\r\n", from);
        pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 2;
    }
    return pieces;
}

void LinkRuleList::attempt() {
    const std::string address = url_ + "?xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    request_ = server_.get(address, kTimeoutMs, [this](const HttpReply& r) { onReply(r); });
}

void LinkRuleList::onReply(const HttpReply& reply) {
    request_ = 0;
    // An error page is no list: a reply other than 2xx fails like a lost connection.
    if (!reply.ok()) {
        armRetry();
        return;
    }
    // Set even when the body is blank: the stored list then stays as it was, and no further
    // attempt follows.
    done_ = true;
    retryArmed_ = false;
    if (auto pieces = parseReply(reply.body)) {
        rt::Array list;
        for (std::string& p : *pieces) list.push(rt::Value(std::move(p)));
        store_.data.set(kListKey, std::move(list));
    }
}

void LinkRuleList::armRetry() {
    retryArmed_ = true;
    // A running timer is not restarted, so the ticks keep their rhythm: started at 10 s, it ticks
    // at 25 s; if that attempt times out at 35 s, the next starts at 40 s, not 50 s.
    if (!retryTimer_.running()) retryTimer_.start();
}

}  // namespace zelko
