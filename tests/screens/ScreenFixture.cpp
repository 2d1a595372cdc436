/*
 * Builds the document and view, runs one paint of a chosen screen and answers questions about what
 * was drawn. Paint() empties the recording host's log before calling OnDraw, and the query methods
 * search that log by picture name or text, so they describe the latest paint only. PaintedPane
 * takes the other route and paints into an offscreen back buffer for pixel checks.
 */
#include "ScreenFixture.h"

CLumvexView& ScreenFixture::Start()
{
    doc.emplace();
    // emplace destroys the previous view, so references from an earlier Start() are no longer
    // valid.
    view.emplace(host);
    return *view;
}

void ScreenFixture::Paint(int nScreen, bool bOptionMenu)
{
    // An existing view is kept, along with any members a test has set. A test that changes the
    // theme must reset the view first to get a new one.
    if (!view)
        Start();
    view->m_nScreen = nScreen;
    view->m_bOptionMenu = bOptionMenu;
    host.log.Clear();
    auto surface = host.OpenPaintSurface();
    view->OnDraw(*surface);
}

std::vector<DrawOp> ScreenFixture::Pictures(const std::string& id) const
{
    std::vector<DrawOp> found;
    for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture)) {
        if (op.picture == "icons\\" + id + ".png")
            found.push_back(op);
    }
    return found;
}

DrawOp ScreenFixture::Only(const std::string& id) const
{
    const std::vector<DrawOp> found = Pictures(id);
    EXPECT_EQ(found.size(), 1u) << id;
    // EXPECT does not stop the test, so a missing picture yields an empty operation instead of a
    // read from an empty vector.
    return found.empty() ? DrawOp{} : found.front();
}

std::string Placed(const std::string& file, const Rect& rect) { return file + " " + FormatRect(rect); }

std::vector<std::string> ScreenFixture::PictureOrder() const
{
    std::vector<std::string> order;
    for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture))
        order.push_back(Placed(op.picture, op.rect));
    return order;
}

std::vector<DrawOp> ScreenFixture::Texts() const { return host.log.OfKind(DrawOp::Kind::TextInRect); }

DrawOp ScreenFixture::Text(const std::string& text) const
{
    for (const DrawOp& op : Texts()) {
        if (op.text == text)
            return op;
    }
    ADD_FAILURE() << "\"" << text << "\" is not written";
    return DrawOp{};
}

std::size_t ScreenFixture::IndexOfPicture(const std::string& id) const
{
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (host.log.ops[i].kind == DrawOp::Kind::Picture && host.log.ops[i].picture == "icons\\" + id + ".png")
            return i;
    }
    return host.log.ops.size();
}

std::size_t ScreenFixture::IndexOfText(const std::string& text) const
{
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (host.log.ops[i].kind == DrawOp::Kind::TextInRect && host.log.ops[i].text == text)
            return i;
    }
    return host.log.ops.size();
}

PaintedPane::PaintedPane(int nScreen, bool bOptionMenu)
{
    host.SetPaintHandler([this](Surface& surface) { view.OnDraw(surface); });
    view.m_nScreen = nScreen;
    view.m_bOptionMenu = bOptionMenu;
    // The handler and both view members must be set by now, because they determine what the
    // requested paint draws.
    host.Invalidate(false);
    EXPECT_TRUE(host.PaintPending());
}

int PaintedPane::Count(const Rect& rect, Colour colour)
{
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            n += At(x, y) == colour;
    return n;
}

Colour ColourOf(const QColor& colour)
{
    return MakeColour(std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue()));
}
