#include "EventDelivery.h"

#include "LumvexView.h"

void DeliverEvent([[maybe_unused]] CLumvexView& view, [[maybe_unused]] const InputEvent& event)
{
    // The view has no input handlers yet, so for now no event changes anything.
    // Each kind goes to its handler here as it lands: Move -> OnMouseMove(x, y),
    // Down -> OnLButtonDown, Up -> OnLButtonUp, DoubleClick -> OnLButtonDblClk,
    // KeyDown -> OnKeyDown(flags), KeyUp -> OnKeyUp(flags), Wheel -> OnMouseWheel(delta).
}
