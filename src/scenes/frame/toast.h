// Short messages that pop up over the scene and go away by themselves.
#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace pup {

class Node;
class PopUpMess;
class Text;

// A card that plays whenever `host` is shown, and then calls `gone`.
Text& BuildNotice(Node& host, std::string term, Action gone);

PopUpMess& BuildToast(Node& parent);

}  // namespace pup
