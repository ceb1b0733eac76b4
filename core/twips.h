#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// The window designs are measured in twips, 15 to a logical pixel. This is
// the one place where twips become pixels; Qt's device-pixel ratio takes it
// from there, so the windows stay sharp on high-DPI screens.
namespace zavevu {

constexpr int kTwipsPerPixel = 15;

inline int px(int twips)
{
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

inline QPoint twipsPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize twipsSize(int width, int height) { return {px(width), px(height)}; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

// A rectangle in twips, as the designs write it: left, top, width x height.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const { return twipsRect(left, top, width, height); }
};

} // namespace zavevu
