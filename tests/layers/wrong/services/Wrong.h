#pragma once

// A services header that reaches up into the menu: the layer check must refuse it.
#include "engine/core/Component.h"
#include "menu/MenuManager.h"
