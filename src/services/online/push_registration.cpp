/*
 * Turns a subscription into a stored registration: _regist() subscribes, onToken() notes the token
 * and sends it, and the reply callback notes the server's answer.
 */
#include "services/online/push_registration.h"

#include <utility>

#include "data/store/my_file_object.h"
#include "platform/net/url_text.h"
#include "services/online/push_environment.h"

namespace zelko {

PushRegistration::PushRegistration(std::string app_id, std::string client_id, ServerAddress domain, MyFileObject& so,
                                   AppServerClient& server, const rt::Clock& clock, const std::string& descriptor,
                                   const NotifierMaker& makeNotifier)
    : app_id_(std::move(app_id)),
      client_id_(std::move(client_id)),
      domain_(std::move(domain)),
      so_(so),
      clock_(clock),
      apn_div_(pushEnvironment(descriptor)),
      requests_(server) {
    // A null notifier_ is what marks the object inert, and _regist() then returns at once.
    if (!apn_div_.empty()) notifier_ = makeNotifier();
}

void PushRegistration::_regist() {
    if (!notifier_) return;
    const int64_t now = clock_.unixMs() / 1000;
    // regDate_ starts at 0, so the first call passes. After one accepted at second 1000, a call at
    // 1059 is ignored and one at 1060 passes.
    if (now - regDate_ < kReregisterSec) return;
    // Set before the support check, so a call without notification support also starts the wait.
    regDate_ = now;
    if (notifier_->supportsNotifications()) notifier_->subscribe([this](const std::string& token) { onToken(token); });
}

void PushRegistration::onToken(const std::string& token) {
    // Stored before the request, so it stays even if the server is never reached.
    so_.data.set("pushYes", 1.0);
    so_.flush();
    const std::string query = "?registration_id=" + rt::urlEncode(token) + "&app_id=" + rt::urlEncode(app_id_) +
                              "&client_id=" + rt::urlEncode(client_id_) + "&apn_div=" + rt::urlEncode(apn_div_);
    requests_.get(domain_.url("/APN/regist.php" + query), 0, [this](const HttpReply& reply) {
        if (reply.outcome != HttpReply::Outcome::Complete || reply.status != 200) return;
        so_.data.set("pushComp", 1.0);
        so_.flush();
    });
}

}  // namespace zelko
