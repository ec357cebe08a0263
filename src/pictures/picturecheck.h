#pragma once

#include "pictures/pictureformat.h"

#include <QByteArrayView>

/**
 * False when a JPEG, GIF or BMP file ends before its picture does. Their decoders quietly
 * fill in what is missing, so a file cut off while copying would otherwise read as a
 * picture with a grey or black part. Other formats say true here: their decoders (PNG,
 * TIFF, the imaging library's) report a short file themselves.
 */
bool IsPictureComplete(PictureFormat format, QByteArrayView data);
