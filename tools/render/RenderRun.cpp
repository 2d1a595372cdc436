/*
 * Carries out one run: it builds the document, the host and the view, paints, delivers the input
 * events with the pending paint done after each, then writes the files and reports asked for. The
 * paint handler refills the lookups and elements at each paint, so the reports describe the last
 * one. Apart from the shots, files are written after the last event and before anything goes to
 * standard output; the first failed write ends the run.
 */
#include "RenderRun.h"

#include "ContactSheet.h"
#include "ElementReport.h"
#include "FileCaching.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "ProgramTexts.h"
#include "RecordedPaint.h"
#include "RenderExit.h"
#include "ViewInput.h"
#include "ViewState.h"

#include <iostream>

namespace {

bool WritePane(OffscreenHost& host, const std::string& file)
{
    if (host.Buffer().SavePng(file))
        return true;
    std::cerr << "orvanta-render: " << Filled(ProgramTexts::translate("orvanta-render", "cannot write \"%1\""), {file})
              << "\n";
    return false;
}

} // namespace

int RunRender(const RenderArguments& args, const std::vector<ScriptEvent>& events)
{
    // Set before the document is built, so that --no-cache also covers files read while starting
    // up.
    SetFileCaching(!args.noCache);
    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    // The view needs a host before it can tell its extent, so the host starts at 1 by 1 and its
    // buffer gets the real size before the first paint.
    const Rect extent = view.PaneExtent();
    const PaneSize size = args.size.value_or(PaneSize{extent.Width(), extent.Height()});
    host.Buffer().Resize(size.width, size.height);

    // Only the lookups of a paint count; a press drawing its pressed look is not one.
    std::vector<std::string> lookups;
    bool bPainting = false;
    view.SetLookupObserver([&](const std::string& id, const std::string& file) {
        if (bPainting)
            lookups.push_back(id + "\t" + (file.empty() ? "-" : file));
    });
    // Elements are recorded only when asked for: a plain paint stays as it was.
    const bool bRecord = args.at || args.printElements || args.markMissing;
    std::vector<PaintedElement> elements;
    host.SetPaintHandler([&](Surface& paintSurface) {
        lookups.clear();
        bPainting = true;
        if (bRecord)
            elements = PaintRecorded(view, host.Buffer(), paintSurface, args.markMissing);
        else
            view.OnDraw(paintSurface);
        bPainting = false;
    });

    if (args.screen)
        view.m_nScreen = *args.screen;
    view.m_bOptionMenu = args.optionMenu;
    view.m_bThumbnailView = args.thumbnails;

    host.Invalidate(true);
    host.PaintPending();
    for (const ScriptEvent& event : events) {
        // A shot saves the buffer as the last paint left it; nothing is painted for it.
        if (const Shot* shot = std::get_if<Shot>(&event)) {
            if (!WritePane(host, shot->file))
                return kRenderCannotWrite;
            continue;
        }
        DeliverInput(view, std::get<ViewInput>(event));
        host.PaintPending();
    }

    if (!args.outFile.empty() && !WritePane(host, args.outFile))
        return kRenderCannotWrite;
    if (!args.contactSheet.empty() && !SavePng(PaintContactSheet(args.markMissing).picture, QString::fromStdString(args.contactSheet))) {
        std::cerr << "orvanta-render: "
                  << Filled(ProgramTexts::translate("orvanta-render", "cannot write \"%1\""), {args.contactSheet})
                  << "\n";
        return kRenderCannotWrite;
    }
    if (args.printState)
        std::cout << ViewStateJson(view, host.StatusText());
    if (args.printLookups) {
        for (const std::string& lookup : lookups)
            std::cout << lookup << '\n';
    }
    if (args.at) {
        // These are indexes into elements, which has been filled because args.at also turns
        // bRecord on.
        for (std::size_t index : ElementsAt(elements, args.at->x, args.at->y))
            std::cout << ElementLine(elements[index]) << '\n';
    }
    if (args.printElements)
        std::cout << ElementsJson(elements);
    // Output may sit in the buffer until now, and a stream that failed earlier stays failed, so
    // this one test covers all the prints above.
    if (!std::cout.flush()) {
        std::cerr << "orvanta-render: " << ProgramTexts::translate("orvanta-render", "cannot write to standard output")
                  << "\n";
        return kRenderCannotWrite;
    }
    return kRenderDone;
}
