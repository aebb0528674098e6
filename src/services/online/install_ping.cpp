/*
 * Sends the install ping and records its success in the store from the reply callback.
 */
#include "services/online/install_ping.h"

#include "app/util/my_util.h"
#include "data/store/my_file_object.h"
#include "platform/net/url_text.h"

namespace zelko {

void InstallPing::_install(const ServerAddress& domain, const std::string& appName, MyFileObject& store, int32_t os) {
    const std::string path = "/install/" + rt::urlEncode(appName) + "_install.php?ram=" +
                             std::to_string(MyUtil::xGetRandom(1, 99999)) + "&os=" + std::to_string(os);
    // The callback keeps a reference to the store, so the store must still exist when the reply
    // arrives.
    requests_.get(domain.url(path), 0, [&store](const HttpReply& reply) {
        if (!reply.ok()) return;
        store.data.set("install", 1.0);
        store.flush();
    });
}

}  // namespace zelko
