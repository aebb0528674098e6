#include "ui/dialogs/info/share_text.h"

#include "app/main/main.h"

namespace zelko {

std::string shareText(const std::string& body, const Main& main) {
    // The app page is plain HTTP on the app server's host.
    const std::string link = "http://" + main.domain.host + "/" + main.push_app_id;
    return body + " - " + main.GAME_TITLE + "\nアプリ：" + link + "\n\n\n";
}

}  // namespace zelko
