// The templates of the bonus dishes: the bento, the fried chicken and the takoyaki.
#pragma once

namespace pup::stage {

void RegisterBonusDishes();

}  // namespace pup::stage
