#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/geometry/style/StyleData.h"

namespace zarvo::test {

/// A built per-level palette whose style i has `looks[i]` at every level.
std::shared_ptr<geometry::style::IStyles> makePalette(
    const std::string& name, const std::vector<geometry::style::StyleData>& looks,
    const std::vector<geometry::style::DashStyleData>& dashes = {});

/// The only style of such a palette.
std::shared_ptr<geometry::style::IStyle> makeStyle(const geometry::style::StyleData& look = {});

/// An initialised set that holds the collections.
std::shared_ptr<geometry::style::IStylesSet> makeStylesSet(
    const std::string& name,
    const std::vector<std::shared_ptr<geometry::style::IStyles>>& collections);

}  // namespace zarvo::test
