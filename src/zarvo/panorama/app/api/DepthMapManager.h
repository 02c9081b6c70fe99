#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/command/ICommand.h"
#include "zarvo/scene/terrain/TileUriFunc.h"

namespace zarvo::content::data {
class DepthMap;
}
namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::app::config::uri {
class ITileUri;
}

namespace zarvo::app::api {

/// Downloads a panorama view's depth maps, one at a time, and keeps the latest. Engine thread only.
class DepthMapManager final : public ApiManager<DepthMapManager> {
public:
    static constexpr char _Name[] = "depthmap_manager";

    DepthMapManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    void setUri(const config::uri::ITileUri& uri);

    /// Replaces the download that is under way. One that fails leaves a map that is not valid.
    void downloadDepthMap(const std::string& imagePath, const std::string& panoramaId);
    void cancelDownload();

    /// Null unless the latest download was that panorama's.
    [[nodiscard]] std::shared_ptr<content::data::DepthMap> getDepthMap(
        const std::string& panoramaId) const;
    /// Whether that map is there, and valid.
    [[nodiscard]] bool hasDepthmap(const std::string& panoramaId) const;
    void removeDepthMap(const std::string& panoramaId);

private:
    void _doInitialize() override;
    void _doRelease() override;

    void _onLoaded(const std::shared_ptr<IObject>& result, const std::string& panoramaId,
                   const std::string& address);

    std::shared_ptr<content::reader::ITypeReader> _reader;
    std::shared_ptr<const scene::terrain::TileUriFuncData> _addresses;
    std::shared_ptr<base::command::ICommand> _download;
    std::string _panoramaId;
    std::shared_ptr<content::data::DepthMap> _depthMap;
};

}  // namespace zarvo::app::api
