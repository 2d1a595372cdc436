#include "ChineseFontFallback.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Fonts and text need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Text is drawn with the faces the programs use.
    PinChineseFontFallback();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
