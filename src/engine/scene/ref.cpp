/*
 * Keeps the throw behind `Ref::operator*` out of the header's templates.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace pup {

void ThrowEmptyRef() {
    throw std::logic_error("an empty Ref was followed");
}

}  // namespace pup
