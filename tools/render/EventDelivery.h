#pragma once

#include "EventScript.h"

class CLumvexView;

// Hands one replayed input event to the view's handler for it.
void DeliverEvent(CLumvexView& view, const InputEvent& event);
