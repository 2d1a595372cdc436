#pragma once

#include "DrawnElement.h"

#include <memory>

class QFont;
class QImage;
class QPainter;
class QRect;

// The one painter every surface open on a picture draws with. Beginning a
// painter costs more than most operations drawn with it, so it is begun at the
// first operation and ended when the last surface closes; each operation sets
// the state it needs. The raster painter writes at once, so what a surface has
// drawn is in the picture before its next call returns.
class SharedPainter {
public:
    explicit SharedPainter(QImage& target);
    ~SharedPainter();
    SharedPainter(const SharedPainter&) = delete;
    SharedPainter& operator=(const SharedPainter&) = delete;

    // A surface is open from Join to Leave.
    void Join() { ++m_nSurfaces; }
    void Leave();

    QPainter& Painter();
    // Sets the font unless it is the one set last: setting one drops what the
    // painter has resolved of it.
    void UseFont(const QFont& font);
    // Clips to `clip`, or not at all when null; changing the clip costs the painter more
    // than any check, so an unchanged one is left as it is.
    void UseClip(const QRect* clip);
    // Ends the painter before the picture is replaced; the next operation begins it again.
    void Suspend();

    QImage& Target() { return m_target; }

    // While set, every surface on the picture appends what it draws to `log`.
    void RecordInto(ElementLog* log) { m_elements = log; }
    ElementLog* Elements() const { return m_elements; }

private:
    QImage& m_target;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QFont> m_font;
    // What UseClip set last, when it is known.
    std::unique_ptr<QRect> m_clip;
    bool m_bClipKnown = false;
    int m_nSurfaces = 0;
    ElementLog* m_elements = nullptr;
};
