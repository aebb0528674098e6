/*
 * Declares the manual as a popup set up against `DialogHost`, so its interface does not need a
 * `GameScene`.
 */
#pragma once
#include "scene/popup/i_thread_object.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

class Main;

// The manual.
class Manual_pop : public IThreadObject {
public:
    virtual void _init(Main& main, DialogHost& scene) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Manual; }
};

}  // namespace zelko
