// The ini parser and writer on arbitrary bytes: a read of every name the text
// holds, the integer form of every value, and a rewrite that must read back.

#include "IniText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const IniText text(raw);
    for (const char* section : {"ZHeader_1", "icon", "Font_SoftkeyStd", ""}) {
        for (const char* key : {"Padding_Top", "path", "Size", ""}) {
            if (const auto value = text.Find(section, key))
                ParseProfileInt(*value);
        }
    }
    ParseProfileInt(raw);

    // A write of a plain key must be found again, whatever was around it.
    const std::string rewritten = text.WithValue("Fuzz_Section", "fuzz_key", "value 1");
    const auto found = IniText(rewritten).Find("Fuzz_Section", "fuzz_key");
    if (!found)
        std::abort();
    return 0;
}
