#pragma once

#include "PictureTable.h"

// The meaning of ThemePicture::variant, per art.

// Signal, Battery, StatusIcon: which status bar.
inline constexpr int kIdleBar = 0;
inline constexpr int kHeaderBar = 1;

// SoftKey: side and look.
inline constexpr int kLeftKey = 0;
inline constexpr int kRightKey = 1;
inline constexpr int kPressedKey = 2;  // added to the side

// MenuIcon, MatrixKey, RadioMark, Tab: the resting or the highlighted look.
inline constexpr int kResting = 0;
inline constexpr int kHighlighted = 1;

// Frame pieces: the piece plus the style times kStyleStep (style 0 is the focus, 1 the pressed look).
inline constexpr int kStyleStep = 16;
constexpr int FramePiece(Piece piece, int style = 0) { return int(piece) + kStyleStep * style; }
constexpr Piece PieceOf(int variant) { return Piece(variant % kStyleStep); }
constexpr int StyleOf(int variant) { return variant / kStyleStep; }

// FiveWay and CalcFiveWay: which part is lit.
enum FiveWayPart { kNoPart, kUpPart, kDownPart, kLeftPart, kRightPart, kCentrePart };

// CalcSymbol: the symbol.
enum CalcSymbolKind { kMemorySymbol, kAddSymbol, kSubtractSymbol, kMultiplySymbol, kDivideSymbol };
