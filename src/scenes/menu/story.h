// The storybook of the first run.
#pragma once

namespace pup {

class Node;
class StoryTelling;

// Fills `container`, which spans the canvas.
StoryTelling& BuildStory(Node& container);

}  // namespace pup
