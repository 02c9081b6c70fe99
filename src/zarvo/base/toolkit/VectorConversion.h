/*
 * Turns points and sizes of any element type into double or float vectors, x or width first. Each
 * component is cast explicitly because a braced list rejects a narrowing conversion, such as int
 * to float.
 */
#pragma once

#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::base::toolkit {

template <typename T>
Vector2d ToVector2(const PointT<T>& point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

template <typename T>
Vector2d ToVector2(const SizeT<T>& size) {
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

template <typename T>
Vector2f ToVector2f(const PointT<T>& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

template <typename T>
Vector2f ToVector2f(const SizeT<T>& size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace zarvo::base::toolkit
