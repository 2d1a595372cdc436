#include "ContactSheet.h"

#include "FileIdentity.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "PictureTable.h"
#include "PicturesAhead.h"
#include "Public.h"
#include "PngFile.h"
#include "RecordedPaint.h"

#include <QPainter>

namespace {

constexpr int kColumns = 8;
constexpr int kGap = 8;
constexpr int kLabelHeight = 24;
constexpr int kSettingsEntry = 1;  // the main-menu entry that opens the tools popup

struct TileState {
    bool bOptionMenu;
    bool bThumbnails;
    const char* suffix;
};

constexpr TileState kStates[] = {
    {false, false, ""},
    {true, false, " + option menu"},
    {false, true, ", thumbnails"},
};

// The display as the pane shows it after a paint in that state.
QImage PaintDisplay(OffscreenHost& host, int nScreen, const TileState& state, bool bMarkMissing, bool& bShown,
                    const CLumvexView::LookupObserver& onLookup)
{
    // A view's construction sets the image folder from cfg\cfg.ini; the sheet shows the folders
    // in use, laid out as the pane lays them out.
    const std::string strIconPath = g_strIconPath;
    CLumvexView view(host);
    g_strIconPath = strIconPath;
    view.ReloadTheme();
    const Rect extent = view.PaneExtent();
    host.Buffer().Resize(extent.Width(), extent.Height());
    host.SetPaintHandler([&](Surface& paintSurface) {
        if (bMarkMissing)
            PaintRecorded(view, host.Buffer(), paintSurface, true);
        else
            view.OnDraw(paintSurface);
    });
    view.SetLookupObserver(onLookup);
    view.m_nScreen = nScreen;
    view.m_bOptionMenu = state.bOptionMenu;
    view.m_bThumbnailView = state.bThumbnails;
    if (nScreen == SCREEN_POPUP) {
        // The popup shows the icon of the entry it was opened from.
        view.m_curMenuItem = view.m_aMenuItems[kSettingsEntry];
        view.m_rcFocus = view.m_aMenuItems[kSettingsEntry].rect;
    }
    host.Invalidate(true);
    host.PaintPending();
    // A screen that closes its option menu when drawn never shows one.
    bShown = view.m_bOptionMenu == state.bOptionMenu;
    host.SetPaintHandler({});  // the view goes; the pane stays for the next tile
    return host.Buffer().Pixels().copy(view.m_nScreenLeft, view.m_nScreenTop, kDisplayWidth, kDisplayHeight);
}

QString Label(int nScreen, const TileState& state)
{
    return QString::number(nScreen) + QLatin1Char(' ') + QString::fromLatin1(ReadableScreenName(nScreen))
           + QString::fromLatin1(state.suffix);
}

} // namespace

std::vector<ContactVariant> PaintContactVariants(const VariantLookupObserver& onLookup, bool bMarkMissing)
{
    // One pane for every tile, as the window has: each paint erases it whole first.
    OffscreenHost host(1, 1);
    // Set up as each tile's view is, so the pictures looked up ahead are the tiles' own.
    const std::string strIconPath = g_strIconPath;
    CLumvexView aheadView(host);
    g_strIconPath = strIconPath;
    aheadView.ReloadTheme();
    const PicturesAhead ahead(aheadView);
    // The sheet is one moment of the theme: each file's state is asked once for all its tiles.
    const IdentityRound round;
    std::vector<ContactVariant> drawn;
    for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
        QImage plain;
        for (const TileState& state : kStates) {
            const ContactTile tile{nScreen, state.bOptionMenu, state.bThumbnails, QRect(), Label(nScreen, state)};
            // Lookups are held back until the state proves to add a tile of its own.
            std::vector<std::pair<std::string, std::string>> lookups;
            bool bShown = true;
            QImage display = PaintDisplay(host, nScreen, state, bMarkMissing, bShown,
                                          [&](const std::string& id, const std::string& file) {
                                              if (onLookup)
                                                  lookups.emplace_back(id, file);
                                          });
            if (plain.isNull())
                plain = display;
            // A state that draws what the plain screen draws adds nothing to the sheet.
            else if (!bShown || display == plain)
                continue;
            for (const auto& [id, file] : lookups)
                onLookup(tile, id, file);
            drawn.push_back({tile, display});
        }
    }
    return drawn;
}

ContactSheet PaintContactSheet(bool bMarkMissing)
{
    const std::vector<ContactVariant> drawn = PaintContactVariants({}, bMarkMissing);
    const int count = int(drawn.size());
    const int rows = (count + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kDisplayWidth + kGap);
    const int height = kGap + rows * (kDisplayHeight + kLabelHeight + kGap);
    ContactSheet sheet;
    sheet.picture = QImage(width, height, QImage::Format_RGB32);
    sheet.picture.fill(QColor(236, 238, 241));
    QPainter painter(&sheet.picture);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(40, 44, 52));
    for (int i = 0; i < count; ++i) {
        ContactTile tile = drawn[std::size_t(i)].tile;
        const int x = kGap + (i % kColumns) * (kDisplayWidth + kGap);
        const int y = kGap + (i / kColumns) * (kDisplayHeight + kLabelHeight + kGap);
        tile.at = QRect(x, y, kDisplayWidth, kDisplayHeight);
        painter.drawImage(tile.at.topLeft(), drawn[std::size_t(i)].display);
        painter.drawText(QRect(x, y + kDisplayHeight, kDisplayWidth, kLabelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(tile.label, Qt::ElideRight, kDisplayWidth));
        sheet.tiles.push_back(tile);
    }
    return sheet;
}

bool SavePng(const QImage& picture, const QString& file)
{
    return WritePngFile(picture, file);
}
