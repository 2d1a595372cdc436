#pragma once

// The keystroke flags word of the original platform, which the view's key
// handlers compare: bits 0-7 scan code, then these bits.
inline constexpr unsigned kExtendedKey = 0x0100;
inline constexpr unsigned kPreviouslyDown = 0x4000;  // also set on an auto-repeated press
inline constexpr unsigned kReleased = 0x8000;
// A release always carries the key's earlier press too.
inline constexpr unsigned kReleaseFlags = kReleased | kPreviouslyDown;

// The five-way key on the PC keyboard: main Enter and the arrow-key block.
// The keypad's Enter and arrows give other words and leave the phone alone.
inline constexpr unsigned kEnterKey = 0x1c;
inline constexpr unsigned kUpKey = kExtendedKey | 0x48;
inline constexpr unsigned kLeftKey = kExtendedKey | 0x4b;
inline constexpr unsigned kRightKey = kExtendedKey | 0x4d;
inline constexpr unsigned kDownKey = kExtendedKey | 0x50;
