/*
 * Turns drawing calls into DrawOp entries in one shared log instead of pixels. The setters only
 * change a surface's current state; each drawing call has Op copy that state into a new entry,
 * adds its own target and content, and appends it. RecordingHost numbers its surfaces from one
 * counter and gives them a reference to its log, so it must outlive them. Describe turns an entry
 * into one line of text.
 */
#include "RecordingSurface.h"

#include "Image.h"

#include <sstream>

std::string Describe(const DrawOp& op)
{
    // Indexed by Kind, so the order must match the enum.
    static const char* const kNames[] = {"text", "text-in-rect", "fill", "outline", "picture"};
    std::ostringstream out;
    out << kNames[int(op.kind)] << " #" << op.surface << " [" << op.rect.left << ", " << op.rect.top << ", "
        << op.rect.right << ", " << op.rect.bottom << "]";
    if (!op.picture.empty())
        out << " " << op.picture;
    // TextOut(5, 7, "Hi") on surface 0 starts as: text #0 [5, 7, 5, 7] "Hi" format 0. std::dec
    // follows the colour because std::hex sticks and would turn the clip's numbers hexadecimal.
    if (op.kind == DrawOp::Kind::Text || op.kind == DrawOp::Kind::TextInRect)
        out << " \"" << op.text << "\" format " << op.format << " font " << op.font.height << "/" << op.font.weight
            << (op.fontSelected ? "" : " (default)") << " colour 0x" << std::hex << op.colour << std::dec
            << (op.transparent ? " transparent" : " opaque");
    if (op.clip)
        out << " clip [" << op.clip->left << ", " << op.clip->top << ", " << op.clip->right << ", " << op.clip->bottom
            << "]";
    return out.str();
}

std::vector<DrawOp> DrawLog::OfKind(DrawOp::Kind kind) const
{
    std::vector<DrawOp> result;
    for (const DrawOp& op : ops) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}

// The entry holds copies, so later state changes leave it alone.
DrawOp RecordingSurface::Op(DrawOp::Kind kind) const
{
    DrawOp op;
    op.kind = kind;
    op.surface = m_id;
    op.font = m_font;
    op.fontSelected = m_bFontSelected;
    op.colour = m_textColour;
    op.transparent = m_bTransparent;
    op.clip = m_clip;
    return op;
}

void RecordingSurface::TextOut(int x, int y, const std::string& text)
{
    DrawOp op = Op(DrawOp::Kind::Text);
    op.rect = Rect{x, y, x, y};
    op.text = text;
    m_log.ops.push_back(op);
}

void RecordingSurface::DrawText(const std::string& text, const Rect& rect, int format)
{
    DrawOp op = Op(DrawOp::Kind::TextInRect);
    op.rect = rect;
    op.text = text;
    op.format = format;
    m_log.ops.push_back(op);
}

void RecordingSurface::SelectFont(const Font& font)
{
    if (font.IsEmpty())
        return;
    m_font = font.Attributes();
    m_bFontSelected = true;
}

void RecordingSurface::FillSolidRect(const Rect& rect, Colour colour)
{
    DrawOp op = Op(DrawOp::Kind::Fill);
    op.rect = rect;
    // Replaces the text colour that Op filled in.
    op.colour = colour;
    m_log.ops.push_back(op);
}

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawOp op = Op(DrawOp::Kind::Outline);
    op.rect = Rect{x1, y1, x2, y2};
    m_log.ops.push_back(op);
}

void RecordingSurface::DrawPicture(const Image& image, const Rect& target)
{
    DrawOp op = Op(DrawOp::Kind::Picture);
    op.rect = target;
    op.picture = image.Source();
    m_log.ops.push_back(op);
}

std::unique_ptr<Surface> RecordingHost::OpenWindowSurface()
{
    // A window clip is set before the caller gets the surface, so its first entry carries it
    // already; OpenPaintSurface applies none.
    return WithWindowClip(std::make_unique<RecordingSurface>(log, m_nextSurface++));
}

std::unique_ptr<Surface> RecordingHost::OpenPaintSurface()
{
    return std::make_unique<RecordingSurface>(log, m_nextSurface++);
}

void RecordingHost::InvalidateRect(const Rect& rect, bool /*bErase*/) { invalidated.push_back(rect); }

void RecordingHost::Invalidate(bool /*bErase*/) { invalidated.push_back(Rect{}); }
