#include "ChineseFontFallback.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Fonts and text need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text is drawn with the faces the programs use.
    PinChineseFontFallback();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
