/*
 * Keeps one QPainter alive across surfaces, begun on demand by Painter and ended by Suspend, and
 * remembers the last font and clip to skip repeated settings.
 */
#include "SharedPainter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

SharedPainter::SharedPainter(QImage& target) : m_target(target) {}

SharedPainter::~SharedPainter() { Suspend(); }

void SharedPainter::Leave()
{
    if (--m_nSurfaces == 0)
        Suspend();
}

QPainter& SharedPainter::Painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_target);
        // Stretching is nearest-neighbour, as on the handset.
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    return *m_painter;
}

void SharedPainter::UseFont(const QFont& font)
{
    if (m_font && *m_font == font)
        return;
    Painter().setFont(font);
    m_font = std::make_unique<QFont>(font);
}

void SharedPainter::UseClip(const QRect* clip)
{
    // A null m_clip alone could mean either no clipping or nothing set yet; m_bClipKnown tells
    // them apart.
    const bool same = m_bClipKnown && (clip ? m_clip && *m_clip == *clip : !m_clip);
    if (same)
        return;
    if (clip)
        Painter().setClipRect(*clip);
    else
        Painter().setClipping(false);
    m_clip = clip ? std::make_unique<QRect>(*clip) : nullptr;
    m_bClipKnown = true;
}

void SharedPainter::Suspend()
{
    // A new painter starts with its own defaults, so the remembered state must go too.
    m_painter.reset();
    m_font.reset();
    m_clip.reset();
    m_bClipKnown = false;
}
