#pragma once

// All that a scene commonly needs.

#include "bridge/demo_class.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/texture.h"
#include "engine/scene/progress_bar.h"
#include "toolkit/custom_actions.h"
#include "toolkit/effects.h"
#include "toolkit/factories.h"
#include "toolkit/hint_animation.h"
#include "toolkit/layout.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_layer.h"
#include "toolkit/skeleton_helpers.h"
#include "toolkit/sounds.h"
#include "toolkit/texts.h"
#include "toolkit/vocal_player.h"
