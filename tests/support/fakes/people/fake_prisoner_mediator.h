#pragma once
#include "people/services/prisoner.h"
#include "support/fakes/people/fake_character_mediator.h"

namespace zelko::testing {

// The manager as a prisoner sees it: the character's manager with a guard and a jail; its
// calls go to the log as "mediator.<operation>".
class FakePrisonerMediator final : public FakeCharacterMediator {
public:
    using FakeCharacterMediator::FakeCharacterMediator;

    void _Escape(Prisoner& prisoner) override { log_.add("mediator._Escape " + prisoner.getName()); }
    Police* getMyPolice(const Prisoner&) const override { return police; }
    bool putInPrison(Prisoner& prisoner) override {
        log_.add("mediator.putInPrison " + prisoner.getName());
        return hasJail;
    }
    void randomPut(Human& person) override { log_.add("mediator.randomPut " + person.getName()); }

    Police* police = nullptr;
    bool hasJail = true;
};

}  // namespace zelko::testing
