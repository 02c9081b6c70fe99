#pragma once

namespace Json {
class Value;
}

namespace zarvo::common {

/// A record that fills itself from a JSON value. The engine's records that are one derive from
/// base::object::ObjectBase as well.
class JsonCppMapping {
public:
    virtual ~JsonCppMapping() = default;

    /// Called once, on a new record.
    virtual void updateWithJsonValue(const Json::Value& value) = 0;
};

}  // namespace zarvo::common
