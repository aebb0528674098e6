/*
 * Runs GET requests as easy handles on one curl multi handle. start() builds a CurlTransfer and
 * hands curl a raw pointer to it; while advance() moves the transfers on, curl fills that object
 * through collectBody and watchHeaders. advance() then takes out the transfers that ended, and
 * resultOf turns curl's code and the object's flags into the outcome for finish(). transfers_ owns
 * the objects, and an easy handle has to leave the multi handle before its object is destroyed.
 */
#include "platform/net/curl_transport.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// One GET in flight.
struct CurlTransfer {
    using RequestId = HttpTransport::RequestId;
    RequestId id = 0;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
    double timeoutMs = 0;
    bool tooLarge = false;
    bool headersEnded = false;  // the blank line after the headers of the last reply came

    // curl_easy_cleanup accepts null, so a transfer whose curl_easy_init failed can be destroyed
    // too.
    ~CurlTransfer() { curl_easy_cleanup(easy); }
};

namespace {

CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

// Keeps the body until it would pass the limit; then fails the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransfer*>(user);
    const size_t n = size * count;
    // With a limit of 10 and 8 bytes held, 2 more are kept and 3 more are refused. Taking fewer
    // bytes than offered makes curl end the transfer with a write error; tooLarge records the real
    // cause.
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// Sees each header line of every reply (redirects included): a status line starts a reply's
// headers and the blank line ends them.
size_t watchHeaders(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransfer*>(user);
    const size_t n = size * count;
    const std::string_view line(data, n);
    // After a redirect the flag is still true from the first reply; clearing it here lets a cut
    // inside the second reply's headers be noticed.
    if (line.starts_with("HTTP/")) t->headersEnded = false;
    else if (line == "\r\n" || line == "\n") t->headersEnded = true;
    return n;
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:  // a redirect to a scheme other than http or https
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

HttpResult resultOf(CURLcode code, CurlTransfer& t) {
    // A reply is whole only when its headers ended; curl takes a connection closed inside them
    // for the end of a reply.
    if (code == CURLE_OK && !t.headersEnded) return HttpResult::ioError("reply cut inside its headers");
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Takes the body out of the transfer, so this can be asked once per transfer.
        return HttpResult::completed(static_cast<int>(status), std::move(t.body));
    }
    // Two ways to be too large: collectBody refused the bytes, or curl saw an announced length
    // above the limit. This comes before the general mapping, which would report a plain write
    // error for the first.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return HttpResult::ioError("reply larger than " + std::to_string(t.maxBody) + " bytes");
    if (code == CURLE_OPERATION_TIMEDOUT)
        return HttpResult::timedOut("no reply within " + std::to_string(std::llround(t.timeoutMs)) + " ms");
    // curl's own texts name no address; its error buffer would.
    std::string message = curl_easy_strerror(code);
    return isSecurityFailure(code) ? HttpResult::securityError(std::move(message)) : HttpResult::ioError(std::move(message));
}

void initCurlOnce() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next transport tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start");
    });
}

}  // namespace

CurlTransport::CurlTransport() {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not make a transfer set");
}

CurlTransport::~CurlTransport() {
    // Detach the easy handles, free them, then free the multi handle. Callbacks of transfers still
    // open are not called.
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

void CurlTransport::start(RequestId id, const HttpRequest& request) {
    auto t = std::make_unique<CurlTransfer>();
    t->id = id;
    // Copied now, so a later setMaxBodyBytes() does not change a transfer under way.
    t->maxBody = maxBodyBytes();
    t->timeoutMs = request.timeoutMs;
    t->easy = curl_easy_init();
    if (!t->easy) {
        // finish() just queues, so the caller has its id before the callback hears of the failure.
        finish(id, HttpResult::ioError("libcurl could not make a transfer"));
        return;
    }
    CURL* e = t->easy;
    // curl copies the string, so the request need not outlive this call.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect fails the transfer, as an I/O error.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Rounded up because 0 would switch curl's time-out off: 0.4 ms becomes 1, not 0. The cap of a
    // day, 86,400,000, fits a 32-bit long.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutMs)));
    // Refuses a reply early when its announced length is too large; collectBody covers replies
    // that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
    // The pointer stays good when `t` moves into the map: the owner moves, the object does not.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, watchHeaders);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // Leads advance() from a finished easy handle back to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) {
        finish(id, HttpResult::ioError("libcurl could not start the transfer"));
        return;
    }
    transfers_.emplace(id, std::move(t));
}

void CurlTransport::abort(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(asMulti(multi_), it->second->easy);
    transfers_.erase(it);
}

void CurlTransport::advance() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* t = reinterpret_cast<CurlTransfer*>(priv);
        // Read before the handle is removed, because removal invalidates `msg`.
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(asMulti(multi_), t->easy);
        // Keeps the transfer alive past the erase: resultOf still reads the status from its easy
        // handle.
        auto owned = std::move(transfers_.at(t->id));
        transfers_.erase(t->id);
        finish(owned->id, resultOf(code, *owned));
    }
}

}  // namespace rt
