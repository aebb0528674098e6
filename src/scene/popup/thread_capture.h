#pragma once
#include "people/observer/observer_list.h"
#include "platform/display/container.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

// The holder of the popup in front and of the popups told of its changes. The game scene is
// the one holder (through `PopupProtocol`); on any other holder `registThread` and
// `threadEnd` fail with "Abstract Method! please override".
class ThreadCapture : public rt::Container {
public:
    virtual void registThread();
    // The hand-back of the popup in front.
    virtual void threadEnd();

    // Appends; the same popup may stand twice.
    void addObserver(IThreadObject& popup) { observers.add(popup); }
    void deleteObserver(IThreadObject& popup) { observers.removeFirst(popup); }
    // Calls `update` on every observer in list order, over the list as it stood at the start.
    // An observer's failure is not caught.
    void notifyObservers();

    IThreadObject* getStatus() const { return _myThread; }

protected:
    IThreadObject* _myThread = nullptr;
    ObserverList<IThreadObject> observers;
};

}  // namespace zelko
