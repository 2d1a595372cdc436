/*
 * Writes the view's state as JSON text, with one Json overload for each kind of value. Those for
 * zones, menu items and arrays build on the ones for texts, numbers and rectangles, so escaping
 * happens in a single place. ViewStateJson encodes the members first and then joins the finished
 * texts in table order.
 */
#include "ViewState.h"

#include "LumvexView.h"
#include "TextEncoding.h"

#include <QString>

#include <cstdio>

namespace {

std::string Json(int value) { return std::to_string(value); }

std::string Json(bool value) { return value ? "true" : "false"; }

// Text with bad bytes goes through QString, which puts U+FFFD in their place; valid text skips
// that round trip and keeps its bytes.
std::string Json(const std::string& text)
{
    // Bytes that are not UTF-8 would make the whole document invalid.
    const std::string utf8 = IsValidUtf8(text) ? text : QString::fromUtf8(text.data(), qsizetype(text.size())).toStdString();
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string Json(const Rect& rect)
{
    return "[" + Json(rect.left) + ", " + Json(rect.top) + ", " + Json(rect.right) + ", " + Json(rect.bottom) + "]";
}

std::string Json(const KeyZone& zone)
{
    return "{\"strText\": " + Json(zone.strText) + ", \"rect\": " + Json(zone.rect) + ", \"strImage\": "
           + Json(zone.strImage) + "}";
}

std::string Json(const MenuItem& item)
{
    return "{\"strStdImage\": " + Json(item.strStdImage) + ", \"strAniImage\": " + Json(item.strAniImage)
           + ", \"strLabel\": " + Json(item.strLabel) + ", \"rect\": " + Json(item.rect) + "}";
}

// Writes all N slots of the array, whatever counts such as m_nListCount say. The overloads for the
// element types must be declared above this template, or the call in the loop does not find them.
template <typename T, std::size_t N>
std::string Json(const T (&items)[N])
{
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i)
        out += (i ? ",\n    " : "\n    ") + Json(items[i]);
    return out + "\n  ]";
}

} // namespace

std::string ViewStateJson(const CLumvexView& view, const std::string& strStatus)
{
    const std::pair<const char*, std::string> members[] = {
        {"m_nScreen", Json(view.m_nScreen)},
        {"m_bOptionMenu", Json(view.m_bOptionMenu)},
        {"m_bThumbnailView", Json(view.m_bThumbnailView)},
        {"m_nSignalLevel", Json(view.m_nSignalLevel)},
        {"m_nBatteryLevel", Json(view.m_nBatteryLevel)},
        {"m_rcFocus", Json(view.m_rcFocus)},
        {"m_curMenuItem", Json(view.m_curMenuItem)},
        {"m_curListRow", Json(view.m_curListRow)},
        {"m_curOption", Json(view.m_curOption)},
        {"m_nListCount", Json(view.m_nListCount)},
        {"m_aListRows", Json(view.m_aListRows)},
        {"m_nOptionCount", Json(view.m_nOptionCount)},
        {"m_aOptionItems", Json(view.m_aOptionItems)},
        {"m_aMenuItems", Json(view.m_aMenuItems)},
        {"m_aCalcKeys", Json(view.m_aCalcKeys)},
        {"m_nHeaderHeight", Json(view.m_nHeaderHeight)},
        {"m_nLeftSoftKeyHeight", Json(view.m_nLeftSoftKeyHeight)},
        {"m_nRightSoftKeyHeight", Json(view.m_nRightSoftKeyHeight)},
        {"m_strIconPath", Json(view.m_strIconPath)},
        {"m_strIniPath", Json(view.m_strIniPath)},
        {"m_strWallpaper", Json(view.m_strWallpaper)},
        {"status", Json(strStatus)},
    };
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : members) {
        out += first ? "\n  " : ",\n  ";
        // The name is made a std::string on purpose: a const char* would pick Json(bool) and print
        // true.
        out += Json(std::string(name)) + ": " + value;
        first = false;
    }
    return out + "\n}\n";
}
