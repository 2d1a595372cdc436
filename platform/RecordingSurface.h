#pragma once

#include "Font.h"
#include "Rect.h"
#include "Surface.h"
#include "ViewHost.h"

#include <optional>
#include <string>
#include <vector>

// One operation on a recording surface, with the state it was drawn in.
struct DrawOp {
    enum class Kind { Text, TextInRect, Fill, Outline, Picture };
    Kind kind = Kind::Text;
    int surface = 0;           // which surface drew it, in order of opening
    std::string text;
    Rect rect;                 // target; for text at a point only left and top
    int format = 0;
    std::string picture;       // the file the picture was loaded from
    FontSpec font;             // the selected font (the default one until a font is selected)
    bool fontSelected = false;
    Colour colour = 0;         // text colour, or the fill colour
    bool transparent = false;
    std::optional<Rect> clip;  // the limit set with ClipTo, if any
};

std::string Describe(const DrawOp& op);

struct DrawLog {
    std::vector<DrawOp> ops;

    std::vector<DrawOp> OfKind(DrawOp::Kind kind) const;
    void Clear() { ops.clear(); }
};

// A drawing surface that draws nothing and logs every operation.
class RecordingSurface final : public Surface {
public:
    RecordingSurface(DrawLog& log, int id) : m_log(log), m_id(id) {}

    void TextOut(int x, int y, const std::string& text) override;
    void DrawText(const std::string& text, const Rect& rect, int format) override;
    void SelectFont(const Font& font) override;
    void SetTextColour(Colour colour) override { m_textColour = colour; }
    void SetTransparentBackground() override { m_bTransparent = true; }
    void FillSolidRect(const Rect& rect, Colour colour) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void DrawPicture(const Image& image, const Rect& target) override;
    // Recorded with each later operation, not applied.
    void ClipTo(const std::optional<Rect>& clip) override { m_clip = clip; }

private:
    DrawOp Op(DrawOp::Kind kind) const;

    DrawLog& m_log;
    int m_id;
    FontSpec m_font;
    bool m_bFontSelected = false;
    Colour m_textColour = 0;
    bool m_bTransparent = false;
    std::optional<Rect> m_clip;
};

// A host whose surfaces record into one log.
class RecordingHost final : public ViewHost {
public:
    std::unique_ptr<Surface> OpenWindowSurface() override;
    void InvalidateRect(const Rect& rect, bool bErase) override;
    void Invalidate(bool bErase) override;
    void SetStatusText(const std::string& text) override { strStatus = text; }

    // The surface a paint would hand to the draw hook.
    std::unique_ptr<Surface> OpenPaintSurface();

    DrawLog log;
    std::vector<Rect> invalidated;  // an invalidation of the whole pane is logged as an empty rectangle
    std::string strStatus;

private:
    int m_nextSurface = 0;
};
