/*
 * Paints the view while logging what it draws, describes the log and, if asked, hatches the
 * pictures that need a mark. The hatching has to follow the paint, as it would otherwise be drawn
 * over.
 */
#include "RecordedPaint.h"

#include "BackBuffer.h"
#include "LumvexView.h"

#include <algorithm>

std::vector<PaintedElement> PaintRecorded(CLumvexView& view, BackBuffer& buffer, Surface& paintSurface,
                                          bool bMarkMissing)
{
    ElementLog log;
    buffer.RecordElements(&log);
    view.OnDraw(paintSurface);
    // The log is a local variable, so the buffer must let go of it before this function returns.
    buffer.RecordElements(nullptr);
    std::vector<PaintedElement> elements = DescribeElements(view, log);
    if (bMarkMissing)
        MarkMissingPictures(buffer, elements,
                            Rect{view.m_nScreenLeft, view.m_nScreenTop, view.m_nScreenLeft + kDisplayWidth,
                                 view.m_nScreenTop + kDisplayHeight});
    return elements;
}

void MarkMissingPictures(BackBuffer& buffer, const std::vector<PaintedElement>& elements, const Rect& display)
{
    for (const PaintedElement& element : elements) {
        if (!element.IsPicture() || !element.NeedsMark())
            continue;
        const Rect seen = element.Visible();
        // The mark is cut to both the element's clip and the display, because Hatch itself draws
        // without a clip.
        const Rect marked{std::max(seen.left, display.left), std::max(seen.top, display.top),
                          std::min(seen.right, display.right), std::min(seen.bottom, display.bottom)};
        if (!marked.IsEmpty())
            buffer.Hatch(marked, kMissingMarkColour);
    }
}
