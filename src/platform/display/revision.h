#pragma once
#include <cstdint>

namespace rt {

// A number no other change of drawn content has had in this process: drawings, texts and
// pixels take one at every change, so a cache or a fingerprint keyed by it never mistakes a new
// drawing for an old one, even in an object at the same address.
uint64_t nextRevision();

}  // namespace rt
