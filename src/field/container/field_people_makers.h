#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace zelko {

class FieldSheet;
class HumanContainer;
class HumanMediator;
class Main;
class PeopleField;
class TimeKeeper;

// How the field container makes its people manager and its people layer, each with the cell
// size, the walk grid and the clock. Without a manager maker the field makes a `PeopleManager`;
// the layer maker is required.
struct FieldPeopleMakers {
    using Manager = std::function<std::shared_ptr<HumanMediator>(int32_t cellSize, FieldSheet& sheet,
                                                                 TimeKeeper& keeper, PeopleField& field)>;
    using Layer = std::function<std::shared_ptr<HumanContainer>(Main* main, int32_t cellSize, FieldSheet& sheet,
                                                                TimeKeeper& keeper)>;
    Manager manager;
    Layer layer;
};

}  // namespace zelko
