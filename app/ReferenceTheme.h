#pragma once

#include "OffscreenHost.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class CLumvexView;
class ThemeWatcher;
struct ViewInput;

// A second phone for comparison: the program's view started in another folder, drawn offscreen.
// The view finds its files relative to the current folder and through the shared theme paths,
// so every call into it runs with that folder current and its own paths in the globals, and
// both are put back afterwards; the theme the window shows never notices.
class ReferenceTheme final : public QObject {
    Q_OBJECT

public:
    explicit ReferenceTheme(const QString& startFolder, QObject* parent = nullptr);
    // Without saving the reference's paths: its cfg.ini is not the program's to write.
    ~ReferenceTheme() override;

    const QString& StartFolder() const { return m_folder; }

    // Goes to the screen and states the leading view shows, then repaints.
    void Follow(const CLumvexView& leader);
    void Deliver(const ViewInput& input);
    const QImage& Pixels() { return m_host.Buffer().Pixels(); }
    const CLumvexView& View() const { return *m_pView; }

signals:
    // After each paint.
    void Painted();

private:
    // Runs `work` with the reference's folder and paths current.
    void InContext(const std::function<void()>& work);
    void PaintPending();

    QString m_folder;
    std::string m_strIconPath, m_strIniPath, m_strWallpaper;
    OffscreenHost m_host;
    std::unique_ptr<CLumvexView> m_pView;
    ThemeWatcher* m_pWatcher;
};
