#pragma once

// orvanta-theme's exit statuses; a check's problems and an unwritable output share 1,
// as orvanta-render gives 1 when an output cannot be written.
inline constexpr int kThemeDone = 0;
inline constexpr int kThemeProblemsFound = 1;
inline constexpr int kThemeCannotWrite = 1;
inline constexpr int kThemeBadUsage = 2;
