#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "people/character/character_art.h"
#include "people/character/character_base.h"
#include "people/services/prisoner.h"
#include "platform/display/geometry.h"

namespace zelko {

class FieldSheet;
class FieldTemplete;
class Police;

// The prisoner on the field: one of an escort group. It walks in line behind its guard (each
// prisoner to the cell just behind the one ahead of it) or on its own, and in each area of its
// schedule does what the area asks: wanders the bath and the ground, works 5 s at each seat it
// comes to in the work areas, and in the canteen fetches a tray, eats at a table and hands the
// tray back. In a riot it wanders at random and may break out through a breakable outer wall.
class Inmate final : public CharacterBase<Prisoner> {
public:
    // A seat stint and a meal, in real milliseconds; the tray shows empty after the meal part.
    static constexpr double SEAT_MS = 5000;
    static constexpr double MEAL_MS = 3000;
    // Fallback walks in a row after failed searches before the prisoner waits for its next step.
    static constexpr int32_t FALLBACK_LIMIT = 3;

    // The art "Prisoner" (instance "art"): the body holder `_container` and the hands
    // `rightHand` and `leftHand`; none of them takes touches.
    Inmate(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname);

    // Prisoner kind 1..12: its picture, centred on the prisoner.
    void setSkin(int32_t skinNo);
    int32_t getMySkinNo() const override { return mySkinNo; }

    // Asks for its guard, then goes to its group's jail (a random free cell without one).
    void notify_dayStart() override;
    void getMyPolice() override;
    Police* myPolice() const { return myPolice_; }
    const ScheduleData* provideMySchedule() const override { return mySchedule; }
    void updateMyByPolice(int32_t order, int32_t myIndex) override;
    int32_t order() const { return order_stats; }
    int32_t indexInLine() const { return indexByMyGroup; }

    // A schedule change: the walk dropped, a seat's work stopped, a held tray handed back.
    void onHalfHour() override;
    // The glide, then the riot wander, the line or the free walk as the order says.
    void move_next_loop() override;
    void follow_police_loop();
    // A walk toward the one ahead (or anywhere near) after a failed search.
    void searchFalse() override;

    void basic_loop() override;
    void bath_loop() override { rest_loop(); }
    void ground_loop() override { rest_loop(); }
    void factory_loop() override { work_loop(); }
    void laundry_loop() override { work_loop(); }
    void sewing_loop() override { work_loop(); }
    void electro_loop() override { work_loop(); }
    void lunch_loop() override;

    void toBoudou() override;
    void toBoudouEnd() override;
    void boudou_loop() override;
    // Arrival: an escape when the walk headed for a breakable wall, else the pending action.
    void moveFinish() override;
    bool escapeMarked() const { return escapeFlg; }
    void toAngry() override;
    void toFine() override;

    // Back as another kind on a cell, with full hit points and no escape mark.
    void resurrection(CellPoint respawn, int32_t skinNo) override;
    // As every character; then the picture, the guard and the arrival action go.
    void _remove() override;

private:
    Human* frontCharacter() const;
    void rest_loop();
    void work_loop();
    bool onSeat() const;
    double sinceArrival() const;
    FieldTemplete* sectionHere() const;
    void stopSeat();
    // Walks to the cell with a one-shot arrival action; none is left set when no walk starts.
    void goToWith(CellPoint cell, std::function<void()> action);

    CharacterArt art_;
    int32_t mySkinNo = 0;
    Police* myPolice_ = nullptr;
    int32_t order_stats = 0;
    int32_t indexByMyGroup = 0;
    bool escapeFlg = false;
    int32_t fallbacks_ = 0;
    rt::ColorTransform angry_tr;
    rt::ColorTransform def_tr;
};

}  // namespace zelko
