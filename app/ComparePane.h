#pragma once

#include "PaneInput.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

// How the reference phone is shown beside the theme.
enum class CompareMode {
    SideBySide,  // the reference's phone next to the theme's
    Difference,  // one phone: pixels that differ from the reference tinted, the rest dimmed
    Flicker,     // the two phones in turn
};

inline constexpr int kFlickerMs = 500;

// The comparison's picture at the pane's zoom. Input on it goes to both phones, as on the theme's.
class ComparePane final : public QWidget {
public:
    using InputHandler = std::function<void(const ViewInput&)>;

    explicit ComparePane(QWidget* parent = nullptr);

    void SetInputHandler(InputHandler handler) { m_onInput = std::move(handler); }
    void SetMode(CompareMode mode);
    CompareMode Mode() const { return m_mode; }
    // The two panes as last painted, and the zoom they are shown at.
    void Show(const QImage& theme, const QImage& reference, double zoom);
    // What the pane shows now, one pixel per pane pixel.
    QImage Picture() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_theme, m_reference, m_difference;
    CompareMode m_mode = CompareMode::SideBySide;
    bool m_bShowingReference = true;
    double m_zoom = 1;
    QTimer m_flicker;
    InputHandler m_onInput;
    ScanCodeSource m_scanCodes;
};

// The theme's pane with the pixels that differ from the reference tinted and the rest dimmed.
QImage DifferencePicture(const QImage& theme, const QImage& reference);
