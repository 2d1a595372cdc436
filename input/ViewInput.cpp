/*
 * Passes an input event to the matching handler of the view, with just the fields its kind uses.
 * The switch has no default, so a new kind needs a case here or its events are dropped.
 */
#include "ViewInput.h"

#include "LumvexView.h"

void DeliverInput(CLumvexView& view, const ViewInput& input)
{
    using Kind = ViewInput::Kind;
    switch (input.kind) {
    case Kind::MouseMove: view.OnMouseMove(input.x, input.y); break;
    case Kind::LButtonDown: view.OnLButtonDown(input.x, input.y); break;
    case Kind::LButtonUp: view.OnLButtonUp(input.x, input.y); break;
    case Kind::LButtonDblClk: view.OnLButtonDblClk(input.x, input.y); break;
    case Kind::KeyDown: view.OnKeyDown(input.nFlags); break;
    case Kind::KeyUp: view.OnKeyUp(input.nFlags); break;
    case Kind::MouseWheel: view.OnMouseWheel(input.zDelta); break;
    }
}
