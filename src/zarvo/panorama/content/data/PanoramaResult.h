#pragma once

#include <cstdint>
#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/common/JsonCppMapping.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::content::data {

/// How reading a document of the panorama service ended. The numbers reach the host.
enum class PanoramaResultCode : std::int32_t {
    Success = 0,
    NotJson = 1,
    /// A document that holds no panorama.
    Empty = 2,
    NoData = 3,
    NotRead = 6,
};

/// A record of the panorama service. It is filled once, and only read after that.
class IPanoramaResult : public common::JsonCppMapping,
                        public base::object::ObjectBase<base::object::IObject> {
public:
    [[nodiscard]] virtual PanoramaResultCode getErrorCode() const = 0;
    virtual void setErrorCode(PanoramaResultCode code) = 0;
    /// Shortens the record's date, if it has one, to "year.month".
    virtual void changeDataStringFormat() = 0;
};

class PanoramaResultBase : public IPanoramaResult {
public:
    PanoramaResultCode getErrorCode() const override { return _errorCode; }
    void setErrorCode(PanoramaResultCode code) override { _errorCode = code; }
    void changeDataStringFormat() override {}

    /// From EPSG:5181. A point that is nowhere on the earth gives the origin.
    [[nodiscard]] static Vector3d photoXYto3857(double x, double y);

private:
    PanoramaResultCode _errorCode = PanoramaResultCode::Success;
};

}  // namespace zarvo::content::data
