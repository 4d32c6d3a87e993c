#pragma once
// What the drawing objects' property pages accept.

namespace layout_pages {

// Line widths of the shapes, in logical units.
constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 10;

}  // namespace layout_pages
