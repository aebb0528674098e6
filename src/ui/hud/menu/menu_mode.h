#pragma once
#include <cstdint>

namespace zelko {

// The menu's mode and the pages of its list. Every entry into a mode starts on page 1. The
// record mode has no list and no art; nothing in the game asks for it.
class MenuMode {
public:
    enum Number : int32_t { Closed = 0, Shujin = 1, Extend = 2, Kanshu = 3, Setting = 4, Skill = 5 };

    // Pages and tiles per page of each mode's list.
    struct Property {
        int32_t pageLimit;
        int32_t tilesPerPage;
    };

    void onShujinMode() { mode_ = Shujin; }
    void onExtendMode() { mode_ = Extend; }
    void onKanshuMode() { mode_ = Kanshu; }
    void onSkillMode() { mode_ = Skill; }
    void onSettingMode() { mode_ = Setting; }
    void onModeRelease() { mode_ = Closed; }

    Number mode() const { return mode_; }
    bool isShujinMode() const { return mode_ == Shujin; }
    bool isExtendMode() const { return mode_ == Extend; }
    bool isKanshuMode() const { return mode_ == Kanshu; }
    bool isSkillMode() const { return mode_ == Skill; }
    bool isSettingMode() const { return mode_ == Setting; }

    // None while closed.
    const Property* myProperty() const {
        static constexpr Property shujin{2, 6}, extend{2, 5}, kanshu{1, 6}, skill{1, 4}, setting{1, 0};
        switch (mode_) {
            case Shujin: return &shujin;
            case Extend: return &extend;
            case Kanshu: return &kanshu;
            case Skill: return &skill;
            case Setting: return &setting;
            default: return nullptr;
        }
    }

private:
    Number mode_ = Closed;
};

}  // namespace zelko
