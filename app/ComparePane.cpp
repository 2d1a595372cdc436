/*
 * Shows the reference phone beside the theme, the differences between the two, or both in turn.
 * Show supplies the pictures and the zoom, SetMode chooses what is made of them, and Picture picks
 * the image that paintEvent scales. The difference picture is rebuilt whenever the mode or the
 * pictures change.
 */
#include "ComparePane.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

QImage DifferencePicture(const QImage& theme, const QImage& reference)
{
    // One common format without alpha makes the pixel values directly comparable.
    const QImage a = theme.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    QImage out(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            // The theme's size governs; pixels beyond a smaller reference count as different.
            // White becomes 183 grey when equal and (255, 85, 191) when not.
            const bool same = b.valid(x, y) && b.pixel(x, y) == p;
            // Dimmed: halfway to grey; tinted: the pixel over a strong magenta.
            out.setPixel(x, y, same ? qRgb((qRed(p) + 3 * 160) / 4, (qGreen(p) + 3 * 160) / 4, (qBlue(p) + 3 * 160) / 4)
                                    : qRgb((qRed(p) + 255) / 2, qGreen(p) / 3, (qBlue(p) + 128) / 2));
        }
    return out;
}

ComparePane::ComparePane(QWidget* parent) : QWidget(parent), m_scanCodes(ScanCodeSourceOf(QGuiApplication::platformName()))
{
    // Qt then skips clearing the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_flicker.setInterval(kFlickerMs);
    connect(&m_flicker, &QTimer::timeout, this, [this] {
        m_bShowingReference = !m_bShowingReference;
        update();
    });
}

void ComparePane::SetMode(CompareMode mode)
{
    m_mode = mode;
    m_bShowingReference = true;
    // Only the difference view pays for the difference picture.
    m_difference = mode == CompareMode::Difference ? DifferencePicture(m_theme, m_reference) : QImage();
    if (mode == CompareMode::Flicker)
        m_flicker.start();
    else
        m_flicker.stop();
    update();
}

void ComparePane::Show(const QImage& theme, const QImage& reference, double zoom)
{
    m_theme = theme;
    m_reference = reference;
    if (m_mode == CompareMode::Difference)
        m_difference = DifferencePicture(theme, reference);
    m_zoom = zoom;
    // Rounded up so no edge is cut off: 241 pixels at zoom 1.5 need 362, not 361.
    setMinimumSize(int(std::ceil(theme.width() * zoom)), int(std::ceil(theme.height() * zoom)));
    update();
}

QImage ComparePane::Picture() const
{
    switch (m_mode) {
    case CompareMode::Difference: return m_difference;
    case CompareMode::Flicker: return m_bShowingReference ? m_reference : m_theme;
    case CompareMode::SideBySide: break;
    }
    return m_reference;
}

bool ComparePane::event(QEvent* event)
{
    // Every handler downstream works in pane pixels, whatever the zoom.
    return DeliverZoomedInput(*event, m_scanCodes, m_zoom, m_onInput) || QWidget::event(event);
}

void ComparePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Smooths when shrinking; enlarged pixels keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(0, 0, Picture());
}
