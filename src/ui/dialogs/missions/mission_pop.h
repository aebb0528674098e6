#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/services/mission_pop.h"

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace zelko {

class ClearedBox;
class MissionMC;
class MyScroll;

// The mission list: the held missions on one tab, the cleared ones with their counts on the
// other, each list dragged inside a masked band. It opens on the tab last chosen, at the top
// of its list. The scene takes the pause when it opens the list; its close button releases it.
class MissionPop final : public Mission_pop {
public:
    // Tab numbers.
    enum ViewMode : int32_t { CHALLENGE = 1, CLEARED = 2 };
    // Lists at least this tall (rows times the first row's height) show the scroll bar.
    static constexpr double kBarFromHeight = 302;

    // The editor clip "Mission_pop", held as the child "art"; hidden.
    MissionPop();
    ~MissionPop() override;

    void _init(Main& main, DialogHost& scene) override;
    void setMissionIchiranData(const std::vector<std::shared_ptr<MissionData>>& missions) override;
    void setClearedIchiranData(const MissionLog& log) override;
    // Shows the chosen tab from the top of its list and the dialog at (0, 0).
    void run() override;
    // Closes and hands back.
    void finalize() override;
    // Closes without handing back.
    void shutdown() override { close(); }
    void _remove() override;

    int32_t viewMode() const { return viewMode_; }
    MyScroll* scroll() const { return scroll_.get(); }
    const std::vector<std::shared_ptr<MissionMC>>& missionRows() const { return missionMcArray; }
    const std::vector<std::shared_ptr<ClearedBox>>& clearedRows() const { return clearedMcArray; }

private:
    void onTab(int32_t mode);
    void tapClose();
    // Adds a row as the next of its holder, beneath the rows before it.
    static void placeRow(rt::DisplayObject& holder, std::shared_ptr<rt::Container> row, size_t count);
    // Drops the scroller and puts both holders back at their editor places.
    void removeScroll();
    void checkInit(const char* what) const;
    void showTab();
    void close();

    Main* main_ = nullptr;
    DialogHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip *bg_ = nullptr, *challengeBtn_ = nullptr, *clearedBtn_ = nullptr;
    std::shared_ptr<rt::DisplayObject> missionContainer_, clearedContainer_, maskMC_, notHaveMC_, midashi_,
        depthBox_, depthBar_;
    rt::Point missionPos_, clearedPos_;
    int32_t viewMode_ = CHALLENGE;
    std::vector<std::shared_ptr<MissionMC>> missionMcArray;
    std::vector<std::shared_ptr<ClearedBox>> clearedMcArray;
    std::unique_ptr<MyScroll> scroll_;
    std::vector<rt::Subscription> listeners_;
    rt::Subscription loop_;
};

}  // namespace zelko
