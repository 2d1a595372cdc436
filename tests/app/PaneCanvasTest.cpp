#include "PaneCanvas.h"

#include <QImage>
#include <QTest>

#include <vector>

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

Colour Shown(PaneCanvas& canvas, int x, int y)
{
    const QRgb rgb = canvas.grab().toImage().pixel(x, y);
    return MakeColour(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// The pane's host: one paint per batch of requests, clipped to them, and
// exposure that only shows the back buffer again.
class PaneCanvasTest : public QObject {
    Q_OBJECT

private:
    PaneCanvas* m_pCanvas = nullptr;
    int m_nPaints = 0;

private slots:
    void init()
    {
        m_pCanvas = new PaneCanvas;
        m_nPaints = 0;
        // Each paint covers the whole pane in blue; the clip decides what changes.
        m_pCanvas->SetPaintHandler([this](Surface& paintSurface) {
            ++m_nPaints;
            paintSurface.FillSolidRect(Rect{0, 0, 400, 300}, kBlue);
        });
        m_pCanvas->resize(400, 300);
        m_pCanvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pCanvas));
        Settle();
        QVERIFY(!m_pCanvas->RepaintPending());
        m_nPaints = 0;
        m_pCanvas->OpenWindowSurface()->FillSolidRect(Rect{0, 0, 400, 300}, kWhite);
        Settle();
    }

    void cleanup() { delete m_pCanvas; }

    // The view limits a renderer's window surfaces this way while it draws a screen.
    void windowSurfacesTakeTheWindowClipWhileItIsSet()
    {
        m_pCanvas->SetWindowClip(Rect{0, 0, 100, 300});
        m_pCanvas->OpenWindowSurface()->FillSolidRect(Rect{0, 0, 400, 150}, kRed);
        m_pCanvas->SetWindowClip(std::nullopt);
        m_pCanvas->OpenWindowSurface()->FillSolidRect(Rect{0, 150, 400, 300}, kRed);
        Settle();
        QCOMPARE(Shown(*m_pCanvas, 50, 50), kRed);
        QCOMPARE(Shown(*m_pCanvas, 200, 50), kWhite);
        QCOMPARE(Shown(*m_pCanvas, 200, 200), kRed);
    }

    void requestsBeforeAPaintAreCoalesced()
    {
        m_pCanvas->InvalidateRect(Rect{10, 10, 20, 20}, false);
        m_pCanvas->InvalidateRect(Rect{30, 30, 40, 40}, false);
        QVERIFY(m_pCanvas->RepaintPending());
        Settle();
        QCOMPARE(m_nPaints, 1);
        QVERIFY(!m_pCanvas->RepaintPending());
        // The paint surface is clipped to the union of the requests.
        QCOMPARE(Shown(*m_pCanvas, 15, 15), kBlue);
        QCOMPARE(Shown(*m_pCanvas, 35, 15), kBlue);
        QCOMPARE(Shown(*m_pCanvas, 39, 39), kBlue);
        QCOMPARE(Shown(*m_pCanvas, 5, 5), kWhite);
        QCOMPARE(Shown(*m_pCanvas, 40, 40), kWhite);
        QCOMPARE(Shown(*m_pCanvas, 200, 200), kWhite);
    }

    void windowSurfaceShowsAtOnceAndStaysOverExposure()
    {
        // A pressed look, drawn straight on the window.
        m_pCanvas->OpenWindowSurface()->FillSolidRect(Rect{100, 100, 120, 120}, kRed);
        Settle();
        QCOMPARE(Shown(*m_pCanvas, 110, 110), kRed);

        // Exposure shows the buffer again without painting.
        m_pCanvas->hide();
        m_pCanvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pCanvas));
        m_pCanvas->repaint();
        Settle();
        QCOMPARE(m_nPaints, 0);
        QCOMPARE(Shown(*m_pCanvas, 110, 110), kRed);

        // The next requested repaint draws over it.
        m_pCanvas->InvalidateRect(Rect{100, 100, 120, 120}, false);
        Settle();
        QCOMPARE(m_nPaints, 1);
        QCOMPARE(Shown(*m_pCanvas, 110, 110), kBlue);
    }

    void erasingFillsTheRegionWhiteBeforeThePaint()
    {
        Colour seen = 0;
        m_pCanvas->SetPaintHandler([&](Surface&) {
            ++m_nPaints;
            seen = m_pCanvas->Pixels().pixel(55, 55) == qRgb(255, 255, 255) ? kWhite : kRed;
        });
        m_pCanvas->OpenWindowSurface()->FillSolidRect(Rect{50, 50, 60, 60}, kRed);
        m_pCanvas->InvalidateRect(Rect{50, 50, 60, 60}, true);
        Settle();
        QCOMPARE(m_nPaints, 1);
        QCOMPARE(seen, kWhite);
    }

    void resizingRepaintsTheWholePane()
    {
        m_pCanvas->resize(500, 350);
        Settle();
        QCOMPARE(m_nPaints, 1);
        QCOMPARE(m_pCanvas->Pixels().size(), QSize(500, 350));
        QCOMPARE(Shown(*m_pCanvas, 200, 200), kBlue);
        // What the paint did not cover was erased.
        QCOMPARE(Shown(*m_pCanvas, 450, 320), kWhite);
    }

    void statusTextGoesToTheHandler()
    {
        std::string shown;
        m_pCanvas->SetStatusHandler([&](const std::string& text) { shown = text; });
        m_pCanvas->SetStatusText("X = 10 Y = 20");
        QCOMPARE(QString::fromStdString(shown), QStringLiteral("X = 10 Y = 20"));
    }
};

QTEST_MAIN(PaneCanvasTest)
#include "PaneCanvasTest.moc"
