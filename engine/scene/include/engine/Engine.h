#pragma once

// What nearly every screen needs of the engine.
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
