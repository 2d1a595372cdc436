/*
 * Writes extreme numbers into a sample theme and paints every screen with them, with and without
 * the option menu and thumbnails. The view derives its heights while it is being constructed, so
 * the ini file must be written before the view exists. The buffer is then sized from the view's
 * own extent, and painting must finish without changing that size.
 */
#include "HostileTheme.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "Public.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The ini values a hostile theme may hold; the layout must wrap at 32 bits
// as the handset does, and every screen must still paint.
struct HostileValue {
    std::int32_t value;
    std::int32_t headerHeight;   // Padding_Top + Padding_Bottom + 27, wrapped
    std::int32_t softKeyHeight;  // 2 * (Padding_Top + Padding_Bottom) + 16, wrapped
};

// For 2147483647 the two paddings add up to -2 after wrapping, so the header is -2 + 27 = 25 and a
// soft key 2 * -2 + 16 = 12. The smallest value doubles to 0 and leaves the bare 27 and 16. The
// third wraps to 2147483646, which makes the header hugely negative but the soft key 12.
constexpr HostileValue kHostileValues[] = {
    {2147483647, 25, 12},
    {-2147483647 - 1, 27, 16},
    {-1073741825, -2147483623, 12},
};

struct HostileTheme : ::testing::Test {
    ScopedWorkDir dir;

    void SetUp() override { ASSERT_EQ(WriteSampleFolder(QString::fromStdString(dir.Path())), QString()); }
};

TEST_F(HostileTheme, LayoutWrapsAndEveryScreenPaintsWithinThePane)
{
    for (const HostileValue& hostile : kHostileValues) {
        for (const std::int32_t fontSize : {std::int32_t(-2147483647 - 1), hostile.value}) {
            SCOPED_TRACE(::testing::Message() << "value " << hostile.value << ", font size " << fontSize);
            WriteHostileThemeIni(hostile.value, fontSize);

            CLumvexDoc doc;
            // The size is provisional, since the extent can be asked for only once the view
            // exists.
            OffscreenHost host(1, 1);
            CLumvexView view(host);
            EXPECT_EQ(view.m_nHeaderHeight, hostile.headerHeight);
            EXPECT_EQ(view.m_nLeftSoftKeyHeight, hostile.softKeyHeight);
            EXPECT_EQ(view.m_nRightSoftKeyHeight, hostile.softKeyHeight);

            const Rect extent = view.PaneExtent();
            // These limits come before Resize, so a wrapped extent stops the test instead of
            // requesting an enormous buffer.
            ASSERT_GT(extent.Width(), 0);
            ASSERT_LT(extent.Width(), 4096);
            ASSERT_LT(extent.Height(), 4096);
            host.Buffer().Resize(extent.Width(), extent.Height());
            host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });

            for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
                for (const bool bOptionMenu : {false, true}) {
                    for (const bool bThumbnails : {false, true}) {
                        view.m_nScreen = nScreen;
                        view.m_bOptionMenu = bOptionMenu;
                        view.m_bThumbnailView = bThumbnails;
                        host.Invalidate(true);
                        EXPECT_TRUE(host.PaintPending()) << kScreenNames[nScreen];
                        EXPECT_EQ(host.Buffer().Width(), extent.Width());
                        EXPECT_EQ(host.Buffer().Height(), extent.Height());
                    }
                }
            }
        }
    }
}

} // namespace
