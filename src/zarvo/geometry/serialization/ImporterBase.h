#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/serialization/IImporter.h"

namespace zarvo::geometry::serialization {

/// Holds the result, and turns whatever a format throws at bad input into a log line.
class ImporterBase : public base::object::ObjectBase<IImporter> {
public:
    void import(const std::shared_ptr<base::container::ByteArray>& bytes,
                const std::shared_ptr<base::io::Uri>& uri) final;

    [[nodiscard]] const std::shared_ptr<IShapeData>& getShapeData() const final {
        return _shapeData;
    }

    void serVersion(std::uint32_t version) final { _version = version; }
    [[nodiscard]] std::uint32_t getVersion() const final { return _version; }

    void setContentManager(content::IContentManager* contentManager) final {
        _contentManager = contentManager;
    }

    /// Says in the log what failed to import.
    [[nodiscard]] std::string toString() const override = 0;

protected:
    /// Throws at damaged bytes; may return null for bytes that hold nothing.
    [[nodiscard]] virtual std::shared_ptr<IShapeData> _doImport(
        base::container::ByteArray& bytes, const std::shared_ptr<base::io::Uri>& uri) = 0;

    [[nodiscard]] content::IContentManager* _getContentManager() const { return _contentManager; }

private:
    content::IContentManager* _contentManager = nullptr;
    std::uint32_t _version = 0;
    std::shared_ptr<IShapeData> _shapeData;
};

}  // namespace zarvo::geometry::serialization
