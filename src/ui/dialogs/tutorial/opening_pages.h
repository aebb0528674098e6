#pragma once
#include <memory>
#include <string>

#include "app/scenes/opening_tutorial.h"

namespace zelko {

class Main;
class TutorialPop;

// The title's tutorial overlay: the opening scenario, without a game scene.
class OpeningPages final : public OpeningTutorial {
public:
    // Makes the overlay and sets it up on the entry object; hidden.
    explicit OpeningPages(Main& main);
    // The entry object's tutorial factory.
    static std::unique_ptr<OpeningTutorial> make(Main& main) { return std::make_unique<OpeningPages>(main); }

    rt::DisplayObject& view() override;
    bool setMasta(const std::string& key) override;
    void run() override;
    void _remove() override;

    TutorialPop& overlay() const { return *overlay_; }

private:
    std::shared_ptr<TutorialPop> overlay_;
};

}  // namespace zelko
