#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "zarvo/app/api/PendingRequests.h"
#include "zarvo/app/api/label/LabelGroupBase.h"
#include "zarvo/app/api/label/LabelGroupData.h"
#include "zarvo/app/api/label/LodTable.h"
#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app::api::label {

/// A group that offers only the labels of the tiles in sight, so that a frame costs the same
/// however many it holds. Its table of tiles is kept up on the background thread.
class LodLabelGroup final : public LabelGroupBase<ILodLabelGroup> {
public:
    LodLabelGroup(IAppEngine* engine, view::IRenderView* view, const LodLabelGroupData& data);

    std::shared_ptr<ILodPointLabel> addLabel(PointLabelData data, Callback callback) override;
    /// Labels that find the group empty, a batch or the single adds of one frame, are thinned as
    /// one; later ones thin as they enter.
    std::vector<std::shared_ptr<ILodPointLabel>> addLabels(std::vector<PointLabelData> datas,
                                                           Callback callback) override;
    std::shared_ptr<ILodPointLabel> getLabel(const std::string& id) const override;
    void removeLabel(const std::string& id, Callback callback) override;
    void removeLabels(const std::vector<std::string>& ids, Callback callback) override;
    void clearAllLabels() override;

private:
    using Labels = std::vector<std::shared_ptr<PointLabel>>;

    /// What decides the keys of the tiles.
    struct Tiling {
        std::string type{};
        Vector3d origin{};
        double rootSize = 0.0;
        /// The finest level of the table.
        int topLevel = 0;

        bool operator==(const Tiling&) const = default;
    };

    void _extractLabels(geometry::label::policy::ILabelPolicy& policy, int level) override;

    /// Has the table rebuilt if the view's configuration has brought other tiles.
    void _followTiling();
    [[nodiscard]] std::vector<LodTable::Entry> _makeEntries(const Labels& labels) const;
    [[nodiscard]] std::vector<float> _makeSpacings() const;

    void _requestAdd(Labels labels, bool isBatch, Callback callback);
    /// Single adds go to the background together, once the frame's commands have run, or before
    /// any other request, so that the requests keep the order of the calls.
    void _queueAdd(std::shared_ptr<PointLabel> label, Callback callback);
    void _flushAdds();
    void _requestRemoval(const std::vector<std::string>& ids, std::string jobName,
                         Callback callback);

    float _radius;
    Tiling _tiling;
    /// Removed, but perhaps still in the table.
    std::unordered_set<std::shared_ptr<PointLabel>> _leavingLabels;
    LodTable _table;
    PendingRequests _requests;
    Labels _queuedLabels;
    std::vector<Callback> _queuedCallbacks;
    base::event::Subscription _flushAtUpdate;
};

}  // namespace zarvo::app::api::label
