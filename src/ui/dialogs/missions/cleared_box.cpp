/*
 * Builds one list row by attaching an editor clip and writing the condition and the count into its
 * fields. The texts are set once, so a changed count needs a new row.
 */
#include "ui/dialogs/missions/cleared_box.h"

#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "app/ui/art_child.h"

namespace zelko {

ClearedBox::ClearedBox(const std::string& joken, int32_t count)
    : art_(rt::AssetLibrary::instance().createClip("ClearedBox")) {
    name = "cleared_box";
    art_->name = "art";
    addChild(art_);
    artChild<rt::TextField>(*art_, "naiyou_txt").setText(joken);
    artChild<rt::TextField>(*art_, "cnt_txt").setText(std::to_string(count) + "回");
}

}  // namespace zelko
