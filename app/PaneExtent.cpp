/*
 * Works out the pane size as the larger of the phone picture and the area the path labels need,
 * measured in the default surface font.
 */
#include "PaneExtent.h"

#include "FontRealisation.h"
#include "Image.h"
#include "LumvexView.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

constexpr const char* kPhoneBody = "cfg\\2.png";
// The path labels: captions at x 400, paths at x 410; the last line starts at y 170.
constexpr int kCaptionLeft = 400;
constexpr int kPathLeft = 410;
constexpr int kLastLabelTop = 170;
constexpr int kMargin = 8;

} // namespace

QSize PaneExtent(const CLumvexView& view)
{
    Image phone;
    phone.Load(kPhoneBody);
    const QFontMetrics metrics(RealiseFont(DefaultSurfaceFont()));
    int labelsRight = kCaptionLeft + metrics.horizontalAdvance(QStringLiteral("桌面壁纸路径:"));
    // The widest path wins, with the caption as the least width. A path 200 pixels wide ends at
    // 410 + 200 = 610, and the margin makes 618, which beats a 300 pixel phone.
    for (const std::string* path : {&view.m_strIconPath, &view.m_strIniPath, &view.m_strWallpaper})
        labelsRight = std::max(labelsRight, kPathLeft + metrics.horizontalAdvance(QString::fromStdString(*path)));
    const int width = std::max(int(phone.GetWidth()), labelsRight + kMargin);
    const int height = std::max(int(phone.GetHeight()), kLastLabelTop + metrics.height() + kMargin);
    return QSize(width, height);
}
