#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of a PNG file made safe to hand to the decoder: every chunk header
// is checked against the bytes that follow it, and the text chunks (which the
// decoder would buffer or inflate however large they claim to be, and which a
// preview never shows) are left out. Returns nothing for a PNG whose chunk
// walk fails; bytes that are not a PNG come back as they are.
std::optional<std::string> BoundedPngBytes(std::string_view bytes);
