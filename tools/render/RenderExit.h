#pragma once

// orvanta-render's exit statuses.
inline constexpr int kRenderDone = 0;
inline constexpr int kRenderCannotWrite = 1; // an output file or standard output
inline constexpr int kRenderBadInput = 2;    // nothing has been drawn or written then
