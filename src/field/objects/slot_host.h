#pragma once

namespace rt {
class TouchEvent;
}  // namespace rt

namespace zelko {

class ObjectContainer;

// What a build-slot holder needs of the game: the entry object's tap test, the scene's save and
// its slot tap. The game scene implements it.
class SlotHost {
public:
    virtual ~SlotHost() = default;

    // A release close enough, in place and time, to the last press.
    virtual bool isTap(const rt::TouchEvent& release) const = 0;
    // Saves the game state and the held missions with one flush.
    virtual void toSaved() = 0;
    // A tap on the holder; the scene decides what it opens.
    virtual void tapObjectConatiner(ObjectContainer& slot) = 0;
};

}  // namespace zelko
