#include "LumvexView.h"

#include "Wrap32.h"

namespace {

constexpr int kMemorySymbolLeftInset = 5;
constexpr int kMemorySymbolTop = 110;

// Centred on the line c, a picture of odd height loses its last row: it is stretched to 2 * (h / 2).
Rect CentredOn(int c, int left, int right, int nHeight)
{
    const int nHalf = nHeight / 2;
    return Rect{left, WrapSub(c, nHalf), right, WrapAdd(c, nHalf)};
}

} // namespace

void CLumvexView::DrawCalculatorScreen()
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    DrawScreenBackground(*surface, scratch);
    // The header bar carries no title here.
    DrawHeaderBar(*surface, scratch);

    LoadThemeImage(scratch, "calculator_display_area_bg");
    const Rect display{L, nHeaderBottom, L + int(scratch.GetWidth()), WrapAdd(nHeaderBottom, int(scratch.GetHeight()))};
    scratch.Draw(*surface, display);

    LoadThemeImage(scratch, "calculator_keypad_area_bg");
    const Rect keypadArea{L, display.bottom, L + int(scratch.GetWidth()),
                          WrapAdd(display.bottom, int(scratch.GetHeight()))};
    scratch.Draw(*surface, keypadArea);
    const int c = WrapSub(keypadArea.bottom, WrapDiv(WrapSub(keypadArea.bottom, keypadArea.top), 2));

    // The key rectangles were laid out at start and do not follow the keypad picture.
    LoadThemeImage(scratch, "calculator_fiveway_normal");
    const int nFiveWayLeft = L + kCalcFiveWayLeftInset;
    scratch.Draw(*surface,
                 CentredOn(c, nFiveWayLeft, nFiveWayLeft + int(scratch.GetWidth()), int(scratch.GetHeight())));
    LoadThemeImage(scratch, "calculator_keypad_unp");
    const int nKeypadRight = L + kDisplayWidth - kKeypadRightInset;
    scratch.Draw(*surface,
                 CentredOn(c, nKeypadRight - int(scratch.GetWidth()), nKeypadRight, int(scratch.GetHeight())));

    LoadThemeImage(scratch, "calculator_symbol_memory");
    scratch.Draw(*surface, L + kMemorySymbolLeftInset, T + kMemorySymbolTop);

    // The option menu goes under the status bar and the soft keys on this screen.
    DrawOptionMenu();
    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);
    DrawSoftKeyBar(0);
}
