#pragma once
#include <array>
#include <cstdint>

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

class MenuHost;
class SAVEDATA;

// The detail panel of a training course: its level, the cost of the next level and the merit
// now, next and the change, in the figure group of the course.
class SkillPanel {
public:
    static constexpr int32_t kMaxLevel = 10;
    static constexpr const char* kNone = "---";

    explicit SkillPanel(rt::Clip& panel);
    void load(int32_t course, const SAVEDATA& save, MenuHost& host);

    rt::Clip& clip;
    // The grade-up effect and its three lights.
    rt::Clip& upperEffect;
    std::array<rt::Clip*, 3> lights;

private:
    struct Figures {
        rt::Clip& group;
        rt::TextField &now, &next, &add;
    };
    Figures figures(const char* group, const char* now, const char* next, const char* add);

    rt::TextField &name_txt, &lv_txt, &cost_txt;
    rt::Clip& _selectObject;
    // Courses 1, 2, 3 and 5.
    std::array<Figures, 4> groups_;
};

}  // namespace zelko
