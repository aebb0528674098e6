#pragma once
#include <functional>

#include "scene/popup/i_thread_object.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

class Main;

// The settings dialog: the sound toggle (flips `soundNg` of Main, then `soundSet` and
// `clickSE`) and the review button.
class Setting_pop : public IThreadObject {
public:
    virtual void _init(Main& main, DialogHost& scene, std::function<void()> onClose) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Setting; }
};

}  // namespace zelko
