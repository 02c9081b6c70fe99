#pragma once
#pragma GCC visibility push(default)

// The platform's values, under the names that hosts use.

#include "zarvo/platform/Geometry.h"
#include "zarvo/platform/UIColor.h"
#include "zarvo/platform/UIImage.h"

namespace zarvo::openapi {

using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::UIColor;
using platform::UIEdgeInsets;
using platform::UIImage;

}  // namespace zarvo::openapi

#pragma GCC visibility pop
