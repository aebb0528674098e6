#pragma once
#include "data/state/save_observer.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

// The build and shop menu: prisoner intake, guard hiring, training, room building, record.
// `run` opens it in the mode set last, or closes it when the mode did not change; `finalize`
// saves the game when something was bought, sold or trained while it was open.
class Menu_pop : public IThreadObject, public SaveObserver {
public:
    // Registers with the game state and the scene's popup observers.
    virtual void _init() = 0;
    // Refreshes the page shown when the menu is in front and not building.
    void updateSAVE() override = 0;
    virtual void toShujinMode() = 0;
    virtual void toKanshuMode() = 0;
    virtual void toSkillMode() = 0;
    virtual void toExtendMode() = 0;
    virtual void toSettingMode() = 0;
    virtual bool isExtendMode() const = 0;
    virtual bool isSkillMode() const = 0;
    // A room is chosen and waits for a place on the field.
    virtual bool isPutStandby() const = 0;
    // Opens the build confirmation for the chosen room when one waits for a place.
    virtual bool call_checkDialog() = 0;
    // Repeats a held intake, hire or release button.
    virtual void play_loop() = 0;
    // The backdrop's opening plays; at rest it stands on its first or its last frame.
    virtual bool isOpening() const { return false; }
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Menu; }
};

}  // namespace zelko
