#pragma once

class CLumvexView;

// One input event as the view's handlers take it, whichever host produced it.
struct ViewInput {
    enum class Kind { MouseMove, LButtonDown, LButtonUp, LButtonDblClk, KeyDown, KeyUp, MouseWheel };
    Kind kind = Kind::MouseMove;
    int x = 0;            // pointer events: pane pixels
    int y = 0;
    unsigned nFlags = 0;  // key events: the keystroke flags word (KeyWords.h)
    int zDelta = 0;       // wheel events: positive away from the user

    friend bool operator==(const ViewInput&, const ViewInput&) = default;
};

// Calls the view's handler for the event. Painting what it asks for is the host's job.
void DeliverInput(CLumvexView& view, const ViewInput& input);
