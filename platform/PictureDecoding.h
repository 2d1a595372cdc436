#pragma once

#include <memory>
#include <string_view>

class QImage;

// The pixels of a picture file's bytes, premultiplied ARGB32; null when they
// are no picture the preview reads (PNG, BMP, GIF, JPEG) or are refused. The
// format is decided from the content. A picture drawn only in part or with a
// stand-in colour says so through DamageOf (PictureDamageTag.h).
std::shared_ptr<const QImage> DecodePicture(std::string_view bytes);
