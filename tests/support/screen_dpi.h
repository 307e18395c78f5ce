#pragma once

// A process keeps the screen's DPI that it started with. Where that is another than `dpi`, this runs the
// current test again in a process that has it, fails if it fails there, and answers false:
//
//     if (!RunsAtDpi(144))
//         return;
[[nodiscard]] bool RunsAtDpi(int dpi);
