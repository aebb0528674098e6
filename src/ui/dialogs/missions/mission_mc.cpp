/*
 * Builds one list row from an editor clip and the condition text. The parameter is moved into
 * jouken_ first, so the text field is filled from the member.
 */
#include "ui/dialogs/missions/mission_mc.h"

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

MissionMC::MissionMC(bool clearedFlg, std::string jouken)
    : clearedFlg_(clearedFlg), jouken_(std::move(jouken)), art_(rt::AssetLibrary::instance().createClip("MissionMC")) {
    name = "mission_mc";
    art_->name = "art";
    addChild(art_);
    artChild<rt::TextField>(*art_, "naiyou_txt").setText(jouken_);
}

}  // namespace zelko
