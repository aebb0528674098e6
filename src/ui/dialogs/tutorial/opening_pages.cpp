/*
 * Forwards the title's tutorial calls to one `TutorialPop` set up with a null scene host, so pages
 * that would point at a control do not wait for one.
 */
#include "ui/dialogs/tutorial/opening_pages.h"

#include <string_view>

#include "ui/dialogs/tutorial/tutorial_overlay.h"

namespace zelko {

OpeningPages::OpeningPages(Main& main) : overlay_(std::make_shared<TutorialPop>()) { overlay_->_init(main, nullptr); }

rt::DisplayObject& OpeningPages::view() { return *overlay_; }
bool OpeningPages::setMasta(const std::string& key) { return overlay_->setMasta(std::string_view(key)); }
void OpeningPages::run() { overlay_->run(); }
void OpeningPages::_remove() { overlay_->_remove(); }

}  // namespace zelko
