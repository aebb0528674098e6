#pragma once
#include <string>
#include <string_view>

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

class MenuHost;
class SAVEDATA;

// The detail panel of a room kind: what one room at rank 1 would add to the capacity, the
// income bonus and the stress, what it costs, how many are built, and the highest rank that
// may be built now. Loading it lights the free plots.
class RoomPanel {
public:
    static constexpr const char* kNoPlace = "設置できる場所がありません";

    // Binds `roomMenu`; its template hides itself on its first frame.
    explicit RoomPanel(rt::Clip& panel);
    void load(const std::string& classKey, SAVEDATA& save, MenuHost& host);
    // The frame of `_img` that shows a room class ("roomFrame" ... "medicalFrame").
    static std::string frameOf(std::string_view classKey);

    rt::Clip& clip;

private:
    rt::Clip& _img;
    rt::TextField &name_txt, &capacity_txt, &bf_cap_txt, &after_cap_txt, &cost_txt, &value_tmp, &value_txt;
    rt::TextField &boost_txt, &before_boost_txt, &after_boost_txt, &stress_txt, &before_stress_txt, &after_stress_txt;
    rt::TextField& limitLv_txt;
};

}  // namespace zelko
