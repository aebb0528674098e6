#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "people/services/cell_point.h"

namespace zelko {

class FieldTemplete;
class Human;
class KyushokuMC;
class mokutekichiData;
class Police;
class Prisoner;

// What the people manager asks of the field container: its sections, its tray pool, its
// destination areas and jails, the day's work, and the scene's answers on a lost prisoner.
class PeopleField {
public:
    virtual ~PeopleField() = default;

    // The section whose box holds the field cell; none off the sections.
    virtual FieldTemplete* globalToField(int32_t cell_x, int32_t cell_y) const = 0;
    // The first free tray of the pool set to today's food, or a new one.
    virtual KyushokuMC* call_Food() = 0;
    // Off the field; the tray stays in the pool.
    virtual void removeFood(KyushokuMC& tray) = 0;
    // The empty tray at the return counter for 500 ms.
    virtual void put_ate_Food() = 0;

    // The sections in the field's order; none by default.
    virtual const std::vector<FieldTemplete*>& getFieldArray() const {
        static const std::vector<FieldTemplete*> none;
        return none;
    }
    // The routes between the sections' meeting cells are all known.
    virtual void RouteCacheComplete() {}
    // The destination areas, the same record on every call; a GameError while the facility is
    // not built (by default always).
    virtual const mokutekichiData& GlobalLunchPos();
    virtual const mokutekichiData& GlobalBathPos();
    virtual const mokutekichiData& GlobalFactoryPos();
    virtual const mokutekichiData& GlobalLaundryPos();
    virtual const mokutekichiData& GlobalSewingPos();
    virtual const mokutekichiData& GlobalGroundPos();
    virtual const mokutekichiData& GlobalElectroPos();
    // The day's work as decided on the plan: 0 none, 1 laundry, 2 sewing, 3 factory.
    virtual int32_t dailyWork() const { return 0; }
    // Puts the prisoner on a floor cell of its group's jail; false without a group or a jail.
    virtual bool setPrisonerInPrison(Prisoner& prisoner) { return false; }
    // Puts the guard at the post outside its group's jail and gives the jail's way out; none
    // without a group or a jail.
    virtual std::optional<CellPoint> setFrotPrison(Police& police) { return std::nullopt; }

    // A person died or escaped (for a prisoner the owned count of its kind drops).
    virtual void vanishPerson(Human& person) {}
    // The scene's side of a lost prisoner: it left the field, the death or escape banner, and a
    // kind to bring it back as (0 for none); nothing by default.
    virtual void vanishedPrisoner(int32_t kind) {}
    virtual void notifyDoom() {}
    virtual void notifyEscaped() {}
    virtual int32_t getResurrection() { return 0; }
};

}  // namespace zelko
