#pragma once
#include <map>
#include <memory>

#include "platform/net/http_transport.h"

namespace rt {

struct CurlTransfer;

// HTTP over libcurl's multi interface, moved on by poll() without blocking. Redirects are
// followed (http and https only); certificate and TLS failures, and a redirect to another
// scheme, end as security errors; the time-out runs on the system's time. Proxy settings come
// from the usual environment variables.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

protected:
    void start(RequestId id, const HttpRequest& request) override;
    void abort(RequestId id) override;
    void advance() override;

private:
    void* multi_;  // CURLM
    std::map<RequestId, std::unique_ptr<CurlTransfer>> transfers_;
};

}  // namespace rt
