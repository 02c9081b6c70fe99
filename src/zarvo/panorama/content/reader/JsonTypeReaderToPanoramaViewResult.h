/*
 * Declares the reader that adds one step to its base class, from parsed JSON to a panorama result;
 * the technique function it is given fits it to a graphics device.
 */
#pragma once

#include "zarvo/content/reader/ViewResultReaderBase.h"

namespace zarvo::content::reader {

/// Reads a panorama view's configuration into an app::config::builder::PanoramaViewResult.
class JsonTypeReaderToPanoramaViewResult : public ViewResultReaderBase {
public:
    JsonTypeReaderToPanoramaViewResult(view::IRenderView& view, ContentType contentType,
                                       TechniqueMaker makeTechnique);

private:
    std::shared_ptr<IObject> _makeViewResult(const Json::Value& root) override;
};

}  // namespace zarvo::content::reader
