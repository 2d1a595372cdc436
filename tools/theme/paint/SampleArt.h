/*
 * Gives a caller one entry point per kind of picture, each taking a table entry and returning a
 * finished QImage by value. Where one function covers several looks, as for the scroll bar, the
 * soft keys and the tabs, the entry's art or variant picks between them. ThemePicture and
 * ProgramPicture entries go to separate sets of painters.
 */
#pragma once

#include "PictureTable.h"

#include <QImage>

// The painters of the sample style, one family per file. Each returns a picture of the
// table's size for `picture` (with `level` for ids that carry %d).

// SampleBars.cpp
QImage PaintBackground(const ThemePicture& picture);
QImage PaintHeader(const ThemePicture& picture);
QImage PaintSubHeader(const ThemePicture& picture);
// Draws a thumb for the two thumb arts and a track for any other art.
QImage PaintScrollBar(const ThemePicture& picture);
QImage PaintSoftKey(const ThemePicture& picture);
// `level` counts the lit bars: 0 dims the antenna as well, and 5 or more lights everything.
QImage PaintSignal(const ThemePicture& picture, int level);
// `level` counts the charge cells, of which at most 3 are drawn; at 1 the cell is red, at 0 the
// empty outline is.
QImage PaintBattery(const ThemePicture& picture, int level);
QImage PaintStatusIcon(const ThemePicture& picture);
QImage PaintOptionMenu(const ThemePicture& picture);
QImage PaintOptionHighlight(const ThemePicture& picture);
QImage PaintPopupHeader(const ThemePicture& picture);
QImage PaintPopupBody(const ThemePicture& picture);
QImage PaintTabArea(const ThemePicture& picture);
QImage PaintTab(const ThemePicture& picture);

// SampleFrames.cpp
QImage PaintMenuFocus(const ThemePicture& picture);
QImage PaintFramePiece(const ThemePicture& picture);

// SampleIcons.cpp
QImage PaintMenuIcon(const ThemePicture& picture);
QImage PaintIcon(const ThemePicture& picture);
QImage PaintRadioMark(const ThemePicture& picture);
QImage PaintInputMatrix(const ThemePicture& picture);
QImage PaintMatrixKey(const ThemePicture& picture);

// SampleMedia.cpp
QImage PaintRadioPreview(const ThemePicture& picture);
QImage PaintAudioPreview(const ThemePicture& picture);
QImage PaintControllerBand(const ThemePicture& picture);
QImage PaintFiveWay(const ThemePicture& picture);
QImage PaintMeter(const ThemePicture& picture);

// SampleCalculator.cpp
QImage PaintCalcDisplay(const ThemePicture& picture);
QImage PaintCalcKeypadArea(const ThemePicture& picture);
QImage PaintCalcFiveWay(const ThemePicture& picture);
QImage PaintCalcKeypad(const ThemePicture& picture);
QImage PaintCalcKey(const ThemePicture& picture);
QImage PaintCalcSymbol(const ThemePicture& picture);

// SamplePhone.cpp
QImage PaintPhoneBody(const ProgramPicture& picture);
QImage PaintMusicKeyDown(const ProgramPicture& picture);
QImage PaintChangeViewDown(const ProgramPicture& picture);

// SampleBackdrops.cpp
QImage PaintWallpaper(const ProgramPicture& picture);
QImage PaintIdleOverlay(const ProgramPicture& picture);
QImage PaintPopupBackdrop(const ProgramPicture& picture);
QImage PaintGridBackdrop(const ProgramPicture& picture);
