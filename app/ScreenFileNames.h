#pragma once

#include <QString>

// A file name that says which screen a picture shows, as "03-fm-radio.png".
QString ScreenFileName(int nScreen);
