/*
 * Answers the panorama requests under one path: documents about a panorama, a search by place,
 * pictures and depth images. `answer` picks the handler by the path's beginning, and
 * `configuration` tells clients about the same paths. Pictures and depth images come from one
 * shared `ImageStore`, which keeps a future for each key, so that a drawing started ahead of time
 * and a later request for it meet in the same entry. For that, both sides must build equal keys.
 */
#include "sample/panorama/PanoramaService.h"

#include <charconv>
#include <future>
#include <map>
#include <mutex>

#include "sample/city/City.h"
#include "sample/map/JsonText.h"
#include "sample/panorama/PanoramaImages.h"
#include "sample/panorama/Street.h"

namespace zarvo::sample {
namespace {

using json::array;
using json::object;

// Used both to match requests and to write the configuration, so the two cannot drift apart.
const std::string kInfo = std::string(PanoramaService::kPath) + "info/";
const std::string kSearch = std::string(PanoramaService::kPath) + "search";
const std::string kImages = std::string(PanoramaService::kPath) + "images/";
const std::string kDepth = std::string(PanoramaService::kPath) + "depth/";
const std::string kFineSuffix = "_HD1";

constexpr int kDefaultSearchRange = 30;
constexpr int kExtendedSearchRange = 120;

const Response kNotFound{.status = 404};

// The whole text has to be a number: "12" is read, but "12m", an empty text or a missing parameter
// gives the fallback.
double numberOf(const Request& request, const std::string& name, double fallback) {
    const auto found = request.query.find(name);
    if (found == request.query.end()) return fallback;
    double value = 0;
    const auto& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// As strict as `numberOf`, but for whole numbers. Leading zeros are fine, so "007" is 7, and a
// number too large for an int gives nothing.
std::optional<int> toNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                    : std::nullopt;
}

/// Each picture is drawn once, however many ask for it at the same time: a client that gives up
/// waiting asks again, and a second drawing would only slow the first.
class ImageStore {
public:
    using Picture = std::optional<Bytes>;

    /// The picture of that key, waiting for it if it is being drawn.
    template <class Make>
    Picture get(const std::string& key, Make make) {
        // Deferred means that the drawing runs in the thread of whoever first waits for it, and
        // anyone else who asks meanwhile waits for the same result. The waiting happens after
        // `_find` has released the lock.
        return _find(key, std::launch::deferred, std::move(make)).get();
    }

    /// Starts drawing a picture in the background, unless it is there or under way.
    template <class Make>
    void prepare(const std::string& key, Make make) {
        (void)_find(key, std::launch::async, std::move(make));
    }

private:
    template <class Make>
    std::shared_future<Picture> _find(const std::string& key, std::launch policy, Make make) {
        // Held only while the entry is looked up or created, so a slow drawing does not hold up
        // requests for other pictures.
        const std::lock_guard lock(_mutex);
        auto& picture = _images[key];
        // A new entry holds an invalid future, which marks it as not yet started. For an existing
        // one, `policy` and `make` are ignored.
        if (!picture.valid()) picture = std::async(policy, std::move(make)).share();
        return picture;
    }

    // Guards `_images`.
    std::mutex _mutex;
    std::map<std::string, std::shared_future<Picture>> _images;
};

ImageStore& store() {
    // The drawings read the street and the city, so those must outlive the store, which waits for
    // the drawings that are still under way when the process ends.
    (void)Street::Get();
    (void)City::Get();
    // Statics are destroyed in reverse order of construction, so this must stay below the two
    // calls above.
    static ImageStore images;
    return images;
}

Response imageResponse(const std::optional<Bytes>& bytes) {
    if (!bytes) return kNotFound;
    return {.body = {bytes->begin(), bytes->end()}};
}

/// "P", "P/N_07" or "P_HD1/N_HD1_007", without ".jpg".
std::optional<Bytes> pictureAt(std::string_view name) {
    const Street& street = Street::Get();
    // A path that names a panorama as it stands is its preview. Only other names are taken apart
    // as tiles.
    if (const StreetPanorama* whole = street.findByPath(name)) {
        return PanoramaImages::preview(*whole);
    }
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view folder = name.substr(0, slash);
    const std::string_view file = name.substr(slash + 1);
    // The number follows the last underscore, since the fine suffix has one too: "N_HD1_007"
    // splits into "N_HD1" and 7.
    const auto underscore = file.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const auto number = toNumber(file.substr(underscore + 1));
    if (!number) return std::nullopt;

    int level = 1;
    if (folder.ends_with(kFineSuffix)) {
        folder.remove_suffix(kFineSuffix.size());
        level = 2;
    }
    const StreetPanorama* panorama = street.findByPath(folder);
    if (!panorama) return std::nullopt;
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path is taken.
    const std::string last = panorama->imagePath.substr(panorama->imagePath.rfind('/') + 1);
    const std::string expected = level == 1 ? last : last + kFineSuffix;
    // Folder and file must agree on the panorama and the level, so "P/N_HD1_007" is turned down.
    // The number's range is left to `PanoramaImages::tile`.
    if (file.substr(0, underscore) != expected) return std::nullopt;
    return PanoramaImages::tile(*panorama, level, *number);
}

Response answerImage(std::string_view path) {
    if (!path.ends_with(".jpg")) return kNotFound;
    path.remove_suffix(4);
    // The key is the path without its ending, the same form in which `prepareImagesOf` stores the
    // preview. The closure holds its own copy.
    const std::string key(path);
    return imageResponse(store().get(key, [key] { return pictureAt(key); }));
}

// The prefix keeps depth images apart from pictures, which share the store's map.
std::string depthKey(const StreetPanorama& panorama) {
    return "depth:" + panorama.id;
}

// Captures the panorama by reference and may run after the caller has returned, so it must be
// given one that the street owns, not a local copy.
auto drawDepth(const StreetPanorama& panorama) {
    return [&panorama] { return std::optional(PanoramaImages::depth(panorama)); };
}

Response answerDepth(std::string_view path) {
    constexpr std::string_view kSuffix = "_W.png";
    if (!path.ends_with(kSuffix)) return kNotFound;
    path.remove_suffix(kSuffix.size());
    const StreetPanorama* panorama = Street::Get().findByPath(path);
    if (!panorama) return kNotFound;
    return imageResponse(store().get(depthKey(*panorama), drawDepth(*panorama)));
}

/// A client that has a panorama's document asks for its preview and its depth image next, each
/// within a time-out, so they are drawn from then on.
void prepareImagesOf(std::string_view id) {
    const StreetPanorama* panorama = Street::Get().find(id);
    if (!panorama) return;
    const std::string& preview = panorama->imagePath;
    // The path is captured as a copy, because the drawing goes on in the background after this
    // function ends.
    store().prepare(preview, [preview] { return pictureAt(preview); });
    store().prepare(depthKey(*panorama), drawDepth(*panorama));
}

}  // namespace

Response PanoramaService::answer(const Request& request) {
    const std::string_view path = request.path;
    if (path.starts_with(kInfo)) {
        const std::string_view id = path.substr(kInfo.size());
        // Only starts the drawings, so the document below does not wait for them. An unknown id
        // starts none.
        prepareImagesOf(id);
        return {.body = Street::Get().requestDocument(id), .maxAge = 0};
    }
    if (path == kSearch) {
        const Point place{numberOf(request, "PX", 0), numberOf(request, "PY", 0)};
        return {.body = Street::Get().searchDocument(
                    place, numberOf(request, "RAD", 0),
                    static_cast<int>(numberOf(request, "PAGE_SIZE", 1))),
                .maxAge = 0};
    }
    if (path.starts_with(kImages)) return answerImage(path.substr(kImages.size()));
    if (path.starts_with(kDepth)) return answerDepth(path.substr(kDepth.size()));
    return kNotFound;
}

// The addresses are the given origin followed by the paths that `answer` matches. The tile layer's
// levels 1 to 2 must stay in step with those that `PanoramaImages::tile` accepts.
std::string PanoramaService::configuration(const std::string& origin) {
    const auto layer = [&](const char* name, const char* description, int minLevel, int maxLevel) {
        return object({{"name", name},
                       {"layer", description},
                       {"effect", "panorama"},
                       {"tile", origin + kImages},
                       {"min_level", minLevel},
                       {"max_level", maxLevel}});
    };
    const auto service = [&](const char* type, const std::string& path) {
        return object({{"type", type}, {"uri", origin + path}});
    };
    return json::toText(object({
        {"terrain", object({{"system", "panorama_sphere"}})},
        {"technique", "panorama"},
        {"panorama",
         object({{"basepanorama",
                  object({{"name", "vialook"},
                          {"layers", array({layer("preview", "panorama_preview", 0, 0),
                                            layer("tile", "panorama_tile", 1, 2)})}})}})},
        {"request_uris", array({service("vialook_info", kInfo), service("vialook_search", kSearch),
                                service("depthmap", kDepth)})},
        {"default_search_range", kDefaultSearchRange},
        {"extended_search_range", kExtendedSearchRange},
    }));
}

}  // namespace zarvo::sample
