#pragma once

#include <string>

// What a font is created with; the drawing surface realises it.
struct FontSpec {
    int height = 0;       // cell height in pixels (ascent + descent); 0 asks for the default
    int weight = 400;     // 400 normal, 900 black
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 32;
    std::string face = "Arial";

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A font object that may be empty, deleted and created again.
class Font {
public:
    void Create(const FontSpec& attributes)
    {
        m_attributes = attributes;
        m_bCreated = true;
    }
    void Delete() { m_bCreated = false; }
    // The theme font style the font was made from, for naming what is written in it.
    void SetSection(const char* section) { m_section = section; }
    const char* Section() const { return m_section; }
    bool IsEmpty() const { return !m_bCreated; }
    const FontSpec& Attributes() const { return m_attributes; }

private:
    FontSpec m_attributes;
    bool m_bCreated = false;
    const char* m_section = nullptr;
};
