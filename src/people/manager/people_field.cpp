/*
 * Supplies the default answers for the destination areas: each throws a GameError, which
 * PeopleManager's keep turns into a null pointer.
 */
#include "people/manager/people_field.h"

#include "platform/base/game_error.h"

namespace zelko {

namespace {

// Being noreturn, it lets the functions below end without a return statement although they promise
// a reference.
[[noreturn]] void noArea(const char* name) { throw rt::GameError(std::string("no destination area ") + name); }

}  // namespace

const mokutekichiData& PeopleField::GlobalLunchPos() { noArea("lunch"); }
const mokutekichiData& PeopleField::GlobalBathPos() { noArea("bath"); }
const mokutekichiData& PeopleField::GlobalFactoryPos() { noArea("factory"); }
const mokutekichiData& PeopleField::GlobalLaundryPos() { noArea("laundry"); }
const mokutekichiData& PeopleField::GlobalSewingPos() { noArea("sewing"); }
const mokutekichiData& PeopleField::GlobalGroundPos() { noArea("ground"); }
const mokutekichiData& PeopleField::GlobalElectroPos() { noArea("electro"); }

}  // namespace zelko
