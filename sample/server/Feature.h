#pragma once

// All that a feature's file usually needs; it is precompiled. See README.md.
#include "core/CardRules.h"
#include "server/frame/Call.h"
#include "server/frame/Clock.h"
#include "server/frame/Random.h"
#include "server/frame/Refusal.h"
#include "server/frame/Registry.h"
#include "server/frame/World.h"
#include "server/services/Events.h"
#include "server/services/Gains.h"
#include "server/services/Growth.h"
#include "server/services/Packs.h"
#include "server/services/Power.h"
#include "server/services/Purse.h"
#include "server/services/Role.h"
#include "server/services/Tables.h"
#include "server/services/Wire.h"
