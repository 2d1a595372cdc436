#include "SharedPainter.h"

#include <QFont>
#include <QImage>
#include <QPainter>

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

void SharedPainter::Suspend()
{
    m_painter.reset();
    m_font.reset();
}
