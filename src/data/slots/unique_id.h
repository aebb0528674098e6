#pragma once
#include <cstdint>

namespace zelko {

// The tag naming one of the seven unique facilities when the field asks for its status.
// Tags are only compared with the constants below.
class UniqueID {
public:
    static constexpr int32_t UniqueID_Factory = 10000;
    static constexpr int32_t UniqueID_Sewing = 100001;
    static constexpr int32_t UniqueID_Laundry = 10002;
    static constexpr int32_t UniqueID_Bath = 10003;
    static constexpr int32_t UniqueID_Shokudo = 10004;
    static constexpr int32_t UniqueID_Ground = 10005;
    static constexpr int32_t UniqueID_Electro = 10006;

    explicit UniqueID(int32_t tag) : tag_(tag) {}
    int32_t getUniqueID() const { return tag_; }

private:
    int32_t tag_;
};

}  // namespace zelko
