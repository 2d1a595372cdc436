#include "ScreenFixture.h"

namespace {

constexpr const char* kThemeFolder = "icons\\";
constexpr const char* kThemeExtension = ".png";

} // namespace

void ScreenFixture::Theme(const std::string& id, int width, int height, QColor colour)
{
    WritePicture("icons/" + id + ".png", width, height, colour);
}

void ScreenFixture::Theme(std::initializer_list<ThemePicture> pictures, QColor colour)
{
    for (const ThemePicture& picture : pictures)
        Theme(picture.id, picture.width, picture.height, colour);
}

CLumvexView& ScreenFixture::Start()
{
    doc.emplace();
    view.emplace(host);
    host.log.Clear();
    return *view;
}

void ScreenFixture::Paint()
{
    if (!view)
        Start();
    host.log.Clear();
    auto surface = host.OpenPaintSurface();
    view->OnDraw(*surface);
}

void ScreenFixture::Paint(int nScreen, bool bOptionMenu)
{
    if (!view)
        Start();
    view->m_nScreen = nScreen;
    view->m_bOptionMenu = bOptionMenu;
    Paint();
}

std::string ScreenFixture::IdOf(const DrawOp& op)
{
    const std::string& file = op.picture;
    const std::string folder = kThemeFolder;
    const std::string extension = kThemeExtension;
    if (file.size() > folder.size() + extension.size() && file.starts_with(folder) && file.ends_with(extension))
        return file.substr(folder.size(), file.size() - folder.size() - extension.size());
    return file;
}

ScreenFixture::Rects ScreenFixture::Placed(const std::string& id) const
{
    Rects rects;
    for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
        if (IdOf(op) == id)
            rects.push_back(op.rect);
    }
    return rects;
}

DrawOp ScreenFixture::Only(const std::string& id) const
{
    std::vector<DrawOp> found;
    for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
        if (IdOf(op) == id)
            found.push_back(op);
    }
    EXPECT_EQ(found.size(), 1u) << id;
    return found.empty() ? DrawOp{} : found.front();
}

ScreenFixture::Placement ScreenFixture::PictureOrder() const
{
    Placement order;
    for (const DrawOp& op : host.log.OfKind(Kind::Picture))
        order.emplace_back(IdOf(op), op.rect);
    return order;
}

std::vector<DrawOp> ScreenFixture::Texts() const { return host.log.OfKind(Kind::TextInRect); }

std::vector<std::string> ScreenFixture::TextStrings() const
{
    std::vector<std::string> strings;
    for (const DrawOp& op : Texts())
        strings.push_back(op.text);
    return strings;
}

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
        if (host.log.ops[i].kind == Kind::Picture && IdOf(host.log.ops[i]) == id)
            return i;
    }
    return host.log.ops.size();
}

std::size_t ScreenFixture::IndexOfText(const std::string& text) const
{
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (host.log.ops[i].kind == Kind::TextInRect && host.log.ops[i].text == text)
            return i;
    }
    return host.log.ops.size();
}

std::size_t ScreenFixture::IndexOfFirst(Kind kind) const
{
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (host.log.ops[i].kind == kind)
            return i;
    }
    return host.log.ops.size();
}

PaintedPane::PaintedPane(int nScreen, bool bOptionMenu, int nWidth, int nHeight) : host(nWidth, nHeight)
{
    host.SetPaintHandler([this](Surface& surface) { view.OnDraw(surface); });
    view.m_nScreen = nScreen;
    view.m_bOptionMenu = bOptionMenu;
    Repaint();
}

void PaintedPane::Repaint()
{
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
