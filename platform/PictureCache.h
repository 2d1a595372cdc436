#pragma once

#include "IdentityCache.h"

#include <memory>
#include <string>

class QImage;

using PictureDecoder = std::shared_ptr<const QImage> (*)(const std::string& path);

// The picture a program path names, decoded by `decode` only when the file
// is new or has changed since; a file that failed to decode stays failed until
// it changes. The pixels are shared, never written.
std::shared_ptr<const QImage> LoadCachedPicture(const std::string& programPath, PictureDecoder decode);

IdentityCache<std::shared_ptr<const QImage>>& PictureStore();
// The picture paths known to be absent.
FileCacheBase& AbsentPictureStore();
