#pragma once

#include "painter/Catalogue.h"
#include "painter/Image.h"

namespace tavik::painter {

/// Draws the layers of a picture or an atlas frame.
Image paintPicture(const Entry& entry);

}  // namespace tavik::painter
