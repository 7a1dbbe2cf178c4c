// The opacity of a node and everything below it, for whatever fades one.
#pragma once

namespace pup {

class Node;

float Opacity(const Node& node);
void SetOpacity(Node& node, float alpha);

}  // namespace pup
