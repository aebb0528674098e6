#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/dialogs/complete/ad_box.h"
#include "ui/dialogs/services/extended_pop.h"

namespace rt {
class Bitmap;
class TextField;
}  // namespace rt

namespace zelko {

class ExtendedHost;
class SceneAdHost;

// The building-complete dialog: the new room's picture, name and effect, and the prison's
// capacity, income bonus and stress base before and after the build, over the rectangle ad.
// A slot that is empty when it runs (demolished or smashed) makes it hand back unseen.
class ExtendedPop final : public Extended_pop {
public:
    static constexpr uint32_t MERIT_COLOR = 0x33FFCC;    // a stress change that lowers stress
    static constexpr uint32_t DEMERIT_COLOR = 0xFF9933;  // one that raises it
    static constexpr uint32_t PLUS_COLOR = 0x00FF00;     // the value after the build is better
    static constexpr uint32_t MINUS_COLOR = 0xFF0000;    // it is worse
    static constexpr uint32_t SAME_COLOR = 0xFFFFFF;
    // The close button inside the dialog, with web ads ready and without.
    static constexpr double kCloseYAd = 258.1, kCloseYNoAd = 86;

    // The editor clip "Extended_pop", held as the child "art"; hidden, its picture holder
    // emptied down to one empty picture.
    ExtendedPop();
    ~ExtendedPop() override;

    // Set up on the game scene and the entry object's 300 by 250 slot.
    void _init(Main& main, GameScene& scene) override;
    // Registers with the scene's popup observers and hands back to its holder.
    void _init(Main& main, ExtendedHost& scene);
    void setMyTarget(const SlotHolder* slot) override { target_ = slot; }
    void setEffectiveStatus(int32_t beforeCap, double beforeBoost, int32_t beforeStress, int32_t afterCap,
                            double afterBoost, int32_t afterStress) override;
    void ad_reload() override;
    void run() override;
    // Closes, hands back, then tells the scene.
    void finalize() override;
    void shutdown() override { close(); }
    // Hidden, the slot stopped.
    void close();
    void _remove() override;

    // A fraction as whole percent, rounded down; a fraction exact in decimal keeps its value.
    static int32_t percentFloor(double fraction);

private:
    // False, writing nothing, when there is no room to report on.
    bool writeTexts();
    rt::TextField& field(const char* name) const;
    // The colour is the field's format before the text is written.
    void setColored(const char* name, const std::string& text, uint32_t color);

    Main* main_ = nullptr;
    std::unique_ptr<SceneAdHost> sceneHost_;
    ExtendedHost* scene_ = nullptr;
    AdBox box_;
    std::shared_ptr<rt::Bitmap> picture_;
    const SlotHolder* target_ = nullptr;
    int32_t before_cap = 0, after_cap = 0;
    double before_boost = 0, after_boost = 0;
    int32_t before_stress = 0, after_stress = 0;
};

}  // namespace zelko
