#include "LumvexDoc.h"
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "Stretch.h"
#include "TestSupport.h"

#include <QSize>

#include <gtest/gtest.h>

#include <map>
#include <set>

// The check compares a picture's size only across its stretch; which directions those are must
// agree with how the paints draw it. Every picture here is larger than its standard size, by an
// amount that differs from its neighbours' (frame pieces follow each other's sizes), and the header
// and soft keys are taller than by default, so an extent that is neither the picture's own nor the
// standard one follows the layout.

namespace {

// Even sizes: pictures centred on a line lose the odd pixel.
int Grown(int standard, std::size_t index, int base)
{
    const int grown = standard + base + 2 * int(index % 3);
    return grown % 2 ? grown + 1 : grown;
}

struct Extents {
    std::set<int> widths;
    std::set<int> heights;
};

TEST(StretchFollowsPaints, EveryExtentThatFollowsTheLayoutIsAStretchedDirection)
{
    ScopedWorkDir dir;
    std::map<std::string, QSize> sizes;
    const std::vector<PictureId> ids = ExpandedThemePictures();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QSize size(Grown(ids[i].picture->width, i, 2), Grown(ids[i].picture->height, i, 4));
        sizes[ids[i].id] = size;
        WritePicture("icons/" + ids[i].id + ".png", size.width(), size.height(), Qt::gray);
    }
    WriteFile("ini/common.ini", "[ZHeader_1]\nPadding_Top=9\n[ZSoftKey_Left]\nPadding_Top=7\n"
                                "[ZSoftKey_Right]\nPadding_Top=7\n");
    CLumvexDoc doc;
    RecordingHost host;
    CLumvexView view(host);
    std::map<std::string, Extents> drawn;
    for (int nScreen = 0; nScreen < kScreenCount; ++nScreen)
        for (bool bMenu : {false, true})
            for (bool bThumbnails : {false, true}) {
                view.m_nScreen = nScreen;
                view.m_bOptionMenu = bMenu;
                view.m_bThumbnailView = bThumbnails;
                auto surface = host.OpenPaintSurface();
                view.OnDraw(*surface);
                for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture)) {
                    const std::string prefix = "icons\\";
                    if (op.picture.rfind(prefix, 0) != 0)
                        continue;
                    const std::string id = op.picture.substr(prefix.size(), op.picture.size() - prefix.size() - 4);
                    drawn[id].widths.insert(op.rect.Width());
                    drawn[id].heights.insert(op.rect.Height());
                }
                host.log.Clear();
            }
    ASSERT_GT(drawn.size(), 100u);

    for (const auto& [id, extents] : drawn) {
        const ThemePicture* picture = FindThemePicture(id);
        ASSERT_NE(picture, nullptr) << id;
        const StretchAxes axes = StretchOf(*picture);
        struct Axis {
            const char* name;
            const std::set<int>& seen;
            int natural;
            int standard;
            StretchAxes bit;
        };
        const Axis kAxes[] = {
            {"width", extents.widths, sizes[id].width(), picture->width, kWidthStretched},
            {"height", extents.heights, sizes[id].height(), picture->height, kHeightStretched},
        };
        for (const Axis& axis : kAxes) {
            bool bOwnOnly = true;
            for (int extent : axis.seen) {
                if (extent != axis.natural)
                    bOwnOnly = false;
                if (extent != axis.natural && extent != axis.standard) {
                    EXPECT_TRUE(axes & axis.bit) << id << " is drawn " << extent << " in its " << axis.name
                                                 << ", which follows the layout";
                }
            }
            if (bOwnOnly) {
                EXPECT_FALSE(axes & axis.bit) << id << " is always drawn at its own " << axis.name;
            }
        }
    }
}

} // namespace
