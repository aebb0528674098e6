#pragma once
#include <memory>
#include <vector>

#include "data/missions/mission_data.h"
#include "data/missions/mission_log.h"
#include "scene/popup/i_thread_object.h"
#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

class Main;

// The mission list: the held missions and the cleared ones. Its close button finalizes it and
// then releases the scene's pause.
class Mission_pop : public IThreadObject {
public:
    virtual void _init(Main& main, DialogHost& scene) = 0;
    virtual void setMissionIchiranData(const std::vector<std::shared_ptr<MissionData>>& missions) = 0;
    virtual void setClearedIchiranData(const MissionLog& log) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::MissionList; }
};

}  // namespace zelko
