#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "field/grid/cell_rows.h"
#include "field/grid/field_elements.h"
#include "platform/display/clip.h"

namespace zelko {

class BitMapMasta;
class FieldTemplete;

// Anything that stands on the field and takes up cells: a footprint of cell codes, a class key,
// a level and its editor art. Its art takes no pointer input: taps on it reach the object and
// bubble to the holder it stands in. Concrete kinds build their footprint from their constructor by
// calling `_init`.
class FieldObject : public rt::Clip {
public:
    // The art is created by linkage name and becomes the object's only child; the object takes
    // the linkage as its class name.
    explicit FieldObject(std::string_view linkage);

    // Builds the footprint; abstract.
    virtual void _init();
    // Keeps the first footprint it is given; later calls keep it too. Width and height follow
    // the kept footprint.
    virtual void createField(CellRows rows);
    // The kind's footprint, fresh on each call; abstract.
    virtual CellRows createDefaultElement() const;

    // The footprint rows; empty before `_init`.
    virtual const CellRows& getElement() const;
    virtual int32_t getSizeX() const { return fieldCostX; }
    virtual int32_t getSizeY() const { return fieldCostY; }
    // The footprint record; none before `_init`.
    virtual const FieldElements* getFieldElement() const { return originElement ? &*originElement : nullptr; }

    virtual const std::string& getMyName() const { return myName; }
    virtual void setMyClass(std::string classKey) { myClass = std::move(classKey); }
    virtual const std::string& getMyClass() const { return myClass; }
    virtual void setMyLevel(int32_t level) { myLevel = level; }
    virtual int32_t getMyLevel() const { return myLevel; }
    virtual void setMyField(FieldTemplete* section) { myField = section; }
    virtual FieldTemplete* getMyField() const { return myField; }

protected:
    // The editor art as created.
    rt::Clip& art() const { return *art_; }
    // A named child of the art; a GameError naming the art and the path when it is missing or
    // of another kind.
    template <class T>
    T& artPart(std::string_view path) const {
        T* found = art_->findAs<T>(path);
        if (!found) missingPart(path);
        return *found;
    }
    BitMapMasta& bmpMasta();

    std::string myName = "オブジェクトの名前";
    int32_t myLevel = 0;

private:
    [[noreturn]] void missingPart(std::string_view path) const;

    std::shared_ptr<rt::Clip> art_;
    std::optional<FieldElements> originElement;
    int32_t fieldCostX = 0, fieldCostY = 0;
    std::string myClass;
    BitMapMasta* bmpMasta_ = nullptr;
    FieldTemplete* myField = nullptr;
};

}  // namespace zelko
