#pragma once

#include <optional>
#include <string>

bool IsValidUtf8(const std::string& bytes);

// Ini text as UTF-8: valid UTF-8 stays (a BOM is dropped), anything else is read as GBK.
std::string DecodeIniText(const std::string& bytes);

std::string DecodeGbk(const std::string& bytes);

// GBK bytes for UTF-8 text, or nothing when a character has no GBK form.
std::optional<std::string> EncodeGbk(const std::string& utf8);
