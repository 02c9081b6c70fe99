/*
 * Answers a map client's requests with generated documents and tiles, and with font files from
 * disk. The constructor binds each handler to a path. For styles and tiles, the handler splits the
 * rest of the path and looks its parts up in fixed tables to pick a maker. A step that finds
 * nothing yields an empty optional, which ends as a 404. The configuration carries the origin for
 * the client's later requests, so it depends on how the server was reached.
 */
#include "sample/SampleServer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "sample/map/Configurations.h"
#include "sample/map/LabelDocuments.h"
#include "sample/map/Legend.h"
#include "sample/map/MeshTiles.h"
#include "sample/map/RasterTiles.h"
#include "sample/map/Styles.h"
#include "sample/map/VectorTiles.h"
#include "sample/panorama/PanoramaService.h"
#include "zarvo/base/LibName.h"
#include "zarvo/base/toolkit/BlowFish.h"

namespace zarvo::sample {
namespace {

const std::string kConfigPath = "/v1/view/XFWv2/";
// Built from the constant above, which is initialized first because both stand in the same source
// file in this order.
const std::string kApplicationPath = kConfigPath + "zarvomap/";
const std::string kFontPath = "/mapstyle/z/font";
const std::string kStylePath = "/styles/";
const std::string kTilePath = "/tiles/";

// Used both in the font's path and in the aerial place style; the two have to match for the
// style's font to be found here.
const std::string kBoldFont = "Noto Sans KR Bold";

const Response kUnauthorized{.status = 401};
const Response kNotFound{.status = 404};

// std::less<> lets a table be searched with a string_view, without building a string for it.
template <class Value>
using Table = std::map<std::string, Value, std::less<>>;

template <class Value>
std::optional<Value> lookUp(const Table<Value>& table, std::string_view key) {
    const auto found = table.find(key);
    return found != table.end() ? std::optional(found->second) : std::nullopt;
}

/// What follows `prefix` in the request's path, split at the slashes.
std::vector<std::string> segmentsOf(const Request& request, const std::string& prefix) {
    // "/tiles/base/grid/3/1/2" gives base, grid, 3, 1 and 2. A slash at the end adds no segment,
    // but a double slash adds an empty one. The path must be at least as long as the prefix, or
    // substr throws.
    std::istringstream rest(request.path.substr(prefix.size()));
    std::vector<std::string> segments;
    for (std::string segment; std::getline(rest, segment, '/');) {
        segments.push_back(segment);
    }
    return segments;
}

std::string parameterOf(const Request& request, const std::string& name) {
    const auto found = request.query.find(name);
    return found != request.query.end() ? found->second : std::string();
}

bool isFromAnApplication(const Request& request) {
    const std::string identity =
        base::toolkit::BlowFish::Decode(parameterOf(request, "app_info"), base::LibName);
    // The decoded text must have the form of "id=demo&key=1".
    return identity.starts_with("id=") && identity.find("&key=") != std::string::npos;
}

/// The server that the client reached, which a link between them may put at another port than
/// this one: what the configuration names, so that every later request takes the same way.
std::string originOf(const Request& request, const std::string& own) {
    const auto isAuthorityCharacter = [](unsigned char character) {
        return std::isalnum(character) || character == '.' || character == '-' ||
               character == ':' || character == '[' || character == ']';
    };
    // The host goes into the document, so one with characters that do not belong in a host and
    // port is replaced by the server's own origin. The brackets are there for IPv6 hosts.
    if (request.host.empty() || !std::ranges::all_of(request.host, isAuthorityCharacter)) {
        return own;
    }
    // Only the scheme is kept from `own`: in an https origin "://" is found at 5, so the first 8
    // characters stay and the request's host, with its port, follows.
    return own.substr(0, own.find("://") + 3) + request.host;
}

Response answerConfiguration(const Request& request, const std::string& own) {
    if (!isFromAnApplication(request)) return kUnauthorized;
    const std::string origin = originOf(request, own);
    const auto name = request.path.substr(kApplicationPath.size());
    const auto document = name == PanoramaService::kConfigurationName
                              ? std::optional(PanoramaService::configuration(origin))
                              : makeConfiguration(name, origin);
    // It names this server's port, so no copy of it may outlast the server.
    return document ? Response{.body = *document, .maxAge = 0, .lastModified = ""} : kNotFound;
}

Response answerFont(const Request& request) {
    static const Table<std::string> kFiles{
        {kFontPath + "/Noto Sans KR Medium.otf", "NotoSansCJK-Medium.ttc"},
        {kFontPath + "/" + kBoldFont + ".otf", "NotoSansCJK-Bold.ttc"},
    };
    const auto name = lookUp(kFiles, request.path);
    if (!name) return kNotFound;

    // The files are looked for beside the default font, so a font that is not installed there
    // gives a 404.
    const std::ifstream file(std::filesystem::path(ZARVO_DEFAULT_FONT).replace_filename(*name),
                             std::ios::binary);
    if (!file) return kNotFound;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {.body = std::move(bytes).str()};
}

std::optional<std::string> makeStyle(const Palette& palette, std::string_view file) {
    static const Table<double> kMagnifications{{"places@1.5x.json", 0.8},
                                               {"places@2x.json", 1},
                                               {"places@2.5x.json", 1.25},
                                               {"places@3x.json", 1.5}};
    if (const auto magnification = lookUp(kMagnifications, file)) {
        // The aerial look is recognised by its address, so the palette has to be kAerial itself
        // and not a copy; the pointers in `answerStyle` see to that.
        return makePlaceStyle(palette, *magnification, &palette == &kAerial ? kBoldFont : "");
    }
    if (file == "base.json") return makeBaseStyle(palette);
    if (file == "buildings.json") return makeBuildingStyle(palette);
    if (file == "traffic.json") return makeTrafficStyle(palette);
    if (file == "aerial.json") return makeBareStyle("aerial", "raster");
    if (file == "hill_shading.json") return makeBareStyle("hill_shading", "raster-normal");
    if (file == "relief.json") return makeBareStyle(category::kRelief, "raster-mesh");
    // A model layer is drawn under its own id, so that is what its one category is called.
    for (const std::string layer : {"facades", "trees", "monuments"}) {
        if (file == layer + ".json") return makeBareStyle(layer, "model");
    }
    return std::nullopt;
}

Response answerStyle(const Request& request) {
    static const Table<const Palette*> kLooks{
        {"day", &kDay}, {"night", &kNight}, {"aerial", &kAerial}};
    const auto segments = segmentsOf(request, kStylePath);
    // Exactly two segments are accepted: "/styles/night/base.json" picks kNight and then
    // makeBaseStyle.
    const auto palette = segments.size() == 2 ? lookUp(kLooks, segments[0]) : std::nullopt;
    const auto document = palette ? makeStyle(**palette, segments[1]) : std::nullopt;
    return document ? Response{.body = *document, .gzip = true} : kNotFound;
}

std::optional<int> toNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits an int: "12" and "-3" pass, while "12a", "+3", an
    // empty text and "99999999999" do not.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                    : std::nullopt;
}

/// From the source, the tiling, the level, the row and the column.
std::optional<TileFrame> toFrame(const std::vector<std::string>& segments) {
    static const Table<Tiling> kTilings{{"quadtree", Tiling::Quadtree}, {"grid", Tiling::Grid}};
    if (segments.size() != 5) return std::nullopt;

    const auto tiling = lookUp(kTilings, segments[1]);
    const auto level = toNumber(segments[2]);
    const auto row = toNumber(segments[3]);
    const auto column = toNumber(segments[4]);
    if (!tiling || !level || !row || !column) return std::nullopt;
    if (*level < 0 || *level > TileFrame::kFinestLevel) return std::nullopt;
    return TileFrame(*tiling, *level, *row, *column);
}

Response answerTile(const Request& request) {
    static const Table<Bytes (*)(const City&, const TileFrame&)> kMakers{
        {"base", makeBaseTile},
        {"buildings", makeBuildingTile},
        {"traffic", makeTrafficTile},
        {"aerial", makeAerialTile},
        {"hill_shading", makeNormalMapTile},
        {"relief", makeReliefTile},
        {"facades", makeFacadeTile},
        {"trees", makeTreeTile},
        {"monuments", makeMonumentTile},
    };
    static const Table<Language> kLanguages{
        {"en", Language::English}, {"jp", Language::Japanese}, {"cn", Language::Chinese}};

    const auto segments = segmentsOf(request, kTilePath);
    const auto frame = toFrame(segments);
    // Comes before the identity check, so a malformed path gives 404 even without app_info. It
    // also ensures that there are five segments, so `front` has one to return.
    if (!frame) return kNotFound;

    const std::string& source = segments.front();
    if ((source == "places" || source == "traffic") && !isFromAnApplication(request))
        return kUnauthorized;
    // Places have no entry in kMakers because their maker takes a language as well. A missing or
    // unknown language means Korean.
    if (source == "places") {
        const auto language = lookUp(kLanguages, parameterOf(request, "language"));
        return {.body =
                    makeLabelDocument(City::Get(), *frame, language.value_or(Language::Korean))};
    }
    const auto make = lookUp(kMakers, source);
    if (!make) return kNotFound;
    const Bytes tile = (*make)(City::Get(), *frame);
    return {.body = {tile.begin(), tile.end()}};
}

}  // namespace

SampleServer::SampleServer(Endpoint endpoint)
    : _server(Protocol::Https, Identity::Loopback, std::move(endpoint)) {
    // The handler keeps its own copy of the origin, for requests whose host cannot be used.
    // `_server` is fully constructed by then, so its url can be asked for.
    _server.route(kApplicationPath, [origin = _server.url()](const Request& request) {
        return answerConfiguration(request, origin);
    });
    _server.route(kFontPath, answerFont);
    _server.route(kStylePath, answerStyle);
    _server.route(kTilePath, answerTile);
    _server.route(PanoramaService::kPath, PanoramaService::answer);
}

// Ends before "zarvomap/", which the client has to add, since the configuration route lies below
// that.
std::string SampleServer::configAddress() const {
    return _server.url(kConfigPath);
}

std::string SampleServer::fontAddress() const {
    return _server.url(kFontPath);
}

}  // namespace zarvo::sample
