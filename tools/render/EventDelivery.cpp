/*
 * Turns one input event into one call on the view, passing on just what that kind needs: a
 * position for the pointer, flags for a key, a delta for the wheel.
 */
#include "EventDelivery.h"

#include "LumvexView.h"

void DeliverEvent(CLumvexView& view, const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::Move: view.OnMouseMove(event.x, event.y); break;
    case Kind::Down: view.OnLButtonDown(event.x, event.y); break;
    case Kind::Up: view.OnLButtonUp(event.x, event.y); break;
    case Kind::DoubleClick: view.OnLButtonDblClk(event.x, event.y); break;
    case Kind::KeyDown: view.OnKeyDown(event.flags); break;
    case Kind::KeyUp: view.OnKeyUp(event.flags); break;
    case Kind::Wheel: view.OnMouseWheel(event.delta); break;
    // Written by the replay itself; the view never sees it.
    case Kind::Shot: break;
    }
}
