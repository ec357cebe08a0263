#pragma once

#include <QtGlobal>

// What the picture component is willing to take on, whatever a file's header claims.
// 64 million pixels holds the photos of any camera a beginner owns, and at four bytes a
// pixel stays within a quarter of a gigabyte.
inline constexpr qint64 kMaxPictureFileBytes = qint64(256) << 20;
inline constexpr qint64 kMaxPicturePixels = qint64(64) << 20;
inline constexpr int kMaxPictureSide = 65535;
/** Qt's image readers may allocate this many megabytes for one picture. */
inline constexpr int kPictureAllocationLimitMB = 320;

/** True when a picture of this size is beyond the limits above. */
inline bool PictureTooLarge(qint64 width, qint64 height)
{
    return width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels;
}
