// The whole UI kit. See docs/ui-kit.md.
#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/label.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/overlay.h"
#include "scenes/kit/photo.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/scaffold.h"
#include "scenes/kit/theme.h"
