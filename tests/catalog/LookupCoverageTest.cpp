#include "LumvexDoc.h"
#include "LumvexView.h"
#include "PictureTable.h"
#include "RecordingSurface.h"
#include "ScreenId.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

// The paints of the program against the table: whatever a paint looks up must be in the table,
// found in the sample, and marked as seen on that screen; and every screen must look up every id
// the table shows on it.

namespace {

struct Lookup {
    int nScreen;
    std::string id;
    std::string file;
};

struct LookupCoverage : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;
    std::vector<Lookup> lookups;

    void SetUp() override { ASSERT_EQ(WriteSampleFolder(QString::fromStdString(dir.Path())), QString()); }

    // Paints every screen in every state a paint can show: option menu open or not, thumbnails
    // or list, and every signal and battery level.
    void PaintEverything(CLumvexView& view)
    {
        // The focus copies are empty until the pointer enters an entry; their empty id names no picture.
        view.SetLookupObserver([&](const std::string& id, const std::string& file) {
            if (!id.empty())
                lookups.push_back({view.m_nScreen, id, file});
        });
        const MenuItem focus = view.m_curMenuItem;
        const Rect rcFocus = view.m_rcFocus;
        auto paint = [&](int nScreen, bool bMenu, bool bThumbnails, int nLevel) {
            view.m_nScreen = nScreen;
            view.m_bOptionMenu = bMenu;
            view.m_bThumbnailView = bThumbnails;
            view.m_nSignalLevel = nLevel;
            view.m_nBatteryLevel = nLevel % 4;
            // The tools popup is opened from the settings entry, which is then the focused one.
            const bool popup = nScreen == SCREEN_POPUP;
            view.m_curMenuItem = popup ? view.m_aMenuItems[1] : focus;
            view.m_rcFocus = popup ? view.m_aMenuItems[1].rect : rcFocus;
            auto surface = host.OpenPaintSurface();
            view.OnDraw(*surface);
            host.log.Clear();
        };
        for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
            // The tabs screen closes the option menu whenever it is drawn: it is never seen open there.
            for (bool bMenu : {false, nScreen != SCREEN_TABS})
                for (bool bThumbnails : {false, true})
                    paint(nScreen, bMenu, bThumbnails, 3);
            for (int nLevel = 0; nLevel < 6; ++nLevel)
                paint(nScreen, false, false, nLevel);
        }
    }
};

TEST_F(LookupCoverage, EveryIdThePaintsLookUpIsInTheTableAndTheSample)
{
    CLumvexDoc doc;
    CLumvexView view(host);
    PaintEverything(view);
    ASSERT_FALSE(lookups.empty());
    for (const Lookup& lookup : lookups) {
        const ThemePicture* picture = FindThemePicture(lookup.id);
        ASSERT_NE(picture, nullptr) << lookup.id << " (" << kScreenNames[lookup.nScreen] << ") is not in the table";
        EXPECT_EQ(lookup.file, "icons\\" + lookup.id + ".png") << lookup.id;
        EXPECT_TRUE(picture->usage & On(lookup.nScreen))
            << lookup.id << " is drawn on " << kScreenNames[lookup.nScreen] << " but listed for " << UsageText(picture->usage);
    }
}

TEST_F(LookupCoverage, EveryScreenLooksUpEveryIdTheTableShowsOnIt)
{
    CLumvexDoc doc;
    CLumvexView view(host);
    PaintEverything(view);
    std::map<int, std::set<std::string>> seen;
    for (const Lookup& lookup : lookups)
        seen[lookup.nScreen].insert(lookup.id);
    for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
        for (const PictureId& entry : ExpandedThemePictures()) {
            const Usage usage = entry.picture->usage;
            if ((usage & On(nScreen)) && !(usage & kPressed)) {
                EXPECT_TRUE(seen[nScreen].count(entry.id))
                    << kScreenNames[nScreen] << " never draws " << entry.id << ", which the table shows there";
            }
        }
    }
}

// The start-up layout measures two pictures; nothing observes those lookups, so their effect is checked.
TEST_F(LookupCoverage, TheStartUpLayoutMeasuresTheSamplePictures)
{
    CLumvexDoc doc;
    const ThemePicture* key = FindThemePicture("calculator_keypad_c_p");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(FindThemePicture("scrollbar_field_thumb_center_std"), nullptr);
    Rect firstCell;
    {
        CLumvexView view(host);
        for (const KeyZone& zone : view.m_aCalcKeys) {
            EXPECT_EQ(zone.rect.Width(), key->width) << zone.strImage;
            EXPECT_EQ(zone.rect.Height(), key->height) << zone.strImage;
        }
        firstCell = view.m_aMenuItems[0].rect;
    }
    ASSERT_TRUE(QFile::remove("icons/scrollbar_field_thumb_center_std.png"));
    ASSERT_TRUE(QFile::remove("default_icons/scrollbar_field_thumb_center_std.png"));
    CLumvexView view(host);
    EXPECT_NE(view.m_aMenuItems[0].rect, firstCell) << "the grid does not depend on the thumb picture";
}

// The keys are laid out at start; the keypad picture is placed at each paint. They must agree.
TEST_F(LookupCoverage, TheCalculatorKeysSitOnTheKeypadPicture)
{
    CLumvexDoc doc;
    CLumvexView view(host);
    view.m_nScreen = SCREEN_CALCULATOR;
    auto surface = host.OpenPaintSurface();
    view.OnDraw(*surface);
    const DrawOp* keypad = nullptr;
    for (const DrawOp& op : host.log.ops) {
        if (op.kind == DrawOp::Kind::Picture && op.picture == "icons\\calculator_keypad_unp.png")
            keypad = &op;
    }
    ASSERT_NE(keypad, nullptr) << "the calculator screen draws no keypad picture";
    for (const KeyZone& zone : view.m_aCalcKeys) {
        EXPECT_GE(zone.rect.left, keypad->rect.left) << zone.strImage;
        EXPECT_GE(zone.rect.top, keypad->rect.top) << zone.strImage;
        EXPECT_LE(zone.rect.right, keypad->rect.right) << zone.strImage;
        EXPECT_LE(zone.rect.bottom, keypad->rect.bottom) << zone.strImage;
    }
}

} // namespace
