#pragma once

namespace zelko {

// What the detail box's buttons and the field's plot taps lead to: holding the buy or decrease
// button (intake, hiring, training, removal) and the build confirmation. The menu forwards to
// it and does nothing of the kind while none is set.
class MenuActions {
public:
    enum class Button { Buy, Dec };

    virtual void press(Button button) = 0;
    virtual void release(Button button) = 0;
    // The pointer left the button.
    virtual void leave(Button button) = 0;
    // Every frame of the game screen.
    virtual void play_loop() = 0;
    // A free plot was tapped; true when the confirmation opened for it.
    virtual bool call_checkDialog() = 0;
    // The menu closed or changed its mode: a hold in progress ends.
    virtual void end() = 0;

protected:
    ~MenuActions() = default;
};

}  // namespace zelko
