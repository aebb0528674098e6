#include "field/objects/field_object.h"

#include "app/assets/bit_map_masta.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"

namespace zelko {

FieldObject::FieldObject(std::string_view linkage) : art_(rt::AssetLibrary::instance().createClip(linkage)) {
    setClassName(std::string(linkage));
    art_->name = "art";
    addChild(art_);
    // Hits on the art stop at the object and bubble to its holder; an object that refused them
    // too would let them through to what lies under its holder.
    mouseChildren = false;
}

void FieldObject::_init() { throw rt::GameError("Abstract Method! please override"); }

void FieldObject::createField(CellRows rows) {
    if (!originElement) originElement.emplace(std::move(rows));
    fieldCostX = originElement->getElementWidth();
    fieldCostY = originElement->getElementHeight();
}

CellRows FieldObject::createDefaultElement() const { throw rt::GameError("Abstract Method! please override"); }

const CellRows& FieldObject::getElement() const {
    static const CellRows none;
    return originElement ? originElement->getElement() : none;
}

BitMapMasta& FieldObject::bmpMasta() {
    if (!bmpMasta_) bmpMasta_ = &BitMapMasta::getInstance();
    return *bmpMasta_;
}

void FieldObject::missingPart(std::string_view path) const {
    throw rt::GameError(className() + " lacks " + std::string(path));
}

}  // namespace zelko
