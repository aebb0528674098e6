#pragma once
#include <functional>

#include "scene/popup/i_thread_object.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

class Main;
class SAVEDATA;

// The help pages. `run` takes the scene's pause with its own mark (by day, when not paused);
// `shutdown` closes it like `finalize` (its pause released, its close callback called).
class Help_pop : public IThreadObject {
public:
    virtual void _init(Main& main, SAVEDATA& save, DialogHost& scene, std::function<void()> onClose) = 0;
    virtual void toBoostMode() = 0;
    virtual void toMedicalMode() = 0;
    virtual void toStressMode() = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Help; }
};

}  // namespace zelko
