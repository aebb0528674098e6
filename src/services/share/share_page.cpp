/*
 * Puts the escaped text into a single address on domain_, which _tw() hands to webOpen().
 */
#include "services/share/share_page.h"

#include "app/util/my_util.h"
#include "platform/net/url_text.h"

namespace zelko {

std::string SharePage::pageUrl(const std::string& text) const {
    return domain_.url("/api_v1/tw_common.php?in_msg=" + rt::urlEncode(text, "@*_+-./"));
}

void SharePage::_tw(const std::string& text) { MyUtil::webOpen(pageUrl(text)); }

}  // namespace zelko
