#pragma once
#include <memory>

#include "data/state/state_fixture.h"
#include "section_field.h"

namespace zelko::testing {

// The nine sections with a loaded game state; `presetAll` builds every section's facilities.
class LoadedField : public StateTest {
protected:
    std::unique_ptr<SectionField> f;

    void SetUp() override {
        StateTest::SetUp();
        loaded();
        f = std::make_unique<SectionField>();
    }
    void TearDown() override {
        f.reset();
        StateTest::TearDown();
    }
    void presetAll() {
        for (int n = 1; n <= 9; ++n) f->section(n).onPreset(*save);
    }
};

// The same with the facilities built.
class PresetField : public LoadedField {
protected:
    void SetUp() override {
        LoadedField::SetUp();
        presetAll();
    }
};

}  // namespace zelko::testing
