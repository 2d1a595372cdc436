#pragma once

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A screen painted through OnDraw onto a recording host, started the way the program starts.
struct ScreenFixture : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;
    std::optional<CLumvexDoc> doc;
    std::optional<CLumvexView> view;

    // Builds the view now, so the theme files must be in place before.
    CLumvexView& Start();
    void Paint(int nScreen, bool bOptionMenu = false);

    // Every drawing of the theme picture `id` (looked up in icons\) in this paint.
    std::vector<DrawOp> Pictures(const std::string& id) const;
    // The one drawing of `id`; a test failure when there is not exactly one.
    DrawOp Only(const std::string& id) const;
    // The pictures of the paint in drawing order, as "file [l, t, r, b]".
    std::vector<std::string> PictureOrder() const;
    // The texts in rectangles of the paint, in drawing order.
    std::vector<DrawOp> Texts() const;
    // The first text-in-rectangle `text`, or an empty op when none was written.
    DrawOp Text(const std::string& text) const;
    // Position of the first op matching, the log's size when none does.
    std::size_t IndexOfPicture(const std::string& id) const;
    std::size_t IndexOfText(const std::string& text) const;
};

std::string Placed(const std::string& file, const Rect& rect);

// The real pipeline: one paint into an offscreen host's back buffer.
struct PaintedPane {
    CLumvexDoc doc;
    OffscreenHost host{400, 800};
    CLumvexView view{host};

    explicit PaintedPane(int nScreen, bool bOptionMenu = false);
    Colour At(int x, int y) { return host.Buffer().PixelAt(x, y); }
    // How many pixels of `rect` are `colour`.
    int Count(const Rect& rect, Colour colour);
};

Colour ColourOf(const QColor& colour);
