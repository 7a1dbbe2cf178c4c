#pragma once

#include "engine/render/draw_list.h"

namespace pup {

// The program for one kind of shading.
class Shader {
public:
    // Throws when the driver refuses it.
    explicit Shader(Shading shading);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    // Shows that part of the screen, at so many pixels of the target to one of the screen.
    void Use(const Rect& shown, float density) const;
    void SetPour(const DrawList::Pour& pour) const;

private:
    unsigned program;
    int shownUniform;
    int densityUniform;
};

}  // namespace pup
