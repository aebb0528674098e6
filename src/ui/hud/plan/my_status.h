#pragma once
#include <cstdint>
#include <functional>
#include <utility>

namespace zelko {

// The plan being chosen: a food (0 none, else 1..4) and a work (0 none, else 1..3). Each
// choice calls the notify function; a reset does not.
class MyStatus {
public:
    explicit MyStatus(std::function<void()> notify) : notify_(std::move(notify)) {}

    int32_t foodNo() const { return foodNo_; }
    int32_t workNo() const { return workNo_; }
    void setFoodNo(int32_t no) {
        foodNo_ = no;
        notify_();
    }
    void setWorkNo(int32_t no) {
        workNo_ = no;
        notify_();
    }
    void _reset() { foodNo_ = workNo_ = 0; }
    bool isReady() const { return foodNo_ != 0 && workNo_ != 0; }

private:
    std::function<void()> notify_;
    int32_t foodNo_ = 0;
    int32_t workNo_ = 0;
};

}  // namespace zelko
