#pragma once

#include <memory>

#include "bridge/protocol/MapLabelManagerProtocol.h"

namespace zarvo::test {

class CallLog;
class RecordingEngineInterface;

/// A label manager that writes every operation into `calls`, one row each with its records by what
/// tells them apart (a layer's or a style's ID, a badge's ID, a POI as "layer/poi"), and then
/// passes it on to `next`. Completions go through `owner`, which runs them when a test asks.
[[nodiscard]] std::shared_ptr<bridge::MapLabelManagerProtocol> MakeLabelRecorder(
    std::shared_ptr<bridge::MapLabelManagerProtocol> next, CallLog& calls,
    RecordingEngineInterface& owner);

}  // namespace zarvo::test
