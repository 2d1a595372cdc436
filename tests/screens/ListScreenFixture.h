#pragma once

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A view on a recording host in a fresh working folder, with tiny theme pictures written on demand.
struct ListScreenFixture : ::testing::Test {
    using Kind = DrawOp::Kind;
    using Placement = std::vector<std::pair<std::string, Rect>>;
    using Rects = std::vector<Rect>;

    ScopedWorkDir dir;
    RecordingHost host;
    std::optional<CLumvexDoc> doc;
    std::optional<CLumvexView> view;

    // A solid theme picture icons\<id>.png of the given size.
    static void Theme(const std::string& id, int width, int height)
    {
        WritePicture("icons/" + id + ".png", width, height, Qt::red);
    }

    CLumvexView& Start()
    {
        doc.emplace();
        view.emplace(host);
        host.log.Clear();
        return *view;
    }

    // A whole paint, as the host would run it.
    void Paint()
    {
        host.log.Clear();
        auto surface = host.OpenPaintSurface();
        view->OnDraw(*surface);
    }

    static std::string IdOf(const DrawOp& op)
    {
        const std::string& file = op.picture;
        if (file.rfind("icons\\", 0) == 0 && file.size() > 10)
            return file.substr(6, file.size() - 10);
        return file;
    }

    // Where the theme picture `id` was drawn, in drawing order.
    std::vector<Rect> Placed(const std::string& id) const
    {
        std::vector<Rect> rects;
        for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
            if (IdOf(op) == id)
                rects.push_back(op.rect);
        }
        return rects;
    }

    // The texts written in rectangles, in drawing order.
    std::vector<DrawOp> Texts() const { return host.log.OfKind(Kind::TextInRect); }

    const DrawOp* TextOp(const std::string& text) const
    {
        for (const DrawOp& op : host.log.ops) {
            if (op.kind == Kind::TextInRect && op.text == text)
                return &op;
        }
        return nullptr;
    }

    // The index in the log of the first picture `id` (the log's size when none).
    std::size_t IndexOfPicture(const std::string& id) const
    {
        for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
            if (host.log.ops[i].kind == Kind::Picture && IdOf(host.log.ops[i]) == id)
                return i;
        }
        return host.log.ops.size();
    }
};
