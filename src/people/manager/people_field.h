#pragma once
#include <cstdint>

namespace zelko {

class FieldTemplete;
class KyushokuMC;

// What the people manager asks of the field container: its sections and its tray pool.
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
};

}  // namespace zelko
