#pragma once

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A view on a recording host in a fresh working folder, started the way the program starts,
// with tiny theme pictures written on demand.
struct ScreenFixture : ::testing::Test {
    using Kind = DrawOp::Kind;
    using Rects = std::vector<Rect>;
    // Pictures by id (a theme picture) or by file (any other), with where they went.
    using Placement = std::vector<std::pair<std::string, Rect>>;

    ScopedWorkDir dir;
    RecordingHost host;
    std::optional<CLumvexDoc> doc;
    std::optional<CLumvexView> view;

    // A solid theme picture icons\<id>.png of the given size.
    static void Theme(const std::string& id, int width, int height, QColor colour = Qt::red);
    struct ThemePicture {
        const char* id;
        int width;
        int height;
    };
    // Several of them in one colour.
    static void Theme(std::initializer_list<ThemePicture> pictures, QColor colour = Qt::red);

    // Builds the view now, so the theme files must be in place before; the log starts empty.
    CLumvexView& Start();
    // A whole paint of the view's current state, as the host would run it; starts the view if needed.
    void Paint();
    // The same on `nScreen`, with the option menu open or closed.
    void Paint(int nScreen, bool bOptionMenu = false);

    // The theme id of a picture drawn from icons\<id>.png, the file of any other.
    static std::string IdOf(const DrawOp& op);
    // Where the picture `id` was drawn in this paint, in drawing order.
    Rects Placed(const std::string& id) const;
    // The one drawing of `id`; a test failure when there is not exactly one.
    DrawOp Only(const std::string& id) const;
    // Every picture of the paint in drawing order.
    Placement PictureOrder() const;
    // The texts in rectangles of the paint, in drawing order.
    std::vector<DrawOp> Texts() const;
    // Just their strings.
    std::vector<std::string> TextStrings() const;
    // The first text-in-rectangle `text`; a test failure and an empty op when none was written.
    DrawOp Text(const std::string& text) const;
    // Position in the log of the first picture `id`, text `text` or operation of `kind`; the log's
    // size when there is none.
    std::size_t IndexOfPicture(const std::string& id) const;
    std::size_t IndexOfText(const std::string& text) const;
    std::size_t IndexOfFirst(Kind kind) const;
};

// The real pipeline: one paint into an offscreen host's back buffer.
struct PaintedPane {
    CLumvexDoc doc;
    OffscreenHost host;
    CLumvexView view{host};

    explicit PaintedPane(int nScreen, bool bOptionMenu = false, int nWidth = 400, int nHeight = 800);
    // Paints the view's state again, as a repaint request would.
    void Repaint();
    Colour At(int x, int y) { return host.Buffer().PixelAt(x, y); }
    // How many pixels of `rect` are `colour`.
    int Count(const Rect& rect, Colour colour);
};

Colour ColourOf(const QColor& colour);
