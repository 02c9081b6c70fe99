#pragma once

#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/serialization/ISerializationChunk.h"
#include "zarvo/geometry/serialization/ImportBudget.h"
#include "zarvo/geometry/serialization/xgm/ChunkOption.h"

namespace zarvo::geometry::serialization::xgm {

/// A chunk reader that fills its group's working record, a `Data`. It lives for one body.
template <class Data>
class ChunkBase : public base::object::ObjectBase<ISerializationChunk> {
public:
    ChunkBase(const ChunkOption& option, Data& data, ImportBudget& budget)
        : _option(option), _data(data), _budget(budget) {}

protected:
    /// Charges the import for what a builder has appended to `buffers` from `first` on.
    template <class Buffer>
    void _chargeFor(const std::vector<Buffer>& buffers, std::size_t first) {
        for (std::size_t i = first; i < buffers.size(); ++i) {
            _budget.spend(buffers[i].byteSize());
        }
    }

    const ChunkOption& _option;
    Data& _data;
    ImportBudget& _budget;
};

}  // namespace zarvo::geometry::serialization::xgm
